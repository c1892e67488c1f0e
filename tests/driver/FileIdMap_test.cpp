// The file ids by path key, and the remembered lookups by path text.

#include "driver/FileIdMap.h"

#include <gtest/gtest.h>

#include <string>

#include "driver/TrueCasePath.h"
#include "support/TempDir.h"

namespace {

// find takes a key as it stands, while findPath first turns path text into a key. A backslashed
// text therefore reaches the id stored under slashes, and a null text gives no id.
TEST(FileIdMap, FindsIdsByKeyAndByPathText) {
    FileIdMap fileIds = {{"/src/a.c", 1}, {"/src/b.c", 2}, {"../..", 0}};
    EXPECT_EQ(fileIds.find("/src/a.c"), 1);
    EXPECT_EQ(fileIds.find("../.."), 0);
    EXPECT_EQ(fileIds.find("/src/c.c"), std::nullopt);
    // A path text is made a key as everywhere: '\' becomes '/'.
    const std::string backslashed = "\\src\\b.c";
    EXPECT_EQ(fileIds.findPath(backslashed.c_str()), 2);
    EXPECT_EQ(fileIds.findPath("/src/c.c"), std::nullopt);
    EXPECT_EQ(fileIds.findPath(nullptr), std::nullopt);
}

// The same pointer is looked up before and after each set. Getting 3 and then 4 shows that set
// drops whatever findPath remembered for that text, including a remembered miss.
TEST(FileIdMap, SettingAnIdForgetsTheRememberedLookups) {
    FileIdMap fileIds;
    const char* path = "/src/a.c";
    EXPECT_EQ(fileIds.findPath(path), std::nullopt);
    fileIds.set("/src/a.c", 3);
    EXPECT_EQ(fileIds.findPath(path), 3);
    fileIds.set("/src/a.c", 4);
    EXPECT_EQ(fileIds.findPath(path), 4);
    EXPECT_EQ(fileIds.find("/src/a.c"), 4);
}

// Two spellings of one existing file, both passed through trueCasePath, reach the id stored under
// the first. The lookup is repeated so that the remembered answer is checked as well.
TEST(FileIdMap, TrueCasePathsOfOneFileShareTheirId) {
    TempDir root;
    root.writeFile("Src/Main.c", "");
    FileIdMap fileIds;
    fileIds.set(QString::fromLatin1(trueCasePath((root.path() + "/Src/Main.c").c_str())), 7);
    const std::string other = root.path() + "/SRC/main.C";
    EXPECT_EQ(fileIds.findPath(trueCasePath(other.c_str())), 7);
    EXPECT_EQ(fileIds.findPath(trueCasePath(other.c_str())), 7);
}

}  // namespace
