/*
 * Checks profile reading. profileValueInText finds a key of a named section in INI text.
 * privateProfileString reads such a file by path, folds the letter case of its file name, cuts the
 * value to a buffer size, and falls back to a default.
 */
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/TempDir.h"

TEST(IniFileTest, FindsKeyOfSectionAsTheProfileCallDoes) {
    struct Case {
        const char* text;
        std::optional<std::string> value;
    };
    // The cases fix these rules. Section and key names ignore letter case and surrounding blanks,
    // and CR LF ends a line. Only the first section of a name counts, and the first of two equal
    // keys wins. A line without '=' is no entry, and the value runs from the first '='. A matching
    // pair of quotes is stripped while unmatched ones stay. A leading ';' comments a line out, a
    // UTF-8 byte order mark is skipped, and a malformed header matches nothing.
    const Case cases[] = {
        {"[Japanese]\nKEL_LANG=ja_JP.SJIS\n", "ja_JP.SJIS"},
        {"[japanese]\nkel_lang=ja\n", "ja"},
        {"  [ Japanese ]  \r\n  KEL_LANG  =   ja_JP.eucJP  \r\n", "ja_JP.eucJP"},
        {"[Other]\nKEL_LANG=x\n[Japanese]\nKEL_LANG=y", "y"},
        {"KEL_LANG=top\n[Japanese]\nOTHER=1\n", std::nullopt},
        {"[Japanese]\nKEL_LANG=first\nKEL_LANG=second\n", "first"},
        {"[Japanese]\nOTHER=1\n[Japanese]\nKEL_LANG=later\n", std::nullopt},
        {"[Japanese]\nKEL_LANG\n", std::nullopt},
        {"[Japanese]\nKEL_LANG=\n", ""},
        {"[Japanese]\nKEL_LANG=\"ja\"\n", "ja"},
        {"[Japanese]\nKEL_LANG='a b'\n", "a b"},
        {"[Japanese]\nKEL_LANG=\"ja'\n", "\"ja'"},
        {"[Japanese]\n;KEL_LANG=commented\n", std::nullopt},
        {"[Japanese]\nKEL_LANG=a=b\n", "a=b"},
        {"\xEF\xBB\xBF[Japanese]\nKEL_LANG=bom\n", "bom"},
        {"[Japanese\nKEL_LANG=unclosed\n", std::nullopt},
        {"[Japanese] trailing ]\nKEL_LANG=x\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::profileValueInText(c.text, "Japanese", "KEL_LANG"), c.value)
            << "text: " << c.text;
    }
}

TEST(IniFileTest, ValueIsCutAtNulByte) {
    std::string text("[Japanese]\nKEL_LANG=ab\0cd\n", 26);
    EXPECT_EQ(platform::profileValueInText(text, "Japanese", "KEL_LANG"), "ab");
}

TEST(IniFileTest, FileIsFoundWithLetterCaseIgnoredAndValueIsCut) {
    TempDir directory;
    directory.writeFile("zec.INI", "[Japanese]\nKEL_LANG=" + std::string(150, 'v') + "\n");
    // A size of 100 leaves room for 99 characters and a terminator, so the 150 'v's come back as
    // 99; a size of 4 gives 3.
    std::string value = platform::privateProfileString("Japanese", "KEL_LANG", "", 100,
                                                       directory.path() + "/ZEC.ini");
    EXPECT_EQ(value, std::string(99, 'v'));
    EXPECT_EQ(platform::privateProfileString("Japanese", "KEL_LANG", "", 4,
                                             directory.path() + "/Zec.Ini"),
              "vvv");
}

TEST(IniFileTest, ExactSpellingWinsOverOtherCase) {
    TempDir directory;
    directory.writeFile("ZEC.ini", "[Japanese]\nKEL_LANG=exact\n");
    directory.writeFile("zec.ini", "[Japanese]\nKEL_LANG=other\n");
    EXPECT_EQ(platform::privateProfileString("Japanese", "KEL_LANG", "", 100,
                                             directory.path() + "/ZEC.ini"),
              "exact");
    EXPECT_EQ(platform::privateProfileString("Japanese", "KEL_LANG", "", 100,
                                             directory.path() + "/Zec.ini"),
              "exact");
}

TEST(IniFileTest, DefaultWhenNothingIsFound) {
    TempDir directory;
    directory.makeDirectory("DIR.ini");
    const std::string missing[] = {
        directory.path() + "/missing.ini",
        directory.path() + "/nodir/ZEC.ini",
        directory.path() + "/DIR.ini",
        "ZEC.ini",
    };
    for (const std::string& name : missing) {
        EXPECT_EQ(platform::privateProfileString("Japanese", "KEL_LANG", "dflt", 100, name), "dflt")
            << name;
    }
    // A size of 0 gives an empty string even where the default would otherwise be returned.
    EXPECT_EQ(platform::privateProfileString("Japanese", "KEL_LANG", "dflt", 0, "ZEC.ini"), "");
}
