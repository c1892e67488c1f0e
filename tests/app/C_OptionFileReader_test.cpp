/*
 * Tests readOptionWord, which splits a configuration file into option words using a
 * C_OptionFileReader that carries state between calls. wordsOf writes the text to a file, opens it
 * through C_ConfigFileReader and reads words until the call returns false. It then checks that a
 * further call still returns false. The cases cover quoting, line ends, '*' comment lines,
 * backslash continuation, variable expansion and very long lines.
 */
#include "app/C_OptionFileReader.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "app/C_ConfigFile.h"
#include "support/TempDir.h"

namespace {

using Words = std::vector<std::string>;

class OptionFileReaderTest : public ::testing::Test {
protected:
    // These are the variables the expansion cases read. OFR_UNSET is removed so that it expands to
    // nothing.
    void SetUp() override {
        ::setenv("OFR_DIR", "/opt/x", 1);
        ::setenv("OFR_STAR", "*", 1);
        ::setenv("OFR_TWO", "two words", 1);
        ::unsetenv("OFR_UNSET");
    }

    Words wordsOf(const std::string& contents, bool expand = true) {
        std::string path = m_directory.writeFile("opts.txt", contents);
        U_CountedPtr<C_ConfigFileReader> file =
            C_ConfigFileReader::open(path, kEncodingDefault, m_directory.path());
        EXPECT_TRUE(file.isSet());
        Words words;
        if (!file.isSet()) {
            return words;
        }
        C_OptionFileReader reader;
        std::string word;
        while (readOptionWord(reader, word, *file, expand)) {
            words.push_back(word);
        }
        EXPECT_FALSE(readOptionWord(reader, word, *file, expand));
        return words;
    }

    TempDir m_directory;
};

TEST_F(OptionFileReaderTest, SplitsWordsAndQuotedParts) {
    struct Case {
        const char* contents;
        Words words;
    };
    // Quotes join with adjacent text and are dropped, and either kind protects the other.
    // Backslashes are plain characters. An open quote closes at the line end, empty quotes give
    // empty words, and CR alone or in CRLF separates words.
    const Case cases[] = {
        {"-i \"a b\" c\n", {"-i", "a b", "c"}},
        {"ab\"c d\"e", {"abc de"}},
        {"'say \"hi\"' \"it's\"", {"say \"hi\"", "it's"}},
        {"C:\\x\\y.h -d\\n", {"C:\\x\\y.h", "-d\\n"}},
        {"\"open quote\nnext", {"open quote", "next"}},
        {"x'open at end", {"xopen at end"}},
        {"\"\" '' -o\"\"x", {"", "", "-ox"}},
        {"  \t\n\v\f\r  a\t\tb  \n", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"last line without line feed", {"last", "line", "without", "line", "feed"}},
        {"", {}},
        {"   \n\n", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wordsOf(c.contents), c.words) << "contents: " << c.contents;
    }
}

TEST_F(OptionFileReaderTest, SkipsCommentLinesOnly) {
    struct Case {
        const char* contents;
        Words words;
    };
    // '*' starts a comment only as the first character of a logical line. An indented '*' or one
    // produced by expansion is a word. A backslash-newline joins lines before the test, and a
    // comment line is skipped even when it continues.
    const Case cases[] = {
        {"*comment\n-a\n", {"-a"}},
        {"-a *not\n", {"-a", "*not"}},
        {" *indented\n", {"*indented"}},
        {"#hash is a word\n", {"#hash", "is", "a", "word"}},
        {"*comment \\\ncontinued\n-b\n", {"-b"}},
        {"-a\\\n*b\n", {"-a*b"}},
        {"$OFR_STAR x\n", {"*", "x"}},
        {"*$OFR_DIR\n", {}},
        {"*last", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wordsOf(c.contents), c.words) << "contents: " << c.contents;
    }
}

TEST_F(OptionFileReaderTest, ExpandsVariablesWhenAsked) {
    // $NAME and ${NAME} expand, $$ gives one '$', and an unset name gives nothing. An unquoted
    // value with a blank splits into two words. With expand false the text stays as written,
    // backslash included.
    EXPECT_EQ(wordsOf("-i$OFR_DIR/inc ${OFR_DIR}2 $$ $OFR_UNSET. $OFR_TWO\n"),
              (Words{"-i/opt/x/inc", "/opt/x2", "$", ".", "two", "words"}));
    EXPECT_EQ(wordsOf("-i$OFR_DIR \\$OFR_DIR\n", false), (Words{"-i$OFR_DIR", "\\$OFR_DIR"}));
    EXPECT_EQ(wordsOf("\"$OFR_TWO\"\n"), (Words{"two words"}));
}

TEST_F(OptionFileReaderTest, ReportsBadlyFormedSubstitutionAndReadsOn) {
    ::testing::internal::CaptureStderr();
    // The text from the unclosed ${ to the line end is dropped with an error quoting the line. The
    // word before it and the next line are still read.
    EXPECT_EQ(wordsOf("a${OFR_DIR b\nc\n"), (Words{"a", "c"}));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "\nERROR: Badly formed variable substitution:\n\ta${OFR_DIR b\n\n");
}

TEST_F(OptionFileReaderTest, ReadsLinesOfAnyLength) {
    // A logical line far beyond any block size: the '*' test is made once per
    // logical line, so the '*' inside it is part of a word.
    std::string longWord(1023, 'x');
    longWord += "*tail";
    std::string huge(300000, 'y');
    EXPECT_EQ(wordsOf(longWord + "\n" + huge + " z\n*c\n" + huge),
              (Words{longWord, huge, "z", huge}));
}

}  // namespace
