/*
 * Tests DirectoryNameLookup::find, which matches a name against a directory's entries without
 * regard to case and returns the entry as spelled on disk, or nullopt. Each directory is listed
 * once per lookup object and that listing is reused, so later changes on disk are not seen; a path
 * that is a file or does not exist yields nothing.
 */
#include "driver/DirectoryNameLookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/TempDir.h"

namespace {

TEST(DirectoryNameLookup, FindsTheOnDiskSpelling) {
    TempDir root;
    root.writeFile("ReadMe.TXT", "");
    root.makeDirectory("Sub");
    DirectoryNameLookup lookup;
    struct Case {
        const char* name;
        std::optional<std::string> entry;
    };
    // Only whole names match, and ? and * are taken literally, not as wildcards; . and .. come
    // back as entries, and the empty name matches nothing.
    const Case cases[] = {
        {"readme.txt", "ReadMe.TXT"},
        {"README.TXT", "ReadMe.TXT"},
        {"sub", "Sub"},
        {".", "."},
        {"..", ".."},
        {"", std::nullopt},
        {"readme", std::nullopt},
        {"readme.tx?", std::nullopt},
        {"*", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lookup.find(root.path(), c.name), c.entry) << "name: " << c.name;
    }
}

TEST(DirectoryNameLookup, ListsEachDirectoryOnce) {
    TempDir root;
    root.writeFile("A.c", "");
    DirectoryNameLookup lookup;
    EXPECT_EQ(lookup.find(root.path(), "a.c"), "A.c");
    root.writeFile("B.c", "");
    std::filesystem::remove(root.path() + "/A.c");
    // The first listing is kept: the new file is not seen, the removed one is.
    EXPECT_EQ(lookup.find(root.path(), "b.c"), std::nullopt);
    EXPECT_EQ(lookup.find(root.path(), "a.c"), "A.c");
    // Both names were looked up in the same directory, which was listed only once.
    EXPECT_EQ(lookup.listedCount(), 1u);
}

TEST(DirectoryNameLookup, FindsNothingWhereNoDirectoryCanBeListed) {
    TempDir root;
    const std::string file = root.writeFile("f.c", "");
    DirectoryNameLookup lookup;
    // A regular file cannot be listed, so no name is found in it.
    EXPECT_EQ(lookup.find(file, "x"), std::nullopt);
    EXPECT_EQ(lookup.find(root.path() + "/missing", "x"), std::nullopt);
}

}  // namespace
