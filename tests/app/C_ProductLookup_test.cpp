/*
 * Tests the lookups that turn words into table positions. findProduct gives a product word's row
 * in productTable, or -1. findOptionEntry gives the index of the longest table name that begins a
 * word and writes that name's length. findOption goes through a command-line state to the option
 * object. The findOption tests build a C_CmdArgs, assert its row, and pass that row's parse names.
 */
#include "app/C_ProductLookup.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "app/C_CmdArgs.h"
#include "app/C_OptionBase.h"
#include "app/C_OptionNameTables.h"
#include "app/C_ProductTable.h"
#include "support/TempDir.h"

namespace {

TEST(FindProductTest, NamesRowsByTheirNames) {
    struct Case {
        const char* word;
        int row;
    };
    // Product words match without regard to case, and "++" stands for "PP", so "zec++" and "ZECPP"
    // both name row 0. A word must be a whole name: a longer or shorter word, a trailing space or
    // a non-ASCII first byte gives -1. The embedded NUL ends the C string at "ZECPP". The last
    // literal is split so that \xbe does not swallow the following "ec" as hex digits.
    const Case cases[] = {
        {"ZEC", 1},
        {"zec", 1},
        {"Zec", 1},
        {"ZECPP", 0},
        {"zec++", 0},
        {"ZEC++", 0},
        {"zecPp", 0},
        {"zey", 2},
        {"ZEJ", 3},
        {"zecx", -1},
        {"ze", -1},
        {"", -1},
        {"ZECPP\0x", 0},
        {"ZECPPXXXX", -1},
        {"ZECPPXXXXX", -1},
        {"zec+", -1},
        {"ZEC ", -1},
        {"\xc5\xbe"
         "ec",
         -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findProduct(c.word), c.row) << c.word;
    }
    // A null word gives -1, like an unknown one.
    EXPECT_EQ(findProduct(nullptr), -1);
}

// A small table in byte order: names and where findOptionEntry finds them.
const C_OptionNameEntry smallTable[] = {
    {"+plus", nullptr}, {"Upper", nullptr}, {"a", nullptr}, {"ab", nullptr},
    {"abc", nullptr},   {"abd", nullptr},   {"b", nullptr}, {"bx", nullptr},
};

// The longest name that begins the word wins, so "abx" gives "ab" over "a". Matching ignores the
// word's case, but a table name with a capital is never found, even when spelled exactly. A word
// shorter than the name it starts, like "+pl", finds nothing.
TEST(FindOptionEntryTest, TakesTheLongestNameThatIsAPrefix) {
    struct Case {
        const char* word;
        int index;
        int length;
    };
    const Case cases[] = {
        {"a", 2, 1},    {"abx", 3, 2},    {"ABC", 4, 3},    {"abcd", 4, 3}, {"abd", 5, 3},
        {"b", 6, 1},    {"Bx1", 7, 2},    {"c", -1, 0},     {"", -1, 0},    {"+plus", 0, 5},
        {"+pl", -1, 0}, {"upper", -1, 0}, {"Upper", -1, 0},
    };
    for (const Case& c : cases) {
        // The value 99 shows that the call writes length even on a miss, where it becomes 0.
        int length = 99;
        EXPECT_EQ(findOptionEntry(c.word, length, smallTable, 8), c.index) << c.word;
        EXPECT_EQ(length, c.length) << c.word;
    }
}

// Both names match "xA" with length 2, and the first one found is kept.
TEST(FindOptionEntryTest, EqualLengthLaterNameDoesNotReplaceAnEarlierOne) {
    // Only possible with a table whose names differ in case alone.
    const C_OptionNameEntry table[] = {{"xa", nullptr}, {"xA", nullptr}};
    int length = 0;
    EXPECT_EQ(findOptionEntry("xA", length, table, 2), 0);
    EXPECT_EQ(length, 2);
}

class FindOptionTest : public ::testing::Test {
protected:
    // Both BIN variables point at the empty temporary directory and LANG is unset before any
    // arguments are built.
    void SetUp() override {
        ::setenv("ZECBIN", m_bin.path().c_str(), 1);
        ::setenv("ZECPPBIN", m_bin.path().c_str(), 1);
        ::unsetenv("LANG");
        ::unsetenv("NO_LANG_CACHE");
    }

    TempDir m_bin;
};

// length is the length of the matched table name, not of the option's name. "il4" reaches
// indentlevel through a two-letter entry, "ox" reaches only through one letter, and "verbose"
// stops at a three-letter entry for version.
TEST_F(FindOptionTest, FindsZecOptionsByLongestAcceptedPrefix) {
    struct Case {
        const char* word;
        const char* option;  // null: none
        int length;
    };
    const Case cases[] = {
        {"indentlevel3", "indentlevel", 11},
        {"il4", "indentlevel", 2},
        {"IDENT", "ident", 5},
        {"identx", "ident", 5},
        {"ifoo.h", "i", 1},
        {"ox", "only", 1},
        {"outputpathX", "outputpath", 10},
        {"verbose", "version", 3},
        {"tabstop=4", "tabstop", 7},
        {"forgetall", "forgetall", 9},
        {"c++0x", nullptr, 0},
        {"", nullptr, 0},
        {"zzz", nullptr, 0},
    };
    C_CmdArgs args("zec");
    ASSERT_EQ(args.productIndex(), 1);
    const C_ProductEntry& row = productTable[1];
    for (const Case& c : cases) {
        int length = -1;
        C_OptionBase* option = findOption(args, c.word, length, row.parseNames, row.parseNameCount);
        if (c.option == nullptr) {
            EXPECT_EQ(option, nullptr) << c.word;
        } else {
            ASSERT_NE(option, nullptr) << c.word;
            EXPECT_EQ(option->name(), c.option) << c.word;
        }
        EXPECT_EQ(length, c.length) << c.word;
    }
}

TEST_F(FindOptionTest, ZecppAcceptsItsOwnNames) {
    C_CmdArgs args("zec++");
    ASSERT_EQ(args.productIndex(), 0);
    const C_ProductEntry& row = productTable[0];
    int length = 0;
    C_OptionBase* option = findOption(args, "C++0X", length, row.parseNames, row.parseNameCount);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->name(), "c++0x");
    EXPECT_EQ(length, 5);
}

// Arguments of an unknown product hold no options, so even a name in ZEC's table finds nothing and
// length is 0.
TEST_F(FindOptionTest, ArgumentsWithoutOptionsFindNothing) {
    C_CmdArgs args("nosuchproduct");
    int length = -1;
    EXPECT_EQ(findOption(args, "tabstop", length, productTable[1].parseNames,
                         productTable[1].parseNameCount),
              nullptr);
    EXPECT_EQ(length, 0);
}

}  // namespace
