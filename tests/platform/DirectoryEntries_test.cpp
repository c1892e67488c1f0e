/*
 * Checks platform::findEntryNoCase, which finds a directory entry matching a name with only ASCII
 * letters folded. The É and é in UTF-8 must match byte for byte. A shorter name, "." and a missing
 * directory find nothing.
 */
#include "platform/DirectoryEntries.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

TEST(DirectoryEntriesTest, FoldsOnlyAsciiLetters) {
    TempDir directory;
    directory.writeFile("ZEC.ini", "");
    directory.writeFile("\xC3\x89t\xC3\xA9.ini", "");
    EXPECT_EQ(platform::findEntryNoCase(directory.path(), "zec.INI"), "ZEC.ini");
    EXPECT_EQ(platform::findEntryNoCase(directory.path(), "\xC3\x89T\xC3\xA9.ini"),
              "\xC3\x89t\xC3\xA9.ini");
    EXPECT_FALSE(platform::findEntryNoCase(directory.path(), "\xC3\xA9t\xC3\xA9.ini"));
    EXPECT_FALSE(platform::findEntryNoCase(directory.path(), "zec.in"));
    EXPECT_FALSE(platform::findEntryNoCase(directory.path(), "."));
    EXPECT_FALSE(platform::findEntryNoCase(directory.path() + "/missing", "zec.ini"));
}

TEST(DirectoryEntriesTest, ChoiceAmongSeveralMatchesIsReproducible) {
    TempDir directory;
    directory.writeFile("zEc", "");
    directory.writeFile("Zec", "");
    directory.writeFile("zeC", "");
    // Of the three entries matching ZEC, the expected Zec is the smallest in byte order. An exact
    // spelling such as zeC comes back as itself.
    EXPECT_EQ(platform::findEntryNoCase(directory.path(), "ZEC"), "Zec");
    EXPECT_EQ(platform::findEntryNoCase(directory.path(), "zeC"), "zeC");
}
