/*
 * Tests readMessageFile, which parses message files into an M_MessageTable. Lines hold a number, a
 * level and text, where the first @@ splits off a second text. A trailing backslash continues a
 * line, trailing CRs are dropped, and comment lines are skipped. The #define and #levelname
 * directives set levels and names. When a file defines the same number twice, the level and the
 * standard flag decide which definition stays, while a later file replaces it outright. Files that
 * cannot be opened define nothing. A Shift-JIS file is translated through a temporary file.
 */
#include "messages/M_MessageFileReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessageFilesTest.h"
#include "app/QL_Encoding.h"
#include "messages/M_LevelTable.h"
#include "messages/M_MessageTable.h"
#include "util/U_Exception.h"

namespace {

class M_MessageFileReaderTest : public MessageFilesTest {
protected:
    // Options are installed before each test so the reader runs with no options set.
    M_MessageFileReaderTest() { installOptions(""); }

    // Reads contents as a message file into table.
    void read(const std::string& contents, bool standard = false) {
        // Every call rewrites m.msg, while table keeps what earlier calls added.
        readMessageFile(root.writeFile("m.msg", contents), table, standard);
    }

    // "text|text2|level" of a defined number, "undefined" otherwise.
    std::string definition(std::int32_t number) const { return definitionIn(table, number); }

    // An undefined number gives "undefined" so that a rejected line can be told apart from an
    // empty definition.
    static std::string definitionIn(const M_MessageTable& table, std::int32_t number) {
        const M_MessageDef* found = table.find(number);
        if (found == nullptr) {
            return "undefined";
        }
        return found->text() + "|" + found->text2() + "|" + found->levelText();
    }

    M_MessageTable table;
};

struct LineCase {
    const char* what;
    std::string contents;
    std::int32_t number;
    std::string expected;
};

}  // namespace

// The line cases below show the following rules. The number is signed 32-bit, and its digits end
// where the level begins. Blanks after the text are kept. One trailing backslash joins the next
// line directly, and two join it with @@. A continuation still pending at the end of the file
// drops the line. An out-of-range or malformed number drops the line. A NUL byte stays in the
// text.
TEST_F(M_MessageFileReaderTest, TakesMessageLinesApart) {
    const std::vector<LineCase> cases = {
        {"text and second text", "12 warn A value@@second\n", 12, "A value|second|warn"},
        {"only the first @@ splits", "12 warn a@@b@@c\n", 12, "a|b@@c|warn"},
        {"empty second text", "12 warn text@@\n", 12, "text||warn"},
        {"empty first text", "12 warn @@x\n", 12, "|x|warn"},
        {"blanks before the text skipped, after it kept", "12 warn  \t x y  \n", 12, "x y  ||warn"},
        {"leading blanks before the number", "  7 info t\n", 7, "t||info"},
        {"number and level only", "12 warn\n", 12, "||warn"},
        {"a number alone has the empty level", "12\n", 12, "||"},
        {"signed numbers", "-5 warn minus\n", -5, "minus||warn"},
        {"lowest number", "-2147483648 warn low\n", -2147483647 - 1, "low||warn"},
        {"highest number", "+2147483647 warn high\n", 2147483647, "high||warn"},
        {"digits end the number", "12warn text\n", 12, "text||warn"},
        {"continuation joins without a blank", "12 warn abc\\\ndef\n", 12, "abcdef||warn"},
        {"two backslashes continue as @@", "12 warn abc\\\\\ndef\n", 12, "abc|def|warn"},
        {"three lines", "12 w a\\\nb\\\nc\n", 12, "abc||w"},
        {"CR LF line ends", "12 warn text \r\n13 x y\r\n", 12, "text ||warn"},
        {"continuation before CR LF", "12 warn abc\\\r\ndef\r\n", 12, "abcdef||warn"},
        {"every CR at the end dropped", "12 warn abc\r\r\r\n", 12, "abc||warn"},
        {"CR inside the text kept", "12 warn a\rb\n", 12, "a\rb||warn"},
        {"last line without line feed", "1 a b\n12 warn last", 12, "last||warn"},
        {"comment swallows its continuation", "* note \\\n12 warn hidden\n", 12, "undefined"},
        {"continuation on the last line", "12 warn abc\\", 12, "undefined"},
        {"continuation then end of file", "12 warn abc\\\n", 12, "undefined"},
        {"empty lines are comments", "\n\n12 warn t\n", 12, "t||warn"},
        {"a number that is no number", "x12 warn t\n", 12, "undefined"},
        {"a sign without digits", "- 12 warn t\n", 12, "undefined"},
        {"a number beyond 32 bits", "4294967308 warn t\n", 12, "undefined"},
        {"a number below 32 bits", "-2147483649 warn t\n", -2147483647 - 1, "undefined"},
        {"a line of blanks", "   \n", 0, "undefined"},
        {"a line with a NUL byte", std::string("12 warn a\0b\n", 12), 12,
         std::string("a\0b||warn", 9)},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.what);
        M_MessageTable fresh;
        // Each case reads into a new table, so no definition carries over from an earlier case.
        readMessageFile(root.writeFile("m.msg", c.contents), fresh, false);
        EXPECT_EQ(definitionIn(fresh, c.number), c.expected);
    }
}

TEST_F(M_MessageFileReaderTest, LongLinesAreNeverSplit) {
    const std::string text(200000, 'x');
    // Each half is 200000 characters long and both must be joined whole, so line length has no
    // fixed limit.
    read("1 warn " + text + "\\\n" + text + "\n");
    EXPECT_EQ(definition(1), text + text + "||warn");
}

// Within one file, a second definition of a number replaces the first only if its level number is
// lower (or higher, with standard), and equal levels keep the first. The level later is defined
// only at the end of the file, so it counts as 99 when compared and wins under standard.
TEST_F(M_MessageFileReaderTest, SecondDefinitionInOneFileKeepsTheLowerOrHigherLevel) {
    const std::string levels = "#define high 3\n#define low 1\n#define also 3\n";
    struct Case {
        const char* what;
        std::string lines;
        bool standard;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"lower level wins without standard", "5 high first\n5 low second\n", false, "second||low"},
        {"higher level wins with standard", "5 high first\n5 low second\n", true, "first||high"},
        {"higher level second, with standard", "5 low first\n5 high second\n", true,
         "second||high"},
        {"equal levels keep the first", "5 high first\n5 also second\n", false, "first||high"},
        {"equal levels keep the first, standard", "5 high first\n5 also second\n", true,
         "first||high"},
        {"a level defined further down counts as 99", "5 high first\n5 later second\n", true,
         "second||later"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Levels live in the global table, so each case starts from an empty table.
        clearLevelTable();
        M_MessageTable fresh;
        readMessageFile(root.writeFile("m.msg", levels + c.lines + "#define later 0\n"), fresh,
                        c.standard);
        EXPECT_EQ(definitionIn(fresh, 5), c.expected);
    }
}

TEST_F(M_MessageFileReaderTest, ALaterFileReplacesWhateverItsLevel) {
    read("#define fatal 1\n#define note 9\n5 fatal system\n");
    // A second file replaces message 5 even though note (9) is higher than fatal (1).
    read("5 note user\n");
    EXPECT_EQ(definition(5), "user||note");
}

TEST_F(M_MessageFileReaderTest, DirectivesSetLevelsAndNames) {
    testing::internal::CaptureStderr();
    read(
        "#define fatal 1 Fatal error\n"
        "#define fatal 2\n"
        "#define warn 5   Warning text  \n"
        "#levelname 2 Warning\n"
        "#levelname 3 A\n"
        "#levelname 3 B \n"
        "#define Fatal 7 other case\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // The second #define of fatal changes its number to 2 and empties its description, which then
    // reads back as the name. Names are case-sensitive, so Fatal is a separate level.
    EXPECT_EQ(levelNumber(M_Level("fatal")), 2);
    EXPECT_EQ(levelDescription(M_Level("fatal")), "fatal");
    EXPECT_EQ(levelNumber(M_Level("warn")), 5);
    EXPECT_EQ(levelDescription(M_Level("warn")), "Warning text  ");
    EXPECT_EQ(levelNumber(M_Level("Fatal")), 7);
    EXPECT_EQ(levelName(2), "Warning");
    // A repeated #levelname replaces the earlier one, and trailing blanks are kept.
    EXPECT_EQ(levelName(3), "B ");
    // A level's name is found through its number: fatal is 2, and 2 is Warning.
    EXPECT_EQ(levelName(M_Level("fatal")), "Warning");
}

TEST_F(M_MessageFileReaderTest, UnknownDirectivesAreReportedAndBadNumbersSkipped) {
    testing::internal::CaptureStderr();
    read(
        "# define x 1\n"
        "#definex y 1\n"
        "#\n"
        "#define bad x Text\n"
        "#define\n"
        "#levelname x Name\n"
        "#levelname 99999999999 Name\n"
        "#define good 4\n");
    // Only directive words other than #define and #levelname are reported. A bad number, or a
    // #define with nothing after it, is skipped silently and creates no entry.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Warning - Unknown directive '#'\n"
              "Warning - Unknown directive '#definex'\n"
              "Warning - Unknown directive '#'\n");
    EXPECT_EQ(levelTable().count(M_Level("bad")), 0u);
    EXPECT_EQ(levelTable().count(M_Level("")), 0u);
    EXPECT_EQ(levelNumber(M_Level("good")), 4);
    EXPECT_TRUE(levelNameTable().empty());
}

TEST_F(M_MessageFileReaderTest, AFileThatCannotBeOpenedDefinesNothingSilently) {
    testing::internal::CaptureStderr();
    readMessageFile(root.path() + "/missing.msg", table, false);
    // A path that does not exist and a directory path both define nothing and print nothing.
    readMessageFile(root.path(), table, false);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(table.definitions().empty());
}

TEST_F(M_MessageFileReaderTest, TranslatedOpenFailuresPassThrough) {
    // A Shift-JIS file needs a temporary translation; the temporary folder
    // named by the product's variable does not exist.
    setVariable("LANG", "ja_JP.SJIS");
    installOptions("");
    ASSERT_EQ(currentEncoding().code(), kEncodingSjis);
    setVariable("ZECTEMPFILES", root.path() + "/no-such-folder");
    const std::string path = root.writeFile("m.msg", "1 warn x\n");
    // The failure to open the temporary file escapes as U_UserException instead of being ignored,
    // and the table stays empty.
    EXPECT_THROW(readMessageFile(path, table, false), U_UserException);
    EXPECT_TRUE(table.definitions().empty());
}

TEST_F(M_MessageFileReaderTest, ShiftJisFileArrivesInEucJp) {
    setVariable("LANG", "ja_JP.SJIS");
    installOptions("");
    // "#define keikoku 3 " and a description ending in a character whose
    // Shift-JIS trail byte is a backslash: it must not continue the line.
    read(
        "#define warn 3 \x8c\x78\x8d\x90\x95\x5c\r\n"
        "12 warn \x8c\x78\x8d\x90@@\x92\x76\n"
        "13 warn next\n");
    // The description's trailing backslash byte did not continue the line, and the text arrives in
    // EUC-JP.
    EXPECT_EQ(levelDescription(M_Level("warn")), "\xb7\xd9\xb9\xf0\xc9\xbd");
    EXPECT_EQ(definition(12), "\xb7\xd9\xb9\xf0|\xc3\xd7|warn");
    EXPECT_EQ(definition(13), "next||warn");
    EXPECT_EQ(tmpEntries(), 0u) << "the temporary translation is removed";
}
