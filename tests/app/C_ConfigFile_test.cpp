/*
 * Exercises the configuration-file reader. expandVariables rewrites a single line, and
 * readContinuedLine joins physical lines ending in backslash-newline into logical lines.
 * findConfigSection maps a '#' header onto a section table, and storeConfigValue writes each value
 * line into the next slot of that section. readConfigFile chains these steps: it fills the shared
 * zecConfigSectionTable slots and configHelpLines, then stops right after the options header so
 * that C_FileSource can read the remaining words. SetUp fixes the environment variables the
 * expected strings depend on, and error text is checked by capturing standard error around each
 * call.
 */
#include "app/C_ConfigFile.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/C_ConfigSections.h"
#include "app/C_FileSource.h"
#include "support/TempDir.h"

namespace {

// The entries after the header of section name in table.
const ConfigSectionEntry* sectionValues(const ConfigSectionEntry* table, const char* name) {
    // Only header entries carry a sectionName, so a match returns the first value entry that
    // follows the named header.
    for (const ConfigSectionEntry* entry = table; entry->kind != ConfigEntryKind::End; ++entry) {
        if (entry->sectionName != nullptr && std::strcmp(entry->sectionName, name) == 0) {
            return entry + 1;
        }
    }
    // An unknown name fails the test but still returns the table start, so callers can index the
    // result without dereferencing null.
    ADD_FAILURE() << "no section " << name;
    return table;
}

std::vector<std::string> allLogicalLines(C_ConfigFileReader& file) {
    std::vector<std::string> lines;
    std::string line;
    // Loops until readContinuedLine reports the end of the file. A returned line keeps its
    // trailing newline only when the file had one.
    while (readContinuedLine(line, file)) {
        lines.push_back(line);
    }
    return lines;
}

class ConfigFileTest : public ::testing::Test {
protected:
    // CFG_ODD holds a dollar sign and a backslash, which shows that substituted values are neither
    // expanded again nor unescaped. CFG_UNSET is removed so that it expands to nothing.
    void SetUp() override {
        ::setenv("CFG_HOME", "/home/user", 1);
        ::setenv("CFG_ODD", "a$b\\c", 1);
        ::unsetenv("CFG_UNSET");
    }

    U_CountedPtr<C_ConfigFileReader> openText(const std::string& contents) {
        std::string path = m_directory.writeFile("file.txt", contents);
        // Writes contents to file.txt inside the temporary directory and opens it with the default
        // encoding.
        return C_ConfigFileReader::open(path, kEncodingDefault, m_directory.path());
    }

    // Reads zec.cfg with contents into the ZEC table; the messages of the
    // reader land in m_errors.
    U_CountedPtr<C_ConfigFileReader> readZecConfig(const std::string& contents) {
        // readConfigFile looks for <name>.cfg in the directory given as its third argument, so the
        // file goes under bin.
        m_directory.writeFile("bin/zec.cfg", contents);
        ::testing::internal::CaptureStderr();
        U_CountedPtr<C_ConfigFileReader> file =
            readConfigFile(kEncodingDefault, m_directory.path(), m_directory.path() + "/bin", "zec",
                           zecConfigSectionTable);
        // Captured before returning, so each test can compare the reader's complete error output.
        m_errors = ::testing::internal::GetCapturedStderr();
        return file;
    }

    TempDir m_directory;
    std::string m_errors;
};

TEST_F(ConfigFileTest, ExpandsVariablesAndEscapes) {
    struct Case {
        const char* line;
        bool stopAtLineEnd;
        bool substitute;
        bool escapes;
        const char* expected;
    };
    const Case cases[] = {
        {"$CFG_HOME/x", false, true, false, "/home/user/x"},
        {"${CFG_HOME}y", false, true, false, "/home/usery"},
        {"a$$b", false, true, false, "a$b"},
        {"a$-b", false, true, false, "a-b"},
        {"a$", false, true, false, "a"},
        {"[$CFG_UNSET]", false, true, false, "[]"},
        {"[${CFG_UNSET}]", false, true, false, "[]"},
        {"$CFG_ODD!", false, true, true, "a$b\\c!"},
        {"$CFG_HOME", false, false, false, "$CFG_HOME"},
        {"\\$CFG_HOME", false, true, true, "$CFG_HOME"},
        {"\\x\\n\\t\\\\", false, false, true, "x\n\t\\"},
        {"\\n", false, false, false, "\\n"},
        {"end\\", false, false, true, "end\\"},
        {"value\n", true, false, false, "value"},
        {"\nrest", true, true, true, ""},
        {"one\ntwo\n", false, false, false, "one\ntwo\n"},
        {"value\\\n", true, false, true, "value\\"},
    };
    // Each row runs through the same call, so the streamed line identifies the failing case.
    for (const Case& c : cases) {
        EXPECT_EQ(expandVariables(c.line, c.stopAtLineEnd, c.substitute, c.escapes), c.expected)
            << "line: " << c.line;
    }
}

// An unclosed ${ drops text from the $ up to the newline but keeps anything after it:
// "ab${CFG_HOME x\ncd" gives "ab\ncd". Each bad line is echoed in full after a tab.
TEST_F(ConfigFileTest, ReportsBadlyFormedSubstitutionOnStandardError) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(expandVariables("ab${CFG_HOME x\n", true, true, true), "ab");
    EXPECT_EQ(expandVariables("ab${CFG_HOME x\ncd", false, true, false), "ab\ncd");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "\nERROR: Badly formed variable substitution:\n\tab${CFG_HOME x\n\n"
              "\nERROR: Badly formed variable substitution:\n\tab${CFG_HOME x\ncd\n");
}

// A 200000-character prefix checks that expansion has no fixed line length. The result is the
// prefix followed by the 10 characters of /home/user.
TEST_F(ConfigFileTest, ExpandsLinesOfAnyLength) {
    std::string line(200000, 'x');
    line += "$CFG_HOME";
    std::string expanded = expandVariables(line, true, true, true);
    EXPECT_EQ(expanded.size(), 200000u + std::strlen("/home/user"));
    EXPECT_EQ(expanded.substr(200000), "/home/user");
}

TEST_F(ConfigFileTest, JoinsContinuedLines) {
    struct Case {
        const char* contents;
        std::vector<std::string> lines;
    };
    // The rows cover several cases. A backslash-newline joins two lines, and several such
    // continuations can chain. A final line without a newline comes back unchanged. A
    // backslash-newline at the very end of the file is kept literally because no line follows to
    // join. CRLF becomes LF, a lone CR stays, and an empty file yields no lines.
    const Case cases[] = {
        {"a\\\nb\nc\n", {"ab\n", "c\n"}},
        {"a\\\n\\\nb\n", {"ab\n"}},
        {"last", {"last"}},
        {"tail\\\n", {"tail\\\n"}},
        {"x\r\ny\r\n", {"x\n", "y\n"}},
        {"lone\rcr\n", {"lone\rcr\n"}},
        {"\\\n", {"\\\n"}},
        {"\n\n", {"\n", "\n"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        U_CountedPtr<C_ConfigFileReader> file = openText(c.contents);
        // The file must open before its lines are compared, or every later assertion would
        // dereference an unset pointer.
        ASSERT_TRUE(file.isSet());
        EXPECT_EQ(allLogicalLines(*file), c.lines) << "contents: " << c.contents;
    }
}

TEST_F(ConfigFileTest, ReadsVeryLongLinesWhole) {
    // 3 * 65536 + 17 characters span more than three 64 KiB blocks. The expected result checks
    // that neither the physical line nor the joined logical line is cut.
    std::string first(3 * 65536 + 17, 'a');
    std::string second(100000, 'b');
    U_CountedPtr<C_ConfigFileReader> file = openText(first + "\\\n" + second + "\nz");
    ASSERT_TRUE(file.isSet());
    EXPECT_EQ(allLogicalLines(*file), (std::vector<std::string>{first + second + "\n", "z"}));
}

TEST_F(ConfigFileTest, ReadsShiftJisThroughATemporaryTranslation) {
    std::string temporary = m_directory.makeDirectory("tmp");
    std::string path =
        m_directory.writeFile("sjis.cfg", "#help\n\x82\xa0 x\r\n#options\n\x82\xa0\n");
    {
        ::testing::internal::CaptureStderr();
        // With kEncodingSjis the reader works through a translated copy created in the temporary
        // directory, which is passed as the second argument.
        U_CountedPtr<C_ConfigFileReader> file = readConfigFile(
            kEncodingSjis, temporary, m_directory.path(), "sjis", zecConfigSectionTable);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        ASSERT_TRUE(file.isSet());
        // The help line arrives in the internal encoding, with the CRLF removed.
        EXPECT_EQ(configHelpLines[0], "\xa4\xa2 x");
        // The translated copy exists for as long as the reader is held.
        EXPECT_FALSE(std::filesystem::is_empty(temporary));
        // Option words go back to the file's encoding.
        C_FileSource rest(file);
        std::string word;
        ASSERT_TRUE(rest.next(true, word));
        // Words read after the options header come back in the file's own bytes, not in the
        // translated form.
        EXPECT_EQ(word, "\x82\xa0");
    }
    // Once the reader goes out of scope, the temporary copy is gone and the source file is
    // untouched.
    EXPECT_TRUE(std::filesystem::is_empty(temporary));
    EXPECT_EQ(readWholeFile(path), "#help\n\x82\xa0 x\r\n#options\n\x82\xa0\n");
}

TEST_F(ConfigFileTest, CannotOpenMissingFileOrDirectory) {
    // Both a path that does not exist and a path that names a directory yield an unset pointer.
    EXPECT_FALSE(
        C_ConfigFileReader::open(m_directory.path() + "/none", kEncodingDefault, m_directory.path())
            .isSet());
    EXPECT_FALSE(
        C_ConfigFileReader::open(m_directory.path(), kEncodingDefault, m_directory.path()).isSet());
}

TEST_F(ConfigFileTest, FindsSectionsByPrefixIgnoringCase) {
    struct Case {
        const char* line;
        const char* section;  // null: unknown
        bool continueReading;
    };
    // A header matches when the word after '#' starts with a section name, compared ignoring case.
    // This is why "helpfile" and "comments2" are accepted. Only the options header clears
    // continueReading, and a header needs no trailing newline.
    const Case cases[] = {
        {"#help\n", "help", true},
        {"#helpfile\n", "help", true},
        {"#HELP\n", "help", true},
        {"#OPTIONS\n", "options", false},
        {"#options and more\n", "options", false},
        {"#comments2\n", "comments", true},
        {"#format", "format", true},
    };
    for (const Case& c : cases) {
        // Starts each case with the opposite value, which proves that findConfigSection always
        // writes the flag.
        bool continueReading = !c.continueReading;
        const ConfigSectionEntry* found =
            findConfigSection(c.line, zecConfigSectionTable, continueReading);
        EXPECT_EQ(found, sectionValues(zecConfigSectionTable, c.section)) << c.line;
        EXPECT_EQ(continueReading, c.continueReading) << c.line;
    }
}

TEST_F(ConfigFileTest, ReportsUnknownSections) {
    struct Case {
        const char* line;
        const char* message;
    };
    // The reported word is the run of letters right after '#': a space gives an empty word, and
    // '-' ends it early, so "#he-lp" reports "#he". A word shorter than every section name, such
    // as "hel", does not match.
    const Case cases[] = {
        {"#\n", "\nERROR: Unknown section #\n"},
        {"# help\n", "\nERROR: Unknown section #\n"},
        {"#hel\n", "\nERROR: Unknown section #hel\n"},
        {"#characters\n", "\nERROR: Unknown section #characters\n"},
        {"#he-lp\n", "\nERROR: Unknown section #he\n"},
    };
    for (const Case& c : cases) {
        bool continueReading = true;
        ::testing::internal::CaptureStderr();
        // An unknown header returns null and leaves continueReading true, so reading carries on to
        // later sections.
        EXPECT_EQ(findConfigSection(c.line, zecConfigSectionTable, continueReading), nullptr);
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.message) << c.line;
        EXPECT_TRUE(continueReading);
    }
}

TEST_F(ConfigFileTest, FillsTheSlotsOfTheSections) {
    // A '*' line before any header is a comment. Within a number section, a line that does not
    // start with a number still uses up a slot but keeps that slot's default.
    U_CountedPtr<C_ConfigFileReader> file = readZecConfig(
        "* a comment before any section\n"
        "#help\n"
        "Usage: zec files\n"
        "\n"
        "  home is $CFG_HOME\\tnow\n"
        "#messages\n"
        "!! ERROR !!\n"
        "#COMMENTS\n"
        "\n"
        "99\n"
        "#cyclomatic\n"
        "  -7\n"
        "abc\n"
        "+12abc\n"
        "99999999999\n"
        "#format\n"
        "first\n"
        "second\n"
        "#options\n"
        "-tabstop4 file.c\n");
    ASSERT_TRUE(file.isSet());
    EXPECT_EQ(m_errors, "");
    // Help lines are stored without their newline. A blank line is kept as an empty entry, and
    // variables and escapes are expanded.
    EXPECT_EQ(configHelpLines[0], "Usage: zec files");
    EXPECT_EQ(configHelpLines[1], "");
    EXPECT_EQ(configHelpLines[2], "  home is /home/user\tnow");
    // Slots past the last help line stay empty optionals.
    EXPECT_FALSE(configHelpLines[3].has_value());

    const ConfigSectionEntry* messages = sectionValues(zecConfigSectionTable, "messages");
    EXPECT_EQ(messages[0].texts[0], "!! ERROR !!");
    // Only the first message was given, so the other two keep their defaults.
    EXPECT_EQ(messages[1].texts[0], "++ WARNING ++");
    EXPECT_EQ(messages[2].texts[0], ": <=%s=(%04d) ");

    const ConfigSectionEntry* comments = sectionValues(zecConfigSectionTable, "comments");
    // The blank line under #COMMENTS took the first slot and left its default of 10, so 99 went to
    // the second slot.
    EXPECT_EQ(comments[0].numbers[0], 10);
    EXPECT_EQ(comments[1].numbers[0], 99);

    const ConfigSectionEntry* cyclomatic = sectionValues(zecConfigSectionTable, "cyclomatic");
    // Leading blanks and a sign are accepted. "abc" keeps the default 30, "+12abc" stores its
    // leading 12, and 99999999999 is too large, so the default 8 stays.
    EXPECT_EQ(cyclomatic[0].numbers[0], -7);
    EXPECT_EQ(cyclomatic[1].numbers[0], 30);
    EXPECT_EQ(cyclomatic[2].numbers[0], 12);
    EXPECT_EQ(cyclomatic[3].numbers[0], 8);
    EXPECT_EQ(cyclomatic[4].numbers[0], 32);

    const ConfigSectionEntry* format = sectionValues(zecConfigSectionTable, "format");
    EXPECT_EQ(format[0].texts[0], "first");
    EXPECT_EQ(format[1].texts[0], "second");

    // The file is left right after the header of "options".
    C_FileSource rest(file);
    std::string word;
    std::vector<std::string> words;
    while (rest.next(true, word)) {
        words.push_back(word);
    }
    EXPECT_EQ(words, (std::vector<std::string>{"-tabstop4", "file.c"}));
}

TEST_F(ConfigFileTest, ListEntriesFillTheirElementsInOrder) {
    std::int32_t numbers[3] = {1, 2, 3};
    ConfigTextSlot texts[2];
    // Value entries take their array, element count and kind from the table. The End entry marks
    // the limit where storeConfigValue stops advancing.
    const ConfigSectionEntry table[] = {
        {ConfigEntryKind::Section, "lists", nullptr, nullptr, 0},
        {ConfigEntryKind::NumberList, nullptr, nullptr, numbers, 3},
        {ConfigEntryKind::TextList, nullptr, texts, nullptr, 2},
        {ConfigEntryKind::End, nullptr, nullptr, nullptr, 0},
    };
    // Without a current entry, that is, before any section, a value line returns null.
    EXPECT_EQ(storeConfigValue("x\n", nullptr, true), nullptr);
    bool continueReading = false;
    const ConfigSectionEntry* entry = findConfigSection("#lists\n", table, continueReading);
    EXPECT_TRUE(continueReading);
    ASSERT_EQ(entry, &table[1]);
    // A NumberList of count 3 stays the current entry until it has taken three lines.
    entry = storeConfigValue(" 7\n", entry, true);
    EXPECT_EQ(entry, &table[1]);
    // "none" is not a number, so it takes element 1 and leaves the 2 that was there.
    entry = storeConfigValue("none\n", entry, true);
    entry = storeConfigValue("-9\n", entry, true);
    EXPECT_EQ(entry, &table[2]);
    // Escapes are translated here even with false as the third argument; the next line shows
    // substitution with true.
    entry = storeConfigValue("a\\tb\n", entry, false);
    entry = storeConfigValue("$CFG_HOME\n", entry, true);
    EXPECT_EQ(entry, &table[3]);
    ::testing::internal::CaptureStderr();
    // After the last slot every further line returns the End entry and is reported as unexpected
    // data.
    EXPECT_EQ(storeConfigValue("more\n", entry, true), &table[3]);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "\nERROR: Unexpected configuration data: more\n\n");
    EXPECT_EQ(numbers[0], 7);
    EXPECT_EQ(numbers[1], 2);
    EXPECT_EQ(numbers[2], -9);
    EXPECT_EQ(texts[0], "a\tb");
    EXPECT_EQ(texts[1], "/home/user");
}

TEST_F(ConfigFileTest, ValueLineAtTheStartOfALineIsNotAHeaderAfterWhiteSpace) {
    // '#' and '*' are special only in the first column. With leading white space the line is
    // stored as help text, white space included.
    U_CountedPtr<C_ConfigFileReader> file = readZecConfig(
        "#help\n"
        " #not a header\n"
        "\t*not a comment\n");
    ASSERT_TRUE(file.isSet());
    EXPECT_EQ(m_errors, "");
    EXPECT_EQ(configHelpLines[0], " #not a header");
    EXPECT_EQ(configHelpLines[1], "\t*not a comment");
}

TEST_F(ConfigFileTest, ReportsUnexpectedDataAndIgnoresUnknownSections) {
    // comments has two slots, so 3 and 4 are reported. Data under the unknown #bathtub header is
    // skipped without a message until the next known header, here paths.
    U_CountedPtr<C_ConfigFileReader> file = readZecConfig(
        "#comments\n"
        "1\n"
        "2\n"
        "3\n"
        "4\n"
        "#bathtub\n"
        "5\n"
        "#paths\n"
        "7\n");
    ASSERT_TRUE(file.isSet());
    EXPECT_EQ(m_errors,
              "\nERROR: Unexpected configuration data: 3\n\n"
              "\nERROR: Unexpected configuration data: 4\n\n"
              "\nERROR: Unknown section #bathtub\n");
    EXPECT_EQ(sectionValues(zecConfigSectionTable, "paths")[0].numbers[0], 7);
    // No "options" section: the file is read to its end.
    C_FileSource rest(file);
    std::string word;
    // With no options header the reader has consumed the whole file, so no words remain.
    EXPECT_FALSE(rest.next(true, word));
}

TEST_F(ConfigFileTest, HelpTakesAtMost1024Lines) {
    std::string contents = "#help\n";
    // 1025 help lines, one more than the 1024-element help list can hold.
    for (int i = 0; i < 1025; ++i) {
        contents += "line " + std::to_string(i) + "\n";
    }
    readZecConfig(contents);
    // The 1025th line, numbered 1024, is the only one rejected; the line before it fills the last
    // slot.
    EXPECT_EQ(m_errors, "\nERROR: Unexpected configuration data: line 1024\n\n");
    EXPECT_EQ(configHelpLines[1023], "line 1023");
}

TEST_F(ConfigFileTest, ZeyKnowsOnlyHelpAndOptions) {
    // The zey table knows only help and options, so #messages is unknown and its line x is
    // skipped.
    m_directory.writeFile("bin/zey.cfg", "#messages\nx\n#help\nh\n#options\n-a\n");
    ::testing::internal::CaptureStderr();
    U_CountedPtr<C_ConfigFileReader> file =
        readConfigFile(kEncodingDefault, m_directory.path(), m_directory.path() + "/bin", "zey",
                       zeyConfigSectionTable);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "\nERROR: Unknown section #messages\n");
    ASSERT_TRUE(file.isSet());
    EXPECT_EQ(configHelpLines[0], "h");
}

TEST_F(ConfigFileTest, MissingFileIsReportedAndLeavesDefaults) {
    ::testing::internal::CaptureStderr();
    U_CountedPtr<C_ConfigFileReader> file =
        readConfigFile(kEncodingDefault, m_directory.path(), m_directory.path() + "\\nobin", "zec",
                       zecConfigSectionTable);
    EXPECT_EQ(
        ::testing::internal::GetCapturedStderr(),
        "\nERROR: Unable to open configuration file " + m_directory.path() + "/nobin/zec.cfg\n\n");
    // When the file cannot be opened, the result is unset and neither the table nor the help list
    // is changed.
    EXPECT_FALSE(file.isSet());
    EXPECT_EQ(sectionValues(zecConfigSectionTable, "comments")[0].numbers[0], 10);
    EXPECT_FALSE(configHelpLines[0].has_value());
}

TEST_F(ConfigFileTest, ContinuationAndCommentRulesApplyToLogicalLines) {
    // Comment detection runs on whole logical lines, so "continued" belongs to the '*' comment and
    // is not stored. The final backslash-newline has nothing to join, so it stays as a literal
    // backslash.
    readZecConfig(
        "#help\n"
        "joined \\\n"
        "line\n"
        "*comment \\\n"
        "continued\n"
        "last\\\n");
    EXPECT_EQ(m_errors, "");
    EXPECT_EQ(configHelpLines[0], "joined line");
    EXPECT_EQ(configHelpLines[1], "last\\");
    EXPECT_FALSE(configHelpLines[2].has_value());
}

TEST_F(ConfigFileTest, PrintsHelpLinesToStandardError) {
    readZecConfig("#help\nfirst\n\nthird\n");
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    // Each stored help line is printed on standard error with a newline, including the empty one;
    // nothing goes to standard output.
    printHelpText();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "first\n\nthird\n");
}

}  // namespace
