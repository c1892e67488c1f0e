/*
 * Tests path helpers inside a fixture that moves the process into a fresh temporary directory and
 * restores the previous working directory afterwards. longAbsolutePath resolves a name against the
 * working directory, folding '.', '..' and doubled slashes only when the directory part exists. It
 * also remembers directories once they have been resolved. The file tests and longAbsolutePath
 * convert names into the current encoding before looking at the disk. Temporary file names start
 * with kel plus the process id, and the pure text helpers are checked without any file system
 * state.
 */
#include "app/C_FilePaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/C_CurrentArgs.h"
#include "app/QL_Encoding.h"
#include "support/TempDir.h"

namespace {

// Runs the test in a temporary working directory, which is put back after.
class C_FilePathsTest : public ::testing::Test {
protected:
    // m_saved is taken in the initializer list before the body changes directory. The destructor
    // body runs before root is destroyed, so the process has already left the temporary directory
    // by then.
    C_FilePathsTest() : m_saved(std::filesystem::current_path()) {
        std::filesystem::current_path(root.path());
        // The lexical working directory as the system gives it (no links).
        cwd = std::filesystem::current_path().string();
    }
    ~C_FilePathsTest() override { std::filesystem::current_path(m_saved); }

    TempDir root;
    std::string cwd;

private:
    std::filesystem::path m_saved;
};

}  // namespace

TEST_F(C_FilePathsTest, LongAbsolutePathCases) {
    root.makeDirectory("sub/deeper");
    root.writeFile("sub/file.c", "x");
    struct Case {
        std::string name;
        std::string expected;
    };
    // An existing directory resolves, and a trailing slash is dropped. A file that does not exist
    // still resolves when its directory exists. A name whose directory is missing comes back
    // unchanged, "/" stays "/", and "." gives the working directory.
    const Case cases[] = {
        {"file.c", cwd + "/file.c"},
        {"sub", cwd + "/sub"},
        {"sub/", cwd + "/sub"},
        {"sub/file.c", cwd + "/sub/file.c"},
        {"sub/new.c", cwd + "/sub/new.c"},
        {"./sub//deeper/../file.c", cwd + "/sub/file.c"},
        {"sub/deeper/..", cwd + "/sub"},
        {"missing/x.c", "missing/x.c"},
        {cwd + "/sub/./file.c", cwd + "/sub/file.c"},
        {"/", "/"},
        {".", cwd},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(longAbsolutePath(c.name), c.expected) << c.name;
    }
}

TEST_F(C_FilePathsTest, AbsoluteDirectoriesFoundOnceAreRemembered) {
    root.makeDirectory("kept");
    EXPECT_EQ(longAbsolutePath(cwd + "/kept/./a.c"), cwd + "/kept/a.c");
    // A directory that is missing when first asked for is looked for again.
    EXPECT_EQ(longAbsolutePath(cwd + "/late/./b.c"), cwd + "/late/./b.c");
    root.makeDirectory("late");
    // Creating the directory makes the same name resolve, because a miss is not remembered.
    EXPECT_EQ(longAbsolutePath(cwd + "/late/./b.c"), cwd + "/late/b.c");
    // Found once, a directory keeps its absolute form for the run.
    std::filesystem::remove(cwd + "/kept");
    // kept was resolved earlier, so it still resolves after being removed.
    EXPECT_EQ(longAbsolutePath(cwd + "/kept/./c.c"), cwd + "/kept/c.c");
}

TEST_F(C_FilePathsTest, CurrentDirectoryIsTheWorkingDirectory) {
    EXPECT_EQ(currentDirectory(), cwd);
}

TEST_F(C_FilePathsTest, FileTests) {
    root.writeFile("plain.txt", "x");
    root.makeDirectory("dir");
    struct Case {
        const char* name;
        bool exists;
        bool directory;
        bool regular;
        bool readable;
    };
    // A directory exists but is neither regular nor readable as a file. An empty name fails every
    // test.
    const Case cases[] = {
        {"plain.txt", true, false, true, true},
        {"dir", true, true, false, false},
        {"missing", false, false, false, false},
        {"", false, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileExists(c.name), c.exists) << c.name;
        EXPECT_EQ(isDirectory(c.name), c.directory) << c.name;
        EXPECT_EQ(isRegularFile(c.name), c.regular) << c.name;
        EXPECT_EQ(isReadableFile(c.name), c.readable) << c.name;
    }
}

TEST_F(C_FilePathsTest, FileTestsConvertNamesToTheCurrentEncoding) {
    // On disk in Shift-JIS; asked for in the internal encoding.
    root.writeFile("\x82\xA0.txt", "x");
    setCurrentEncoding(QL_Encoding(kEncodingSjis));
    // Under kEncodingSjis the internal-encoding name is converted into the bytes written on disk
    // before the lookup.
    EXPECT_TRUE(fileExists("\xA4\xA2.txt"));
    EXPECT_TRUE(isReadableFile("\xA4\xA2.txt"));
    EXPECT_EQ(longAbsolutePath("\xA4\xA2.txt"), cwd + "/\xA4\xA2.txt");
    setCurrentEncoding(QL_Encoding(kEncodingEuc));
    // Under kEncodingEuc the same name converts differently, so the file is not found.
    EXPECT_FALSE(fileExists("\xA4\xA2.txt"));
}

TEST_F(C_FilePathsTest, TempFileNamesAreFreshNamesInTheDirectory) {
    const std::string prefix = "kel" + std::to_string(::getpid());
    // The prefix is "kel" followed by the process id in decimal.
    EXPECT_EQ(tempFilePrefix(), prefix);
    U_String name = tempFileName(cwd);
    EXPECT_EQ(name.rfind(cwd + "/" + prefix, 0), 0u) << name;
    // The name is the directory, a slash and the prefix, followed by at least one more character,
    // and no file of that name exists yet.
    EXPECT_GT(name.size(), (cwd + "/" + prefix).size());
    EXPECT_FALSE(std::filesystem::exists(std::string(name)));
    EXPECT_NE(tempFileName(cwd), name);
    // An empty string is returned when the directory is missing or is a regular file.
    EXPECT_EQ(tempFileName(cwd + "/missing"), "");
    EXPECT_EQ(tempFileName(root.writeFile("file", "")), "");
}

TEST(C_FilePathsTextTest, TextOperationsFollowThePathRules) {
    EXPECT_EQ(joinPath(".", "a.c"), "a.c");
    EXPECT_EQ(joinPath("d", "a.c"), "d/a.c");
    EXPECT_EQ(addExtension("x.", "met"), "x.met");
    EXPECT_EQ(addExtension("base", ".jp.euc"), "base.jp.euc");
    EXPECT_EQ(toSlashes("a\\b\\c"), "a/b/c");
    EXPECT_EQ(toBackslashes("a/b"), "a\\b");
    EXPECT_EQ(dirName("/a/b.c"), "/a");
    EXPECT_EQ(baseName("/a/b.c"), "b.c");
    EXPECT_EQ(stem("/a/b.tar.gz"), "b.tar");
    EXPECT_EQ(extension("b.c"), "c");
    EXPECT_EQ(stripExtension("b.c"), "b");
    EXPECT_TRUE(isAbsolutePath("C:/x"));
    EXPECT_TRUE(hasDirectory("a/b"));
    EXPECT_TRUE(isSameName("A/B.C", "a/b.c"));
    EXPECT_TRUE(isPrefixNoCase("/ABC", "/abcd"));
    // These expectations order a shorter name first and compare names of equal length ignoring
    // case, so "abc" is not before "ABC".
    EXPECT_TRUE(isPathBefore("zz", "aaa"));
    EXPECT_TRUE(isPathBefore("ABC", "abd"));
    EXPECT_FALSE(isPathBefore("abc", "ABC"));
}
