/*
 * Checks filePathKey, which turns path bytes into a key with one character per byte and each
 * backslash made a slash, and filePathBytes, which turns a key back into bytes. It also checks
 * that the primary input file's key is its path in on-disk case.
 */
#include "driver/FilePathKey.h"

#include <gtest/gtest.h>

#include <string>

#include "driver/PrimaryInputFile.h"
#include "support/TempDir.h"

namespace {

// Bytes above ASCII stay one character each, so the key size equals the byte count. Keys compare
// by byte value: 'Z' sorts before 'b', and 0xE9 after 'z'.
TEST(FilePathKey, KeepsEveryByteAndTurnsBackslashes) {
    const std::string bytes = "C:\\src/caf\xC3\xA9/x\xFF\x8C.c";
    const QString key = filePathKey(bytes.c_str());
    EXPECT_EQ(key.size(), static_cast<qsizetype>(bytes.size()));
    EXPECT_EQ(filePathBytes(key).toStdString(), "C:/src/caf\xC3\xA9/x\xFF\x8C.c");
    EXPECT_TRUE(filePathKey(nullptr).isEmpty());
    // Keys order as the bytes do.
    EXPECT_LT(filePathKey("/a/Z.c"), filePathKey("/a/b.c"));
    EXPECT_LT(filePathKey("/a/z.c"), filePathKey("/a/\xE9.c"));
}

// Both start empty. Once a path in other casing is assigned, the key maps back to the file's true
// casing.
TEST(PrimaryInputFile, KeyIsTheTrueCaseKeyOfThePath) {
    EXPECT_TRUE(primaryInputFile().empty());
    EXPECT_TRUE(primaryInputFileKey().isEmpty());

    TempDir root;
    root.writeFile("Src/Main.c", "");
    primaryInputFile() = root.path() + "/src/MAIN.c";
    EXPECT_EQ(filePathBytes(primaryInputFileKey()).toStdString(), root.path() + "/Src/Main.c");
}

}  // namespace
