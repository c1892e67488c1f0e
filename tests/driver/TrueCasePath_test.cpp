#include "driver/TrueCasePath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace {

// A project tree whose on-disk letter case differs from the spelling the
// analyser writes.
class TrueCasePathTest : public ::testing::Test {
protected:
    TrueCasePathTest() {
        root.writeFile("Src/Main.C", "");
        root.writeFile("Src/util/Helper.h", "");
    }

    std::string under(const std::string& relative) const { return root.path() + "/" + relative; }

    TempDir root;
};

TEST_F(TrueCasePathTest, GivesEveryComponentItsOnDiskCase) {
    struct Case {
        const char* given;
        const char* onDisk;
    };
    const Case cases[] = {
        {"src/main.c", "Src/Main.C"},
        {"SRC/UTIL/helper.H", "Src/util/Helper.h"},
        {"Src/Main.C", "Src/Main.C"},
        // A trailing '/' stays; an empty component inside an existing
        // directory keeps the doubled '/'.
        {"src/", "Src/"},
        {"src//main.c", "Src//Main.C"},
        // "." and ".." are matched as the listing has them.
        {"src/./main.c", "Src/./Main.C"},
        {"src/UTIL/../main.c", "Src/util/../Main.C"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(trueCasePath(under(c.given).c_str())), under(c.onDisk))
            << "given: " << c.given;
    }
}

TEST_F(TrueCasePathTest, SpellingsThatDifferInCaseShareOnePointer) {
    const char* first = trueCasePath(under("src/main.c").c_str());
    EXPECT_EQ(trueCasePath(under("SRC/MAIN.C").c_str()), first);
    EXPECT_EQ(trueCasePath(under("Src/Main.C").c_str()), first);
    EXPECT_NE(trueCasePath(under("src/util/helper.h").c_str()), first);
}

TEST_F(TrueCasePathTest, RepeatedSpellingsAreAnsweredByTheirText) {
    // One buffer asked for twice with different texts: the answers follow
    // the text, not the buffer's address.
    std::string buffer = under("src/main.c");
    const char* main = trueCasePath(buffer.c_str());
    EXPECT_EQ(trueCasePath(buffer.c_str()), main);
    buffer.replace(buffer.size() - 6, 6, "util/helper.h");
    EXPECT_EQ(std::string(trueCasePath(buffer.c_str())), under("Src/util/Helper.h"));
    buffer = under("src/main.c");
    EXPECT_EQ(trueCasePath(buffer.c_str()), main);
}

TEST_F(TrueCasePathTest, MissingComponentsKeepTheirGivenSpelling) {
    EXPECT_EQ(std::string(trueCasePath(under("src/NoSuch/File.c").c_str())),
              under("Src/NoSuch/File.c"));
    EXPECT_EQ(std::string(trueCasePath(under("src/main.c/x").c_str())), under("Src/Main.C/x"));
    const std::string nowhere = root.path() + "-gone/Dir/X.c";
    EXPECT_EQ(std::string(trueCasePath(nowhere.c_str())), nowhere);
}

TEST_F(TrueCasePathTest, FixedKeysNeverReachTheFileSystem) {
    EXPECT_STREQ(trueCasePath(""), "");
    EXPECT_EQ(trueCasePath(nullptr), trueCasePath(""));
    EXPECT_STREQ(trueCasePath("../.."), "../..");
    EXPECT_EQ(trueCasePathCache().count(""), 1u);
    EXPECT_EQ(trueCasePathCache().count("../.."), 1u);
}

TEST_F(TrueCasePathTest, KeepsBytesThatAreNotLetters) {
    // Bytes above 0x7F are neither folded nor converted: 0xC9 is not a
    // capital of 0xE9 here, and invalid UTF-8 comes back as it went in.
    root.writeFile("Caf\xE9/X\xFF.c", "");
    EXPECT_EQ(std::string(trueCasePath(under("caf\xE9/x\xFF.C").c_str())),
              under("Caf\xE9/X\xFF.c"));
    EXPECT_EQ(std::string(trueCasePath(under("CAF\xC9/x\xFF.c").c_str())),
              under("CAF\xC9/x\xFF.c"));
}

TEST_F(TrueCasePathTest, PrefersTheExactSpellingThenTheSmallestName) {
    // The cache folds letter case, so each pair is asked once.
    root.writeFile("One/a.c", "");
    root.writeFile("One/A.c", "");
    root.writeFile("Two/b.c", "");
    root.writeFile("Two/B.c", "");
    EXPECT_EQ(std::string(trueCasePath(under("one/a.c").c_str())), under("One/a.c"));
    EXPECT_EQ(std::string(trueCasePath(under("two/b.C").c_str())), under("Two/B.c"));
}

TEST_F(TrueCasePathTest, MatchesNamesLiterally) {
    root.writeFile("Src/ab.c", "");
    for (const char* pattern : {"src/a?.c", "src/a*.c", "src/[a]b.c"}) {
        EXPECT_EQ(std::string(trueCasePath(under(pattern).c_str())),
                  under(std::string("Src/") + (pattern + 4)))
            << "given: " << pattern;
    }
}

TEST_F(TrueCasePathTest, AnswersFromTheFirstLookup) {
    // A missing file keeps the spelling of its first lookup for every later
    // spelling, and a rename on disk after the lookup is not seen.
    EXPECT_EQ(std::string(trueCasePath(under("src/New.c").c_str())), under("Src/New.c"));
    EXPECT_EQ(std::string(trueCasePath(under("SRC/NEW.C").c_str())), under("Src/New.c"));

    const char* before = trueCasePath(under("src/main.c").c_str());
    std::filesystem::rename(under("Src/Main.C"), under("Src/main.c"));
    EXPECT_EQ(trueCasePath(under("src/MAIN.c").c_str()), before);
    EXPECT_EQ(std::string(before), under("Src/Main.C"));
}

}  // namespace
