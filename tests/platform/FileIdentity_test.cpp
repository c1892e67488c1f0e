/*
 * Checks platform::fileIdentity, which gives a comparable value per file. A path with "./" or a
 * doubled slash, a hard link and a symbolic link all yield the identity of the file they lead to.
 * Another file and the directory differ from it, and a missing or empty path gives no value.
 */
#include "platform/FileIdentity.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempDir.h"

namespace {

TEST(FileIdentityTest, SameFileUnderEverySpellingAndLink) {
    TempDir directory;
    std::string path = directory.writeFile("a.txt", "a");
    std::string other = directory.writeFile("b.txt", "b");
    std::filesystem::create_hard_link(path, directory.path() + "/hard.txt");
    // The symbolic link is expected to compare equal to its target, so it is followed rather than
    // identified on its own.
    std::filesystem::create_symlink(path, directory.path() + "/soft.txt");

    std::optional<platform::FileIdentity> identity = platform::fileIdentity(path);
    ASSERT_TRUE(identity.has_value());
    for (const std::string& spelling :
         {directory.path() + "/./a.txt", directory.path() + "//a.txt",
          directory.path() + "/hard.txt", directory.path() + "/soft.txt"}) {
        EXPECT_EQ(platform::fileIdentity(spelling), identity) << spelling;
    }
    EXPECT_NE(platform::fileIdentity(other), identity);
    EXPECT_NE(platform::fileIdentity(directory.path()), identity);
}

TEST(FileIdentityTest, NothingForAMissingFile) {
    TempDir directory;
    EXPECT_FALSE(platform::fileIdentity(directory.path() + "/missing").has_value());
    EXPECT_FALSE(platform::fileIdentity("").has_value());
}

}  // namespace
