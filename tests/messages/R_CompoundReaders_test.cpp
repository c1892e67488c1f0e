/*
 * Checks the readers that build identifiers, file names and locations from an error file, sharing
 * per-file tables held by the reader: an id read for the first time is followed by its data and
 * stored, and a later read of a known id returns the stored entry without reading more. The
 * fixture writes the bytes an ErrorFileWriter produced and opens a reader on them. Tests cover
 * where new entries land in the tables, the optional parts of a location and its macro chain,
 * clearing the tables, ids and lengths outside the format, and the limits on nesting and chain
 * length.
 */
#include "messages/R_CompoundReaders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ErrorFileTestSupport.h"
#include "ErrorFileWriter.h"
#include "messages/ObjectDisplayName.h"
#include "messages/R_ReadingException.h"

namespace {

const ErrorFileName kMain{"/src/main.cpp", "main.cpp"};
const ErrorFileName kHeader{"/inc/vector.h", "vector.h"};

class R_CompoundReadersTest : public testing::Test {
protected:
    R_BinaryFile& openOn(const ErrorFileWriter& writer) {
        m_reader = std::make_unique<R_BinaryFile>(m_dir.writeFile("f.err", writer.bytes()));
        EXPECT_TRUE(m_reader->open());
        return *m_reader;
    }

    TempDir m_dir;
    std::unique_ptr<R_BinaryFile> m_reader;
};

// Trace: id 5 is new and its text lands at index 0; id 0 then returns that text; id 5 is still
// unknown, so it is read as new and lands at index 1, giving two entries.
TEST_F(R_CompoundReadersTest, NewIdentifierGoesAtTheEndWhateverItsId) {
    ErrorFileWriter writer = ErrorFileWriter::headerless();
    writer.int32(5).string("operator std::vector<int>");
    writer.int32(0);
    writer.int32(5).string("MAX\0IGNORED");
    R_BinaryFile& file = openOn(writer);
    EXPECT_STREQ(readIdentifier(file).c_str(), "operator std::vector<int>");
    EXPECT_STREQ(readIdentifier(file).c_str(), "operator std::vector<int>");
    EXPECT_STREQ(readIdentifier(file).c_str(), "MAX");
    EXPECT_EQ(file.tables().identifiers.size(), 2U);
}

TEST_F(R_CompoundReadersTest, LongIdentifiersAndFileNamesKeepTheirText) {
    const std::string longName(200, 'n');
    ErrorFileWriter writer = ErrorFileWriter::headerless();
    writer.identifier(longName);
    // Both names are new entries, though they share a path; each keeps its own given name.
    writer.fileName({"C:\\src\\Map<K,V>.h", "Map<K,V>.h"}).fileName({"C:\\src\\Map<K,V>.h", "x"});
    // Forcing id 0 for the third name makes it a known id, so its data stays unread, as atEnd()
    // shows below.
    writer.forceNextFileId(0).fileName({"/other.h", "other.h"});
    R_BinaryFile& file = openOn(writer);
    EXPECT_EQ(readIdentifier(file).str(), longName);
    const U_Filename first = readFilename(file);
    EXPECT_EQ(first.toString(), "C:\\src\\Map<K,V>.h");
    EXPECT_EQ(first.givenName(), "Map<K,V>.h");
    EXPECT_EQ(readFilename(file).givenName(), "x");
    // A known id: the stored entry, nothing more read.
    EXPECT_EQ(readFilename(file), first);
    EXPECT_FALSE(file.atEnd());
}

// Id 3 is stored at index 3, the table grows to four slots, and slot 1 reads back as an unset
// location.
TEST_F(R_CompoundReadersTest, NewLocationGoesAtItsIdAndSkippedSlotsReadUnset) {
    ErrorFileWriter writer = ErrorFileWriter::headerless();
    writer.forceNextLocationId(3).location(errorFileLocation(kMain, 12, 4));
    writer.int32(1).int32(3);
    R_BinaryFile& file = openOn(writer);
    EXPECT_EQ(locationText(readLocation(file)), "/src/main.cpp:12:4");
    EXPECT_EQ(file.tables().locations.size(), 4U);
    EXPECT_FALSE(readLocation(file).isSet());
    EXPECT_EQ(locationText(readLocation(file)), "/src/main.cpp:12:4");
    EXPECT_TRUE(file.atEnd());
}

// The table reports 0x7FFFFFF1 slots while holding one entry; id 0x7FFFFFEF, just below it, reads
// as unset.
TEST_F(R_CompoundReadersTest, HugeLocationIdCostsOneEntry) {
    ErrorFileWriter writer = ErrorFileWriter::headerless();
    writer.forceNextLocationId(0x7FFFFFF0).location(errorFileLocation(kMain, 1, 1));
    writer.int32(0x7FFFFFF0).int32(0x7FFFFFEF);
    R_BinaryFile& file = openOn(writer);
    const U_Location location = readLocation(file);
    EXPECT_EQ(file.tables().locations.size(), 0x7FFFFFF1U);
    EXPECT_EQ(readLocation(file), location);
    EXPECT_FALSE(readLocation(file).isSet());
}

// Every optional part is filled, so the text below shows the order in which they are read.
TEST_F(R_CompoundReadersTest, OptionalPartsComeInTheirOwnOrder) {
    auto includeSite = errorFileLocation(kMain, 3, 1);
    auto expansion = errorFileLocation(kMain, 20, 9);
    auto from = errorFileLocation(kHeader, 40, 2);
    auto location = std::make_shared<ErrorFileLocation>(*errorFileLocation(kHeader, 7, 5));
    location->include = includeSite;
    location->macroHistory = {{expansion, "MAX"}, {includeSite, "MIN"}};
    location->hl = {{{"/gen/out.c", "out.c"}, 99}};
    location->instantiatedFrom = from;
    location->entityText = "std::vector<std::pair<int, char>>::operator[]";
    location->extraPartBits = 0xF0;
    ErrorFileWriter writer = ErrorFileWriter::headerless();
    writer.location(location);
    R_BinaryFile& file = openOn(writer);
    const U_Location read = readLocation(file);
    EXPECT_TRUE(file.atEnd());
    EXPECT_EQ(locationText(read),
              "/inc/vector.h:7:5 incl(/src/main.cpp:3:1) macro hl(/gen/out.c:99) "
              "inst(/inc/vector.h:40:2)[std::vector<std::pair<int, char>>::operator[]]");
    const U_RefPtr<U_MacroHistory> history = read.macroHistory();
    EXPECT_STREQ(history->macro().c_str(), "MAX");
    EXPECT_EQ(locationText(history->location()), "/src/main.cpp:20:9");
    ASSERT_TRUE(history->next().isSet());
    EXPECT_STREQ(history->next()->macro().c_str(), "MIN");
    EXPECT_EQ(history->next()->location(), read.inclLoc());
    EXPECT_FALSE(history->next()->next().isSet());
    // Nested locations are stored before the outer one: ids 1 to 3 inside,
    // the outer at 0, all of them in the table's dense part.
    EXPECT_EQ(file.tables().locations.get(0), read);
    EXPECT_EQ(file.tables().locations.size(), 4U);
    EXPECT_EQ(file.tables().locations.sparseSize(), 0U);
}

// hasNextValue 2 is treated like 1, so the second step, B, is read.
TEST_F(R_CompoundReadersTest, AnyNonZeroHasNextContinuesTheMacroChain) {
    auto location = std::make_shared<ErrorFileLocation>(*errorFileLocation(kMain, 1, 1));
    location->macroHistory = {{errorFileLocation(kMain, 2, 2), "A"},
                              {errorFileLocation(kMain, 3, 3), "B"}};
    location->hasNextValue = 2;
    location->extraPartBits = 0x10;
    ErrorFileWriter writer = ErrorFileWriter::headerless();
    writer.location(location);
    R_BinaryFile& file = openOn(writer);
    const U_Location read = readLocation(file);
    ASSERT_TRUE(read.hasMacroHist());
    EXPECT_STREQ(read.macroHistory()->next()->macro().c_str(), "B");
    EXPECT_TRUE(file.atEnd());
}

TEST_F(R_CompoundReadersTest, ClearTablesMakesEveryIdNewAgain) {
    ErrorFileWriter writer = ErrorFileWriter::headerless();
    writer.location(errorFileLocation(kMain, 5, 6));
    // After reset the writer treats every id as new again, so the second location reuses the ids
    // of the first.
    writer.reset().location(errorFileLocation(kHeader, 8, 9));
    R_BinaryFile& file = openOn(writer);
    readLocation(file);
    // The byte 1 and the zero int32 that follow the first location are read by hand before the
    // tables are cleared.
    EXPECT_EQ(file.readByte(), 1);
    EXPECT_EQ(file.readInt32(), 0);
    file.clearTables();
    EXPECT_EQ(locationText(readLocation(file)), "/inc/vector.h:8:9");
    // Only the header's file name is in the table; the entry for main.cpp went with the clear.
    EXPECT_EQ(file.tables().filenames.size(), 1U);
}

TEST_F(R_CompoundReadersTest, RefusesInputOutsideTheFormat) {
    struct Case {
        const char* name;
        std::string bytes;
        U_Identifier (*reader)(R_BinaryFile&);
    };
    auto location = [](R_BinaryFile& file) {
        readLocation(file);
        return U_Identifier();
    };
    auto twoLocations = [](R_BinaryFile& file) {
        readLocation(file);
        readLocation(file);
        return U_Identifier();
    };
    auto filename = [](R_BinaryFile& file) {
        readFilename(file);
        return U_Identifier();
    };
    ErrorFileWriter negativeLocation = ErrorFileWriter::headerless();
    negativeLocation.forceNextLocationId(-1).location(errorFileLocation(kMain, 1, 1));
    ErrorFileWriter negativeFile = ErrorFileWriter::headerless();
    negativeFile.forceNextFileId(-5).fileName(kMain);
    ErrorFileWriter negativeIdentifier = ErrorFileWriter::headerless();
    negativeIdentifier.forceNextIdentifierId(INT32_MIN).identifier("X");
    ErrorFileWriter negativeLength = ErrorFileWriter::headerless();
    negativeLength.int32(0).int32(-3).raw("abc");
    // An instantiated-from part naming an empty slot.
    ErrorFileWriter unsetFrom = ErrorFileWriter::headerless();
    // The first location fills id 2 only, leaving slots 0 and 1 unset for the second location's
    // part to name.
    unsetFrom.forceNextLocationId(2).location(errorFileLocation(kMain, 1, 1));
    unsetFrom.int32(3).fileName(kMain).int32(1).int32(1).byte(2).int32(0).string("T");
    // Every case must fail with the plain text, without errno.
    const Case cases[] = {
        {"negative location id", negativeLocation.bytes(), location},
        {"negative file id", negativeFile.bytes(), filename},
        {"negative identifier id", negativeIdentifier.bytes(), readIdentifier},
        {"negative identifier length", negativeLength.bytes(), readIdentifier},
        {"unset instantiated-from location", unsetFrom.bytes(), twoLocations},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        R_BinaryFile file(m_dir.writeFile("case.err", c.bytes));
        ASSERT_TRUE(file.open());
        try {
            c.reader(file);
            ADD_FAILURE() << "no exception";
        } catch (const R_ReadingException& exception) {
            EXPECT_STREQ(exception.what(), "Problems reading binary file.");
        }
    }
}

TEST_F(R_CompoundReadersTest, OverlongIdentifierFailsAsTheShortReadItIs) {
    ErrorFileWriter writer = ErrorFileWriter::headerless();
    // A length of 0x7FFFFFFF with three bytes behind it is read as far as it goes and fails as a
    // short read, leaving the file at its end.
    writer.int32(0).int32(0x7FFFFFFF).raw("abc");
    R_BinaryFile& file = openOn(writer);
    EXPECT_THROW(readIdentifier(file), R_ReadingReadException);
    EXPECT_TRUE(file.atEnd());
}

// A chain of count locations, each included from the next.
ErrorFileLocationPtr includeChain(int count) {
    // The innermost location is main.cpp:1; each new outer one sits on header line i and wraps the
    // chain built so far, giving count levels.
    ErrorFileLocationPtr location = errorFileLocation(kMain, 1, 1);
    for (int i = 1; i < count; ++i) {
        auto outer = std::make_shared<ErrorFileLocation>(*errorFileLocation(kHeader, i, 1));
        outer->include = location;
        location = outer;
    }
    return location;
}

TEST_F(R_CompoundReadersTest, NestingIsBoundedAtTheLimit) {
    // 4096 levels are accepted and 4097 refused.
    for (const auto& [count, accepted] : {std::pair{4096, true}, std::pair{4097, false}}) {
        SCOPED_TRACE(count);
        ErrorFileWriter writer = ErrorFileWriter::headerless();
        writer.location(includeChain(count));
        R_BinaryFile& file = openOn(writer);
        if (accepted) {
            EXPECT_TRUE(readLocation(file).isSet());
        } else {
            EXPECT_THROW(readLocation(file), R_ReadingException);
        }
        // The nesting count is back to 0 after both the accepted and the refused read.
        EXPECT_EQ(file.nesting(), 0U);
    }
}

TEST_F(R_CompoundReadersTest, BackReferencesCountWithTheirOwnDepth) {
    // Each location is new and includes the one before by back-reference, so
    // the file never nests, but the chain grows by one with each location.
    ErrorFileWriter writer = ErrorFileWriter::headerless();
    ErrorFileLocationPtr previous = errorFileLocation(kMain, 1, 1);
    writer.location(previous);
    for (int i = 2; i <= 4097; ++i) {
        auto next = std::make_shared<ErrorFileLocation>(*errorFileLocation(kHeader, i, 1));
        next->include = previous;
        writer.location(next);
        previous = next;
    }
    R_BinaryFile& file = openOn(writer);
    // Locations 1 to 4096 read; the 4097th makes the chain one too long.
    for (int i = 1; i <= 4096; ++i) {
        ASSERT_TRUE(readLocation(file).isSet()) << i;
    }
    EXPECT_THROW(readLocation(file), R_ReadingException);
}

TEST_F(R_CompoundReadersTest, LongMacroChainsAreReadWithoutRecursionUpToTheLimit) {
    // 4094 macro steps are accepted and 4095 refused.
    for (const auto& [steps, accepted] : {std::pair{4094, true}, std::pair{4095, false}}) {
        SCOPED_TRACE(steps);
        auto location = std::make_shared<ErrorFileLocation>(*errorFileLocation(kMain, 1, 1));
        const ErrorFileLocationPtr expansion = errorFileLocation(kMain, 2, 2);
        location->macroHistory.assign(steps, ErrorFileMacroStep{expansion, "M"});
        ErrorFileWriter writer = ErrorFileWriter::headerless();
        writer.location(location);
        R_BinaryFile& file = openOn(writer);
        if (accepted) {
            EXPECT_TRUE(readLocation(file).hasMacroHist());
        } else {
            EXPECT_THROW(readLocation(file), R_ReadingException);
        }
    }
}

TEST(ObjectDisplayNameTest, EveryRenderingIsTheOneText) {
    // All five display texts of an object name return the text it was created with.
    const U_RefPtr<U_EntityDisplayName> name = createObjectDisplayName("vector<int>");
    EXPECT_EQ(name->displayText1(), "vector<int>");
    EXPECT_EQ(name->displayText2(), "vector<int>");
    EXPECT_EQ(name->displayText3(), "vector<int>");
    EXPECT_EQ(name->displayText4(), "vector<int>");
    EXPECT_EQ(name->displayText5(), "vector<int>");
}

}  // namespace
