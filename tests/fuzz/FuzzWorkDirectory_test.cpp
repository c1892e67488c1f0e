/*
 * Tests capFuzzerRuns, which may append a -runs cap to a libFuzzer command line. capped() hands it
 * an argv built from the words and reads back whatever argc and argv it leaves.
 */
#include "FuzzWorkDirectory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

// The arguments after capFuzzerRuns(limit) over words (the program first).
std::vector<std::string> capped(std::vector<std::string> words, long limit) {
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    // The null after the last word matches main's argv. The pointers point into words, a by-value
    // copy that lives until capped returns.
    pointers.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    char** argv = pointers.data();
    capFuzzerRuns(&argc, &argv, limit);
    return std::vector<std::string>(argv, argv + argc);
}

}  // namespace

TEST(CapFuzzerRunsTest, AddsTheCapExceptWhereTheRunIsBoundAlready) {
    TempDir directory;
    directory.writeFile("crash-1", "x");
    const std::string input = directory.path() + "/crash-1";
    const std::string corpus = directory.path();
    struct Case {
        std::vector<std::string> words;
        bool capped;
    };
    // The cap is appended last when -runs is missing, above the limit or -1, or with -fork=0. A
    // -runs within the limit, a single file input, or a fork-mode parent with -fork in any
    // position keeps the words unchanged.
    const Case cases[] = {
        {{"fuzz", "-max_len=64", corpus}, true},
        {{"fuzz", "-runs=2000", corpus}, true},
        {{"fuzz", "-runs=-1", corpus}, true},
        {{"fuzz", "-fork=0", corpus}, true},
        {{"fuzz", "-runs=500", corpus}, false},
        {{"fuzz", input}, false},
        // The parent of fork mode counts the inputs of all its children.
        {{"fuzz", "-fork=1", corpus}, false},
        {{"fuzz", corpus, "-fork=4"}, false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expected = c.words;
        if (c.capped) {
            expected.push_back("-runs=1000");
        }
        EXPECT_EQ(capped(c.words, 1000), expected) << c.words[1];
    }
}
