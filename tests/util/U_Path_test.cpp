/*
 * Tests U_Path, a set of static helpers for path text and for questions to the file system. The
 * text helpers treat only '/' as a separator and a leading letter-colon as a drive, checked
 * through tables of inputs and expected results. A backslash stays an ordinary byte unless
 * toSlashes converts it. The U_PathFiles fixture builds a TempDir per test for existence checks,
 * directory-list lookup and canonicalPath. The working-directory tests compare with
 * std::filesystem, including a child process whose directory has been removed.
 */
#include "util/U_Path.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace {

struct PredicateCase {
    std::string path;
    bool expected;
};

struct TextCase {
    std::string path;
    std::string expected;
};

// Two inputs and the expected text of a two-argument helper.
struct PairCase {
    std::string a;
    std::string b;
    std::string expected;
};

TEST(U_Path, AbsoluteAndRootFollowSlashAndDrive) {
    // Text with a colon as its second byte counts as absolute, even "a:" and "C:x"; a leading
    // backslash does not.
    const PredicateCase absoluteCases[] = {
        {"/", true},  {"/a", true}, {"C:", true}, {"C:x", true},
        {"a:", true}, {"a", false}, {"", false},  {"\\a", false},
    };
    for (const PredicateCase& c : absoluteCases) {
        EXPECT_EQ(U_Path::isAbsolute(c.path), c.expected) << "isAbsolute '" << c.path << "'";
    }
    // "/" is a root, and so are the three-byte drive texts "C:/" and "C:x". "C:" alone and "//"
    // are not.
    const PredicateCase rootCases[] = {
        {"/", true},   {"C:/", true}, {"C:x", true}, {"C:", false},
        {"//", false}, {"", false},   {"/a", false}, {"abc", false},
    };
    for (const PredicateCase& c : rootCases) {
        EXPECT_EQ(U_Path::isRoot(c.path), c.expected) << "isRoot '" << c.path << "'";
    }
}

TEST(U_Path, DirectoryShapes) {
    EXPECT_TRUE(U_Path::hasDirectory("a/b"));
    EXPECT_FALSE(U_Path::hasDirectory("a\\b"));
    EXPECT_FALSE(U_Path::hasDirectory(""));
    // A path ends as a directory after a trailing slash or a final "." or "..". "a.." counts
    // because it ends in "..", while ".a" does not.
    const PredicateCase cases[] = {
        {"a/", true},  {".", true}, {"a/.", true}, {"..", true},  {"a/..", true},
        {"a..", true}, {"", false}, {"a", false},  {".a", false}, {"./a", false},
    };
    for (const PredicateCase& c : cases) {
        EXPECT_EQ(U_Path::endsAsDirectory(c.path), c.expected) << "'" << c.path << "'";
    }
}

TEST(U_Path, DirNameKeepsRootsAndDrives) {
    // dirName never returns empty: a name without a slash gives ".". One trailing slash is dropped
    // before the cut, so "a/" gives "." but "a//" gives "a". A drive keeps its root slash, so "C:"
    // gives "C:/", while "C:a" has no slash and gives ".".
    const TextCase cases[] = {
        {"", "."},       {"a", "."},      {"a/", "."},        {"/", "/"},   {"/a", "/"},
        {"/a/b/", "/a"}, {"a/b", "a"},    {"a//", "a"},       {"//", "/"},  {"C:", "C:/"},
        {"C:/", "C:/"},  {"C:/a", "C:/"}, {"C:/a/b", "C:/a"}, {"C:a", "."},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(U_Path::dirName(c.path), c.expected) << "dirName '" << c.path << "'";
    }
}

TEST(U_Path, BaseNameDropsOneTrailingSlash) {
    // Only one trailing slash is removed, so "a//" and "/" leave an empty base. "C:/" keeps the
    // drive as its base.
    const TextCase cases[] = {
        {"/a/b", "b"}, {"/a/b/", "b"}, {"/", ""},  {"a//", ""},    {"C:/", "C:"},
        {"C:/a", "a"}, {"", ""},       {"a", "a"}, {"C:a", "C:a"}, {"a\\b", "a\\b"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(U_Path::baseName(c.path), c.expected) << "baseName '" << c.path << "'";
    }
}

TEST(U_Path, ExtensionsOnlyAfterTheLastSlash) {
    // extensionPosition is the index of the last dot in the last component, or npos when there is
    // none. A leading dot makes the whole name an extension, so ".profile" strips to empty.
    const struct {
        std::string path;
        std::string extension;
        std::string stripped;
        std::string::size_type position;
    } cases[] = {
        {"a.b.c", "c", "a.b", 3},
        {".profile", "profile", "", 0},
        {"a.", "", "a", 1},
        {"a.b/c", "", "a.b/c", std::string::npos},
        {"a", "", "a", std::string::npos},
        {"dir.d/x.y", "y", "dir.d/x", 7},
        {"C:x.Y", "Y", "C:x", 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(U_Path::extension(c.path), c.extension) << "'" << c.path << "'";
        EXPECT_EQ(U_Path::stripExtension(c.path), c.stripped) << "'" << c.path << "'";
        EXPECT_EQ(U_Path::extensionPosition(c.path), c.position) << "'" << c.path << "'";
    }
    // stem is the base name minus only its final extension, so "y.tar.gz" keeps "y.tar".
    const TextCase stems[] = {
        {"/x/y.tar.gz", "y.tar"},
        {"zec.exe", "zec"},
        {"C:/bin/zec", "zec"},
        {"/x/.rc", ""},
    };
    for (const TextCase& c : stems) {
        EXPECT_EQ(U_Path::stem(c.path), c.expected) << "stem '" << c.path << "'";
    }
}

TEST(U_Path, AddExtensionJoinAndAbsolute) {
    // Exactly one dot joins the two, whether the extension brings it or the name ends with it. An
    // empty extension changes nothing, but an empty name still gets ".c".
    const PairCase extensions[] = {
        {"a", "c", "a.c"}, {"a", ".c", "a.c"}, {"a.", "c", "a.c"},
        {"a", "", "a"},    {"", "c", ".c"},    {"", "", ""},
    };
    for (const PairCase& c : extensions) {
        EXPECT_EQ(U_Path::addExtension(c.a, c.b), c.expected) << c.a << " + " << c.b;
    }
    // join drops a leading "." or "./" directory and adds a slash only when the directory lacks
    // one. It leaves the double slash in "d//n" as written.
    const PairCase joins[] = {
        {"d", "", "d"},     {"", "n", "n"},      {".", "n", "n"},   {"./", "n", "n"},
        {"d/", "n", "d/n"}, {"d", "/n", "d//n"}, {"d", "n", "d/n"}, {"", "", ""},
    };
    for (const PairCase& c : joins) {
        EXPECT_EQ(U_Path::join(c.a, c.b), c.expected) << "join " << c.a << " , " << c.b;
    }
    // A name that isAbsolute accepts, drive form included, is kept as it is; any other name is
    // joined to the directory.
    const PairCase absolutes[] = {
        {"d", "/n", "/n"},
        {"d", "C:n", "C:n"},
        {"d", "n", "d/n"},
        {"", "n", "n"},
    };
    for (const PairCase& c : absolutes) {
        EXPECT_EQ(U_Path::absolute(c.a, c.b), c.expected) << "absolute " << c.a << " , " << c.b;
    }
}

TEST(U_Path, SeparatorConversionAndCaseInsensitiveTests) {
    EXPECT_EQ(U_Path::toSlashes("C:\\a\\b/c"), "C:/a/b/c");
    EXPECT_EQ(U_Path::toBackslashes("C:/a/b"), "C:\\a\\b");
    // Only ASCII letters fold. Each unequal pair here differs by the same bit as a case pair ('['
    // and '{', '@' and '`', the two high bytes), yet must not compare equal.
    const struct {
        std::string a;
        std::string b;
        bool equal;
    } names[] = {
        {"A/B.C", "a/b.c", true},
        {"a", "a ", false},
        {"", "", true},
        {"\xC4", "\xE4", false},
        {"C:/Src", "c:/sRC", true},
        {"[", "{", false},
        // Longer than one eight-byte word: the tail is compared too.
        {"/Work/Src/Main.C", "/work/src/main.c", true},
        {"/work/src/main.c@", "/work/src/main.c`", false},
        {"/work/src/Main.\xC4", "/work/src/main.\xE4", false},
    };
    for (const auto& c : names) {
        EXPECT_EQ(U_Path::equalNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(U_Path::sameName(c.a, c.b), c.equal) << c.a << " / " << c.b;
    }
    // The prefix comes first: the empty prefix matches anything, and a prefix longer than the text
    // never matches.
    EXPECT_TRUE(U_Path::isPrefixNoCase("-VER", "-version"));
    EXPECT_FALSE(U_Path::isPrefixNoCase("abc", "ab"));
    EXPECT_TRUE(U_Path::isPrefixNoCase("", "x"));
    EXPECT_TRUE(U_Path::isPrefixNoCase("C:/SRC", "c:/src/a.c"));
    EXPECT_FALSE(U_Path::isPrefixNoCase("c:/srd", "c:/src/a.c"));
}

// Each test gets its own TempDir. root can use temp because members are initialised in declaration
// order.
class U_PathFiles : public testing::Test {
protected:
    TempDir temp;
    std::string root = temp.path();
};

TEST_F(U_PathFiles, FileSystemQuestions) {
    std::string file = temp.writeFile("sub/file.c", "int x;\n");
    std::string directory = root + "/sub";
    // A trailing slash on a directory still answers as that directory, and the empty path answers
    // false to every question.
    const struct {
        std::string path;
        bool exists, readable, isDirectory, isRegular;
    } cases[] = {
        {file, true, true, false, true},
        {directory, true, true, true, false},
        {directory + "/", true, true, true, false},
        {root + "/missing", false, false, false, false},
        {"", false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(U_Path::exists(c.path), c.exists) << c.path;
        EXPECT_EQ(U_Path::isReadable(c.path), c.readable) << c.path;
        EXPECT_EQ(U_Path::isDirectory(c.path), c.isDirectory) << c.path;
        EXPECT_EQ(U_Path::isRegularFile(c.path), c.isRegular) << c.path;
    }
}

TEST_F(U_PathFiles, FindInDirectoryListTakesTheFirstReadableRegularFile) {
    std::string a = temp.makeDirectory("a");
    temp.makeDirectory("a/f");  // a directory of that name does not count
    std::string b = temp.writeFile("b/f", "b");
    std::string c = temp.writeFile("c/f", "c");
    std::string cDirectory = root + "/c";
    // Entries are separated by ';', and the first entry that holds name as a readable regular file
    // wins. So the directory a/f is passed over for b/f, and a trailing slash on an entry is kept
    // in the result.
    const struct {
        std::string list;
        std::string name;
        std::string expected;
    } cases[] = {
        {a + ";" + root + "/b;" + cDirectory, "f", b},
        {a + ";" + cDirectory + "/", "f", cDirectory + "/f"},
        {"", "f", ""},
        {a + ";" + root + "/b", "g", ""},
        // An empty entry before a ';' tries the name itself...
        {root + "/missing;;" + a, c, c},
        // ...but the empty text after a final ';' is not tried.
        {root + "/missing;", c, ""},
        {";", c, c},
    };
    for (const auto& t : cases) {
        EXPECT_EQ(U_Path::findInDirectoryList(t.list, t.name), t.expected)
            << "list '" << t.list << "' name '" << t.name << "'";
    }
}

// The current directory written relative to the file-system root by text
// alone, so that a relative spelling of an absolute path can be made.
std::string relativeFromWorkingDirectory(const std::string& absolutePath) {
    // One "../" per slash in the working directory climbs to the root. For example, a working
    // directory "/p/q" gives "../../", and "/t/x" becomes "../../t/x".
    std::string cwd = U_Path::currentDirectory();
    std::string up;
    for (char c : cwd) {
        if (c == '/') {
            up += "../";
        }
    }
    // substr(1) drops the path's leading slash so the climb and the path meet at a single
    // separator.
    return up + absolutePath.substr(1);
}

TEST_F(U_PathFiles, CanonicalPathResolvesTheTextAgainstExistingDirectories) {
    temp.writeFile("sub/file.c", "");
    temp.makeDirectory("sub/x");
    std::string longDirectory;
    // Thirty components make the file path longer than 260 bytes, as the ASSERT checks, so long
    // paths go through canonicalPath too.
    for (int i = 0; i < 30; ++i) {
        longDirectory += "/component" + std::to_string(i);
    }
    temp.writeFile(longDirectory.substr(1) + "/deep.c", "");
    std::string longFile = root + longDirectory + "/deep.c";
    ASSERT_GT(longFile.size(), 260u);

    // Existing directories are resolved, '.' and '..' are folded and doubled slashes are
    // collapsed. A missing final name is appended to its resolved directory. Text whose directory
    // does not exist comes back as given.
    const TextCase cases[] = {
        {root + "/sub", root + "/sub"},
        {root + "/sub/", root + "/sub"},
        {root + "/sub/x/..", root + "/sub"},
        {root + "/sub/./x/../file.c", root + "/sub/file.c"},
        {root + "//sub//file.c", root + "/sub/file.c"},
        {root + "/sub/new.c", root + "/sub/new.c"},
        {relativeFromWorkingDirectory(root + "/sub/file.c"), root + "/sub/file.c"},
        {root + longDirectory + "/./../component29/deep.c", longFile},
        {root + longDirectory + "//new.c", root + longDirectory + "/new.c"},
        // A backslash is an ordinary byte here: callers convert at the entry.
        {root + "/sub\\file.c", root + "/sub\\file.c"},
        // Nothing to anchor the text to: it comes back unchanged.
        {root + "/missing/new.c", root + "/missing/new.c"},
        {"nowhere-xyz/also-none/none.c", "nowhere-xyz/also-none/none.c"},
        {"C:/src/a.c", "C:/src/a.c"},
        {"C:", "C:"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(U_Path::canonicalPath(c.path), c.expected) << "path '" << c.path << "'";
    }
}

TEST(U_PathWorkingDirectory, IsTheProcessWorkingDirectory) {
    EXPECT_EQ(U_Path::currentDirectory(), std::filesystem::current_path().string());
}

TEST(U_PathWorkingDirectory, RemovedWorkingDirectoryReadsAsDot) {
    TempDir temp;
    std::string doomed = temp.makeDirectory("doomed");
    // EXPECT_EXIT runs the block in a child process, so changing and deleting the working
    // directory there leaves this process untouched. Success is reported by exit code 0.
    EXPECT_EXIT(
        {
            std::filesystem::current_path(doomed);
            std::filesystem::remove(doomed);
            bool ok = U_Path::currentDirectory() == "." &&
                      U_Path::canonicalPath("rel.c") == "rel.c" &&
                      U_Path::canonicalPath("/no/such/dir/x.c") == "/no/such/dir/x.c";
            std::exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
