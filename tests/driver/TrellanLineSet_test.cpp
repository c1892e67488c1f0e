// The line groups of the Trellan data: sorted as UTF-16 text, each line once,
// reusable after clear.

#include "driver/TrellanLineSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> sortedTexts(TrellanLineSet& lines) {
    std::vector<std::string> texts;
    for (std::string_view line : lines.sortedLines()) {
        texts.emplace_back(line);
    }
    return texts;
}

TEST(TrellanLineSet, SortsAsTextAndKeepsEqualLinesOnce) {
    TrellanLineSet lines;
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(lines.sortedLines().empty());
    for (const char* line : {"\t0:2\te\t0", "\t0:10\te\t0", "\t0:2\te\t0", "\t0:1\te\t0",
                             "\t0:10\te\t0", "\t1:1\th\t5", "\t1:1\th\t12"}) {
        lines.insert(line);
    }
    EXPECT_FALSE(lines.empty());
    EXPECT_EQ(sortedTexts(lines),
              (std::vector<std::string>{"\t0:1\te\t0", "\t0:10\te\t0", "\t0:2\te\t0",
                                        "\t1:1\th\t12", "\t1:1\th\t5"}));
}

TEST(TrellanLineSet, NonAsciiLinesFollowUtf16Order) {
    TrellanLineSet lines;
    // U+FF21, U+1F600 (a surrogate pair), U+00E9: UTF-16 order puts the
    // surrogate pair before U+FF21, byte order would not.
    lines.insert("\xEF\xBC\xA1");
    lines.insert("\xF0\x9F\x98\x80");
    lines.insert("caf\xC3\xA9");
    lines.insert("\xEF\xBC\xA1");
    EXPECT_EQ(sortedTexts(lines),
              (std::vector<std::string>{"caf\xC3\xA9", "\xF0\x9F\x98\x80", "\xEF\xBC\xA1"}));
}

TEST(TrellanLineSet, InsertAfterReadingAndClearStartOver) {
    TrellanLineSet lines;
    lines.insert("b");
    EXPECT_EQ(sortedTexts(lines), (std::vector<std::string>{"b"}));
    // Many more lines than fit the first buffer: the views are made anew.
    for (int number = 0; number < 1000; ++number) {
        lines.insert(std::to_string(number % 100) + "x");
    }
    lines.insert("a");
    const std::vector<std::string> texts = sortedTexts(lines);
    ASSERT_EQ(texts.size(), 102u);
    EXPECT_EQ(texts.front(), "0x");
    EXPECT_EQ(texts[texts.size() - 2], "a");
    EXPECT_EQ(texts.back(), "b");

    lines.clear();
    EXPECT_TRUE(lines.empty());
    lines.insert("c");
    EXPECT_EQ(sortedTexts(lines), (std::vector<std::string>{"c"}));
}

}  // namespace
