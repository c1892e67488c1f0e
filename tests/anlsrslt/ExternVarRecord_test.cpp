/*
 * Tests the reader of EXTV records. Each line names two declared symbols and a number, and
 * readExternVarRecord adds a record to externVarStore, which is keyed by the record's second name.
 * The fixture declares the names first so that they resolve. Records whose names do not resolve
 * are dropped, and they are reported only under the show-extv-errors debug word. Further tests
 * cover the count per name, the field accessors and the assertion on a null handle.
 */
#include "anlsrslt/ExternVarRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordReaderTestSupport.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"

namespace {

// The store in its order, one text each: "first second number" (names
// decoded).
std::vector<std::string> storedRecords() {
    std::vector<std::string> texts;
    for (const auto& [key, record] : externVarStore()) {
        // The store's key must equal the record's second name, which is what groups the records by
        // it.
        EXPECT_EQ(key, record->secondName);
        texts.push_back(decodeQualifiedName(record->firstName) + " " +
                        decodeQualifiedName(record->secondName) + " " +
                        std::to_string(record->number));
    }
    return texts;
}

void readLines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        readExternVarRecord(line);
    }
}

class ExternVarRecordTest : public RecordReaderTest {
protected:
    // Declares the names the record lines use so that they resolve to symbols; any other name in a
    // line counts as undefined.
    void SetUp() override {
        for (const char* name : {"v", "w", "f(int)", "g"}) {
            declare(name);
        }
    }
};

TEST_F(ExternVarRecordTest, KeepsEveryRecordGroupedBySecondName) {
    // Enabling registers the handler for the EXTV tag, which the next check confirms.
    P_enableExternVarRecords();
    EXPECT_TRUE(hasRecordHandlers("EXTV"));
    readLines({
        "<EXTV> v f(int) 1",
        "<EXTV> w g 2",
        "<EXTV> w f(int) 3",
        "<EXTV> v f(int) 1",
    });
    // Repeated lines are each kept; the f(int) records come first in the order they were read,
    // then the one with g.
    EXPECT_EQ(storedRecords(),
              (std::vector<std::string>{"v f(int) 1", "w f(int) 3", "v f(int) 1", "w g 2"}))
        << "repeats kept, records of one second name together in reading order";
    // The count is by second name: f(int) is second in three lines and g in one, while v, only
    // ever first, is second in none. f(int) is looked up through internEncodedName because the
    // store holds the encoded form that storedRecords decodes.
    EXPECT_EQ(P_getExternVarCount(internEncodedName("f(int)")), 3u);
    EXPECT_EQ(P_getExternVarCount(internName("g")), 1u);
    EXPECT_EQ(P_getExternVarCount(internName("v")), 0u);
}

TEST_F(ExternVarRecordTest, ReadsLinesWithMissingOrBadNumbers) {
    // Without the debug word nothing is printed, even for the lines that store nothing.
    const std::string output = capturedOutput([] {
        readLines({"<EXTV> v g", "<EXTV> v g x", "<EXTV> v g -1", "<EXTV> v", "<EXTV>"});
    });
    // A missing or non-numeric number reads as 0, and -1 wraps to 4294967295, the largest 32-bit
    // unsigned value. The lines that lack a second name, or both names, store no record.
    EXPECT_EQ(storedRecords(), (std::vector<std::string>{"v g 0", "v g 0", "v g 4294967295"}));
    EXPECT_EQ(output, "") << "no report without the debug word";
}

TEST_F(ExternVarRecordTest, UnresolvedNamesAreReportedUnderTheDebugWord) {
    installDebugWords({"show-extv-errors"});
    const std::string output = capturedOutput([] {
        readLines({"<EXTV> v unknown 1", "<EXTV> unknown g 2", "<EXTV> v g 3", "<EXTV> v"});
    });
    // Each dropped line is printed whole after the message, including the one with no second name;
    // only the fully resolved line is stored.
    EXPECT_EQ(output,
              "Undefined symbol for extv record: <EXTV> v unknown 1\n"
              "Undefined symbol for extv record: <EXTV> unknown g 2\n"
              "Undefined symbol for extv record: <EXTV> v\n");
    EXPECT_EQ(storedRecords(), std::vector<std::string>{"v g 3"});
}

TEST_F(ExternVarRecordTest, AccessorsGiveTheFields) {
    readExternVarRecord("<EXTV> f(int) w 17");
    // The store holds only this record, so its first entry is that record.
    P_ExternVar* record = externVarStore().begin()->second.pointer();
    EXPECT_EQ(P_getExternVarNumber(record), 17u);
    // The accessors give interned names, so pointers are compared; the symbols are the ones the
    // symbol table finds for those names.
    EXPECT_EQ(P_getExternVarFirstName(record), internEncodedName("f(int)"));
    EXPECT_EQ(P_getExternVarSecondName(record), internName("w"));
    EXPECT_EQ(P_getExternVarFirstSymbol(record),
              SymbolTable::findByName(internEncodedName("f(int)")));
    EXPECT_EQ(P_getExternVarSecondSymbol(record), SymbolTable::findByName(internName("w")));
}

TEST_F(ExternVarRecordTest, NullHandlesEndTheProcess) {
    // The pattern is a regular expression, so [0-9]+ matches whatever line the assertion sits on.
    EXPECT_DEATH(P_getExternVarNumber(nullptr),
                 "Assertion at ExternVarRecord:[0-9]+: Assertion '0 != han && \"Dont "
                 "dereference 0.\"' failed.");
    EXPECT_DEATH(P_getExternVarSecondSymbol(nullptr), "0 != han");
}

}  // namespace
