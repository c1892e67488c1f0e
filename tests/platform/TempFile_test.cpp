/*
 * Tests the platform temporary-file functions against a fresh TempDir. uniqueFileName should give
 * distinct, unused names under the directory and create nothing. No name or file should come out
 * where no file can be made. A created TempFile should have mode 0600, take writes, and be removed
 * when the object goes. A write the system refuses should show up only in what close returns.
 */
#include "platform/TempFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "support/TempDir.h"

namespace {

// Counts the entries of a directory, so a test can show that nothing was left behind in it.
std::size_t entryCount(const std::string& directory) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) {
        ++count;
    }
    return count;
}

}  // namespace

TEST(TempFileTest, UniqueNamesAreFreshAndCreateNothing) {
    TempDir directory;
    std::set<std::string> names;
    for (int i = 0; i < 50; ++i) {
        std::optional<std::string> name = platform::uniqueFileName(directory.path(), "kel42");
        ASSERT_TRUE(name);
        // rfind with position 0 only matches at the start, so comparing with 0 tests that the name
        // begins with the directory and the prefix.
        EXPECT_EQ(name->rfind(directory.path() + "/kel42", 0), 0u) << *name;
        EXPECT_FALSE(std::filesystem::exists(*name));
        names.insert(*name);
    }
    EXPECT_EQ(names.size(), 50u);
    EXPECT_EQ(entryCount(directory.path()), 0u);
    // A directory given with a trailing slash must not produce a doubled separator in the name.
    EXPECT_EQ(platform::uniqueFileName(directory.path() + "/", "p")->find("//"), std::string::npos);
}

TEST(TempFileTest, NoNameWhereNoFileCanBeMade) {
    TempDir directory;
    std::string file = directory.writeFile("plain", "x");
    // A plain file in place of a directory yields no name, just as a missing directory does.
    EXPECT_FALSE(platform::uniqueFileName(file, "kel"));
    EXPECT_FALSE(platform::uniqueFileName(directory.path() + "/missing", "kel"));
    EXPECT_FALSE(platform::TempFile::create(directory.path() + "/missing", "kel"));
    std::string tried;
    // The third argument receives the path that was tried, even when creation fails.
    EXPECT_FALSE(platform::TempFile::create(directory.path() + "/missing", "kel", &tried));
    EXPECT_EQ(tried.rfind(directory.path() + "/missing/kel", 0), 0u) << tried;
}

TEST(TempFileTest, CreatesPrivateFileWritesItAndRemovesItWhenDestroyed) {
    TempDir directory;
    std::string path;
    {
        auto file = platform::TempFile::create(directory.path(), "kel7");
        ASSERT_TRUE(file);
        path = file->path();
        struct stat status {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        // Masking with 0777 keeps only the permission bits, so the expected 0600 means read and
        // write for the owner alone.
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        std::string large(200000, 'z');
        EXPECT_TRUE(file->write("ab", 2));
        EXPECT_TRUE(file->put('c'));
        EXPECT_TRUE(file->write(large.data(), large.size()));
        EXPECT_TRUE(file->close());
        // A second close after a successful one still reports success here, but once a write has
        // failed after close, close reports failure.
        EXPECT_TRUE(file->close());
        EXPECT_EQ(readWholeFile(path), "abc" + large);
    }
    // Leaving the block destroys the TempFile, and the destructor is expected to have deleted the
    // file.
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(entryCount(directory.path()), 0u);
}

TEST(TempFileTest, FailedWriteIsReportedByClose) {
    TempDir directory;
    auto file = platform::TempFile::create(directory.path(), "kel");
    ASSERT_TRUE(file);
    // A file-size limit makes the system refuse the writes (EFBIG).
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 1000;
    // SIGXFSZ is ignored so that going past the limit makes write fail with EFBIG instead of
    // ending the test process.
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string block(100000, 'x');
    // The result of write is not checked, because the test is about the failure reaching close.
    file->write(block.data(), block.size());
    bool closed = file->close();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(closed);
    // After one failed close, every later close and write keeps failing.
    EXPECT_FALSE(file->close());
    EXPECT_FALSE(file->write("x", 1));
}

TEST(TempFileTest, WritesAfterCloseFail) {
    TempDir directory;
    auto file = platform::TempFile::create(directory.path(), "kel");
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->close());
    EXPECT_FALSE(file->write("x", 1));
    EXPECT_FALSE(file->close());
}

TEST(TempFileTest, RemoveFileTellsWhetherItRemoved) {
    TempDir directory;
    std::string path = directory.writeFile("f", "x");
    EXPECT_TRUE(platform::removeFile(path));
    // The file is already gone, so the second removal reports false.
    EXPECT_FALSE(platform::removeFile(path));
}
