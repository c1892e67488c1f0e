/*
 * Tests the word sources behind argument reading. C_ArgvSource yields words from argv or from a
 * vector. C_FileSource yields words from a file and is empty without a readable regular file.
 * C_ArgsSourceStack reads its top source first and pops each exhausted source. Only file sources
 * have a file identity, which lets the stack report whether it is reading a given file.
 */
#include "app/C_ArgsSourceStack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/C_ArgvSource.h"
#include "app/C_FileSource.h"
#include "support/TempDir.h"

namespace {

using Words = std::vector<std::string>;

// Pulls words until nextWord returns false, popping exhausted sources on the way.
Words drain(C_ArgsSourceStack& stack) {
    Words words;
    std::string word;
    while (stack.nextWord(word)) {
        words.push_back(word);
    }
    return words;
}

TEST(ArgvSourceTest, GivesEveryWordOnceEmptyWordsIncluded) {
    const char* argv[] = {"a", "", "c"};
    C_ArgvSource source(3, argv);
    std::string word;
    Words words;
    while (source.next(true, word)) {
        words.push_back(word);
    }
    EXPECT_EQ(words, (Words{"a", "", "c"}));
    EXPECT_FALSE(source.next(true, word));
    // An argv source has no file identity.
    EXPECT_FALSE(source.fileIdentity().has_value());
}

TEST(ArgsSourceStackTest, ReadsTheTopFirstAndPopsExhaustedSources) {
    C_ArgsSourceStack stack(true);
    stack.push(new C_ArgvSource(Words{"bottom1", "", "bottom2"}));
    stack.push(new C_ArgvSource(Words{}));
    stack.push(new C_ArgvSource(Words{"top", ""}));
    EXPECT_EQ(stack.size(), 3u);
    // The empty source between the others contributes nothing and is popped. Empty words from the
    // others are kept in order.
    EXPECT_EQ(drain(stack), (Words{"top", "", "bottom1", "", "bottom2"}));
    EXPECT_TRUE(stack.empty());
    std::string word = "stale";
    EXPECT_FALSE(stack.nextWord(word));
    // pop on an empty stack leaves it empty without failing.
    stack.pop();
    EXPECT_TRUE(stack.empty());
}

TEST(ArgsSourceStackTest, KnowsWhichFilesItIsReading) {
    TempDir directory;
    std::string path = directory.writeFile("a.txt", "x\n");
    std::string other = directory.writeFile("b.txt", "y\n");
    std::optional<platform::FileIdentity> identity = platform::fileIdentity(path);
    ASSERT_TRUE(identity.has_value());

    C_ArgsSourceStack stack(false);
    stack.push(new C_ArgvSource(Words{"w"}));
    // Only file sources count; the argv source below is never reported.
    EXPECT_FALSE(stack.isReading(*identity));
    stack.push(new C_FileSource(path, kEncodingDefault, directory.path()));
    EXPECT_TRUE(stack.isReading(*identity));
    EXPECT_FALSE(stack.isReading(*platform::fileIdentity(other)));
    // Through another spelling of the same file.
    EXPECT_TRUE(stack.isReading(*platform::fileIdentity(directory.path() + "/./a.txt")));
    // Once the file source is exhausted and popped, the file is no longer being read.
    EXPECT_EQ(drain(stack), (Words{"x", "w"}));
    EXPECT_FALSE(stack.isReading(*identity));
}

TEST(FileSourceTest, YieldsNoWordWithoutAReadableRegularFile) {
    TempDir directory;
    // A missing path and a directory both give no file and no words.
    for (const std::string& path : {directory.path() + "/missing", directory.path()}) {
        C_FileSource source(path, kEncodingDefault, directory.path());
        EXPECT_FALSE(source.hasFile()) << path;
        std::string word;
        EXPECT_FALSE(source.next(true, word)) << path;
        EXPECT_FALSE(source.fileIdentity().has_value());
    }
    // A source made from a null config reader also yields no word.
    C_FileSource fromNoConfig{U_CountedPtr<C_ConfigFileReader>()};
    std::string word;
    EXPECT_FALSE(fromNoConfig.next(true, word));
}

}  // namespace
