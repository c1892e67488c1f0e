/*
 * Checks platform::listDirectoryEntries. A directory gives every entry name, "." and ".."
 * included, with its bytes unchanged even when they are not UTF-8. A regular file or a missing
 * path gives no value.
 */
#include "platform/DirectoryListing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

TEST(DirectoryListing, ListsEveryEntryWithItsBytes) {
    TempDir root;
    root.writeFile("Main.C", "");
    root.writeFile("x\xFF.h", "");
    root.makeDirectory("Sub");
    std::optional<std::vector<std::string>> names = platform::listDirectoryEntries(root.path());
    ASSERT_TRUE(names.has_value());
    // Sorted first because the order of the listing is not part of what is checked.
    std::sort(names->begin(), names->end());
    EXPECT_EQ(*names, (std::vector<std::string>{".", "..", "Main.C", "Sub", "x\xFF.h"}));
}

TEST(DirectoryListing, NothingForWhatCannotBeListed) {
    TempDir root;
    const std::string file = root.writeFile("f.c", "");
    EXPECT_FALSE(platform::listDirectoryEntries(file).has_value());
    EXPECT_FALSE(platform::listDirectoryEntries(root.path() + "/missing").has_value());
}

}  // namespace
