/*
 * Tests TaggedLineReader, an input iterator over the lines of a record file that begin with a tag
 * in angle brackets; for each such line it yields the tag and the whole line without its line end.
 * A default-constructed reader is the end value, and a reader that fails to open or runs out of
 * records compares equal to it. Files are read in the current encoding, so Shift-JIS files go
 * through a temporary translation in the ZECTEMPFILES directory that lives as long as the reader.
 * Other tests cover block edges in the buffered input and itranstreambuf's unget across refills
 * and at the end.
 */
#include "app/TaggedLineReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <istream>
#include <string>
#include <utility>
#include <vector>

#include "CmdArgsTestEnvironment.h"
#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/QL_Encoding.h"
#include "app/itranstreambuf.h"
#include "platform/InputFile.h"

namespace {

using Records = std::vector<std::pair<std::string, std::string>>;

// Current arguments for ZEC with the temporary files in their own directory.
class TaggedLineReaderTest : public CmdArgsTestEnvironment {
protected:
    // temporary is initialised before this body runs, so the variable names an existing directory
    // before the arguments are built and made current.
    TaggedLineReaderTest() {
        setVariable("ZECTEMPFILES", temporary);
        C_CmdArgs args("zec");
        setCurrentArgs(args);
    }

    // Sets the encoding first because the reader opens files in the current encoding, then
    // collects every record until the reader equals a default one.
    Records readRecords(const std::string& contents, EncodingCode encoding = kEncodingDefault) {
        setCurrentEncoding(QL_Encoding(encoding));
        std::string path = root.writeFile("records.met", contents);
        Records records;
        TaggedLineReader reader;
        EXPECT_TRUE(reader.open(path));
        const TaggedLineReader end;
        for (; reader != end; ++reader) {
            records.push_back(reader.current());
        }
        return records;
    }

    bool temporaryIsEmpty() const { return std::filesystem::is_empty(temporary); }

    std::string temporary = root.makeDirectory("temporary");
};

}  // namespace

TEST_F(TaggedLineReaderTest, LinesAndWhatTheReaderMakesOfThem) {
    // Lines without a leading '<' are skipped, including one that starts with a space, and so is
    // '<A' with no closing '>'. The tag runs from after the first '<' to the first '>', so '<<A>'
    // has tag '<A' and '<>' has an empty tag.
    const std::string file =
        "<DEFINE>x\n"
        "plain\n"
        "\n"
        " <R>y\n"
        "<>rest\n"
        "<A>B>C\n"
        "<<A>\n"
        "<A\n";
    const Records expected = {
        {"DEFINE", "<DEFINE>x"},
        {"", "<>rest"},
        {"A", "<A>B>C"},
        {"<A", "<<A>"},
    };
    EXPECT_EQ(readRecords(file), expected);
}

TEST_F(TaggedLineReaderTest, LastLineWithoutLineFeedIsDelivered) {
    const Records expected = {{"R", "<R>first"}, {"S", "<S>last"}};
    EXPECT_EQ(readRecords("<R>first\n<S>last"), expected);
    EXPECT_EQ(readRecords("<R>first\r\n<S>last"), expected);
    // A last line cut off before its '>' is not a record.
    EXPECT_EQ(readRecords("<R>first\n<S"), (Records{{"R", "<R>first"}}));
}

TEST_F(TaggedLineReaderTest, FileWithoutRecordsIsAtItsEndAtOnce) {
    for (const char* contents : {"", "no records\nhere\n", "\n\n"}) {
        std::string path = root.writeFile("records.met", contents);
        TaggedLineReader reader;
        ASSERT_TRUE(reader.open(path)) << contents;
        EXPECT_TRUE(reader.atEnd());
        // An empty file, or one with no tagged line, is at its end right after a successful open.
        EXPECT_TRUE(reader == TaggedLineReader());
    }
}

TEST_F(TaggedLineReaderTest, ComparisonAndEndState) {
    TaggedLineReader first;
    TaggedLineReader second;
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first.atEnd());
    // The end state holds an empty tag and line.
    EXPECT_EQ(first.current(), (std::pair<std::string, std::string>()));

    std::string path = root.writeFile("records.met", "<R>a\n<S>b\n");
    TaggedLineReader reader;
    ASSERT_TRUE(reader.open(path));
    EXPECT_TRUE(reader != first);
    EXPECT_TRUE(reader == reader);
    // The reader starts on the first record, so one step moves it to the second.
    ++reader;
    EXPECT_EQ(reader.current().second, "<S>b");
    ++reader;
    // Stepping past the last record makes the reader equal to the end value.
    EXPECT_TRUE(reader == first);
    // The last record stays current at the end.
    EXPECT_EQ(reader.current().second, "<S>b");
    // Calling next at the end keeps the reader there.
    reader.next();
    EXPECT_TRUE(reader.atEnd());
}

TEST_F(TaggedLineReaderTest, FileThatCannotBeOpenedLeavesTheReaderAtItsEnd) {
    TaggedLineReader reader;
    EXPECT_FALSE(reader.open(root.path() + "/missing.met"));
    // The two-argument open, with a directory, fails the same way and creates no temporary file.
    EXPECT_FALSE(reader.open("name", root.path()));
    EXPECT_TRUE(reader == TaggedLineReader());
    EXPECT_TRUE(temporaryIsEmpty());
}

TEST_F(TaggedLineReaderTest, LongLinesAndBlockEdges) {
    const std::size_t block = platform::InputFile::kBlockSize;
    // The CR of the first line is the last byte of the first block read, its
    // LF the first of the second; the third line begins the third block with
    // the byte 0xFF.
    const std::string first = "<A>" + std::string(block - 4, 'a');
    // first is block-1 bytes long, so its CR falls at index block-1 and its LF at block. second is
    // block-2 bytes starting at block+1, with its LF at 2×block-1, which puts 0xFF at 2×block.
    const std::string second = "<B>" + std::string(block - 5, 'b');
    const std::string longRecord = "<DEFINE>" + std::string(5000, 'd');
    const std::string hugeRecord = "<R>" + std::string(3 * block, 'h');
    // The 0xFF line has no leading '<' and yields nothing, and the last record is longer than
    // three blocks.
    const std::string contents = first + "\r\n" + second + "\n" + "\xFF<C>\n<D>after\n" +
                                 longRecord + "\n" + hugeRecord + "\n";
    ASSERT_EQ(contents[block - 1], '\r');
    ASSERT_EQ(contents[2 * block], '\xFF');
    // The expected lines carry no CR.
    const Records expected = {
        {"A", first}, {"B", second}, {"D", "<D>after"}, {"DEFINE", longRecord}, {"R", hugeRecord},
    };
    EXPECT_EQ(readRecords(contents), expected);
}

TEST_F(TaggedLineReaderTest, RecordFilesInEncodingsTwoFourAndEight) {
    const Records internal = {{"DEFINE", "<DEFINE>\xA4\xA2\t\x8E\xB1"}, {"R", "<R>\xB0\xA1"}};
    // Default and EUC read the file as it is, so no translation appears.
    EXPECT_EQ(readRecords("<DEFINE>\xA4\xA2\t\x8E\xB1\r\n<R>\xB0\xA1\r\n", kEncodingDefault),
              internal);
    EXPECT_EQ(readRecords("<DEFINE>\xA4\xA2\t\x8E\xB1\r\n<R>\xB0\xA1\r\n", kEncodingEuc), internal);
    EXPECT_TRUE(temporaryIsEmpty());
    // The Shift-JIS file, even without a final line end, gives the same records, and its
    // translation is gone once readRecords' reader is destroyed.
    EXPECT_EQ(readRecords("<DEFINE>\x82\xA0\t\xB1\r\n<R>\x88\x9F", kEncodingSjis), internal);
    EXPECT_TRUE(temporaryIsEmpty());
}

TEST_F(TaggedLineReaderTest, TranslationLivesAsLongAsTheReader) {
    setCurrentEncoding(QL_Encoding(kEncodingSjis));
    std::string path = root.writeFile("records.met", "<R>\x82\xA0\n<S>x\n");
    {
        TaggedLineReader reader;
        ASSERT_TRUE(reader.open(path));
        // The translation exists while the reader is open and stays after the reader reaches its
        // end.
        EXPECT_FALSE(temporaryIsEmpty());
        ++reader;
        ++reader;
        EXPECT_TRUE(reader.atEnd());
        EXPECT_FALSE(temporaryIsEmpty());
    }
    // Destroying the reader removes the translation.
    EXPECT_TRUE(temporaryIsEmpty());
}

TEST_F(TaggedLineReaderTest, NamesAreGivenInTheInternalEncoding) {
    setCurrentEncoding(QL_Encoding(kEncodingSjis));
    // The file is created under the Shift-JIS spelling of hiragana a but opened by its EUC
    // spelling, which the reader converts before looking the file up.
    root.writeFile("\x82\xA0.met", "<R>y\n");
    TaggedLineReader reader;
    ASSERT_TRUE(reader.open(root.path() + "/\xA4\xA2.met"));
    EXPECT_EQ(reader.current().second, "<R>y");
}

TEST_F(TaggedLineReaderTest, StreamBufferGivesEveryByteAndPutsBackAcrossARefill) {
    const std::size_t block = platform::InputFile::kBlockSize;
    std::string contents(block + 100, 'x');
    contents[block - 1] = 'L';
    contents[block] = '\xFF';
    std::string path = root.writeFile("bytes.bin", contents);
    itranstreambuf buffer(QL_Encoding(kEncodingDefault), path);
    ASSERT_TRUE(buffer.is_open());
    std::istream in(&buffer);
    std::string head(block, '\0');
    // Reading exactly one block empties the buffer, so the next get forces a refill.
    ASSERT_TRUE(in.read(head.data(), static_cast<std::streamsize>(block)));
    EXPECT_EQ(in.get(), 0xFF);
    // Back over the refill: the 0xFF and the last byte of the first block.
    EXPECT_TRUE(in.unget());
    EXPECT_TRUE(in.unget());
    EXPECT_EQ(in.get(), 'L');
    EXPECT_EQ(in.get(), 0xFF);
    std::string rest((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // block + 100 bytes, minus the block and the 0xFF, leave 99.
    EXPECT_EQ(rest.size(), 99u);
    // At the end, the last bytes can still be put back, again and again.
    for (int round = 0; round < 2; ++round) {
        in.clear();
        EXPECT_EQ(in.get(), std::char_traits<char>::eof());
        in.clear();
        EXPECT_TRUE(in.unget());
        EXPECT_EQ(in.get(), 'x');
    }

    // A missing file leaves the buffer closed and reads give end of file; no translation is made,
    // even for Shift-JIS.
    itranstreambuf missing(QL_Encoding(kEncodingSjis), root.path() + "/missing");
    EXPECT_FALSE(missing.is_open());
    std::istream none(&missing);
    EXPECT_EQ(none.get(), std::char_traits<char>::eof());
    EXPECT_TRUE(temporaryIsEmpty());
}
