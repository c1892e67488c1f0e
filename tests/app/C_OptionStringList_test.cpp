/*
 * Tests how a string-list option collects values: every parse appends one whole word, valueText
 * renders the words each followed by a comma and a blank, and argv hands out a null-terminated
 * array of copied C strings. That array is cached, rebuilt after each change and not shared with a
 * copy. Values arrive either inline (set with true) or as the next line of an argument stream (set
 * with false).
 */
#include "app/C_OptionStringList.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/C_OptionErrors.h"

namespace {

// Feeds text as an inline value, the form that follows the option name in the same word.
void parseInline(C_OptionBase& option, const std::string& text) {
    std::istringstream in(text);
    option.set(in, true);
}

// Collects a null-terminated word array into strings; a null array gives no words.
std::vector<std::string> wordsOf(char** argv) {
    std::vector<std::string> words;
    for (; argv != nullptr && *argv != nullptr; ++argv) {
        words.emplace_back(*argv);
    }
    return words;
}

TEST(OptionStringListTest, EachOccurrenceAppendsItsWholeValueText) {
    C_OptionStringList option("debug");
    parseInline(option, "A,B");
    std::istringstream arguments("=x y\n\n");
    // Each non-inline set reads one line. The first takes "=x y" and drops its leading equals
    // sign, and the second takes the empty line, so three values result and "A,B" is not split at
    // its comma.
    option.set(arguments, false);
    option.set(arguments, false);
    EXPECT_EQ(option.values(), (std::vector<std::string>{"A,B", "x y", ""}));
    EXPECT_EQ(option.valueText(), "A,B, x y, , ");
}

TEST(OptionStringListTest, ValueTextEndsEveryWordWithCommaAndBlank) {
    C_OptionStringList option("remark");
    EXPECT_EQ(option.valueText(), "");
    parseInline(option, "x");
    parseInline(option, "y");
    EXPECT_EQ(option.valueText(), "x, y, ");
}

TEST(OptionStringListTest, ArgvCopiesTheWordsAndIsRebuiltAfterEveryChange) {
    C_OptionStringList option("d");
    EXPECT_EQ(option.argv(), nullptr);
    parseInline(option, "A=1");
    char** first = option.argv();
    EXPECT_EQ(first, option.argv());
    EXPECT_EQ(wordsOf(first), (std::vector<std::string>{"A=1"}));
    // A differing address shows that argv points at its own copy, not into the stored strings.
    EXPECT_NE(first[0], option.values()[0].c_str());

    struct Change {
        const char* what;
        void (*apply)(C_OptionStringList&);
        std::vector<std::string> words;
    };
    const Change changes[] = {
        {"parse", [](C_OptionStringList& o) { parseInline(o, "B"); }, {"A=1", "B"}},
        {"replace", [](C_OptionStringList& o) { o.replace(o.begin() + 1, "C"); }, {"A=1", "C"}},
        {"set from array",
         [](C_OptionStringList& o) {
             const char* const words[] = {"p", "q", "r", nullptr};
             o.setValues(words);
         },
         {"p", "q", "r"}},
        {"set from vector",
         [](C_OptionStringList& o) { o.setValues(std::vector<std::string>{"v"}); },
         {"v"}},
        {"reset", [](C_OptionStringList& o) { o.reset(); }, {}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Building the array before each change lets the check below see whether the change drops
        // the cached one.
        option.argv();
        change.apply(option);
        EXPECT_EQ(option.values(), change.words);
        EXPECT_EQ(wordsOf(option.argv()), change.words);
    }
    EXPECT_EQ(option.argv(), nullptr);
}

TEST(OptionStringListTest, ACopyStartsWithoutTheArgvOfItsSource) {
    C_OptionStringList option("d");
    parseInline(option, "w");
    char** original = option.argv();
    // A copy, or an assigned list, builds its own array on demand instead of reusing the source's
    // pointer, and the source's array stays usable afterwards.
    C_OptionStringList copy(option);
    EXPECT_NE(copy.argv(), original);
    EXPECT_EQ(wordsOf(copy.argv()), (std::vector<std::string>{"w"}));
    C_OptionStringList target("d");
    target = option;
    EXPECT_NE(target.argv(), original);
    EXPECT_TRUE(target.isSet());
    EXPECT_EQ(wordsOf(option.argv()), (std::vector<std::string>{"w"}));
}

TEST(OptionStringListTest, SetFromANullArrayEmptiesAndNoWordLeftThrows) {
    C_OptionStringList option("d");
    parseInline(option, "w");
    option.setValues(static_cast<const char* const*>(nullptr));
    EXPECT_TRUE(option.isEmpty());
    std::istringstream arguments("");
    // With no word left the set throws and adds nothing, so the list stays empty.
    EXPECT_THROW(option.set(arguments, false), C_ValueExpectedException);
    EXPECT_TRUE(option.isEmpty());
}

}  // namespace
