/*
 * Tests fromInternalPath, which turns a path in the internal encoding into a U_Filename that holds
 * both the name as given and a canonical absolute name used for comparison. The fixture runs each
 * test inside a fresh temporary directory containing a src subdirectory and restores the previous
 * working directory afterwards.
 */
#include "app/U_FilenameConversions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace {

class U_FilenameConversionsTest : public ::testing::Test {
protected:
    U_FilenameConversionsTest() : m_saved(std::filesystem::current_path()) {
        std::filesystem::current_path(root.path());
        // cwd is read back after the change so that it matches the spelling the canonical names
        // use.
        cwd = std::filesystem::current_path().string();
        root.makeDirectory("src");
    }
    // The destructor body runs before root is destroyed, so the temporary directory is no longer
    // current when it is removed.
    ~U_FilenameConversionsTest() override { std::filesystem::current_path(m_saved); }

    TempDir root;
    std::string cwd;

private:
    std::filesystem::path m_saved;
};

}  // namespace

TEST_F(U_FilenameConversionsTest, BackslashesBecomeSlashesInBothNames) {
    U_Filename file = fromInternalPath("src\\a.c");
    EXPECT_EQ(file.toString(), cwd + "/src/a.c");
    EXPECT_EQ(file.givenName(), "src/a.c");
}

TEST_F(U_FilenameConversionsTest, CanonicalNameIsTheLongAbsolutePath) {
    struct Case {
        std::string path;
        std::string canonical;
    };
    const Case cases[] = {
        {"a.c", cwd + "/a.c"},
        {"./src/../src/a.c", cwd + "/src/a.c"},
        {"src", cwd + "/src"},
        {"missing/a.c", "missing/a.c"},
    };
    for (const Case& c : cases) {
        U_Filename file = fromInternalPath(c.path);
        EXPECT_EQ(file.toString(), c.canonical) << c.path;
        EXPECT_EQ(file.givenName(), c.path) << c.path;
    }
}

TEST_F(U_FilenameConversionsTest, SpellingsThatDifferInLetterCaseAreOneFile) {
    // The directory must exist in the spelling given: Linux names are
    // case-sensitive, so "SRC" would be a directory that does not exist.
    EXPECT_TRUE(fromInternalPath("src/a.c") == fromInternalPath("src\\A.C"));
    // Comparison ignores letter case, so B.C matches b.c even though neither file exists.
    EXPECT_TRUE(fromInternalPath("b.c") == fromInternalPath("B.C"));
    EXPECT_FALSE(fromInternalPath("src/a.c") == fromInternalPath("src/b.c"));
}
