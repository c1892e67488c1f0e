/*
 * Tests QL_TranslatedFile, which opens a source file for reading in the internal encoding. Default
 * and EUC open the path directly, while other encodings are converted into a temporary file in a
 * given directory, which is removed on close or destruction. Each fixture gets a source directory
 * and an empty temporary directory, so counting the latter's entries shows whether a translation
 * was left behind. The failure tests pin down which exception each case throws, its text and exit
 * code, and that no temporary file survives a throw.
 */
#include "app/QL_TranslatedFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/QL_TranslateException.h"
#include "support/TempDir.h"

namespace {

// Counts only the direct entries, so zero means no temporary translation is left.
std::size_t entryCount(const std::string& directory) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(directory)) {
        ++count;
    }
    return count;
}

// getChar returns -1 at the end, so the loop collects every byte, NUL included.
std::string readAll(platform::InputFile& file) {
    std::string text;
    for (int c = file.getChar(); c != -1; c = file.getChar()) {
        text += static_cast<char>(c);
    }
    return text;
}

// A source directory and an empty directory for the temporary files.
class QL_TranslatedFileTest : public ::testing::Test {
protected:
    TempDir sources;
    TempDir temporary;
};

}  // namespace

TEST_F(QL_TranslatedFileTest, DefaultAndInternalEncodingsOpenThePathItself) {
    // The CR LF line ends are there to show text mode turning them into LF.
    std::string path = sources.writeFile("a.txt", "x\r\ny\xA4\xA2\r\n");
    for (EncodingCode code : {kEncodingDefault, kEncodingEuc}) {
        QL_TranslatedFile file(QL_Encoding(code), temporary.path());
        platform::InputFile* opened = file.open(path, false);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(file.file(), opened);
        EXPECT_EQ(file.openedName(), path);
        EXPECT_FALSE(file.isTemporary());
        // In text mode each CR LF reads back as LF, while the EUC bytes pass unchanged.
        EXPECT_EQ(readAll(*opened), "x\ny\xA4\xA2\n");
        EXPECT_EQ(entryCount(temporary.path()), 0u);
        file.close();
        EXPECT_EQ(file.file(), nullptr);
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    // Binary mode keeps the CR bytes.
    QL_TranslatedFile binary(QL_Encoding(kEncodingEuc), temporary.path());
    ASSERT_NE(binary.open(path, true), nullptr);
    EXPECT_EQ(readAll(*binary.file()), "x\r\ny\xA4\xA2\r\n");
}

TEST_F(QL_TranslatedFileTest, ShiftJisIsReadFromATemporaryTranslationRemovedOnClose) {
    // 0xB1 is half-width katakana, which comes out as 0x8E 0xB1 in the translation.
    std::string path = sources.writeFile("s.txt", "a\x82\xA0\r\n\xB1\r\nend");
    QL_TranslatedFile file(QL_Encoding(kEncodingSjis), temporary.path());
    platform::InputFile* opened = file.open(path, false);
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(file.isTemporary());
    std::string name = file.openedName();
    EXPECT_EQ(std::filesystem::path(name).parent_path(), std::filesystem::path(temporary.path()));
    // The temporary name starts with kel, and the file may be read and written only by its owner.
    EXPECT_EQ(std::filesystem::path(name).filename().string().rfind("kel", 0), 0u);
    EXPECT_EQ(entryCount(temporary.path()), 1u);
    EXPECT_EQ(std::filesystem::status(name).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(readAll(*opened), "a\xA4\xA2\n\x8E\xB1\nend");
    file.close();
    EXPECT_EQ(entryCount(temporary.path()), 0u);
    // Closing clears the recorded name as well as deleting the file.
    EXPECT_EQ(file.openedName(), "");
}

TEST_F(QL_TranslatedFileTest, DestructionRemovesTheTranslation) {
    std::string path = sources.writeFile("s.txt", "\x82\xA0\n");
    {
        QL_TranslatedFile file(QL_Encoding(kEncodingSjis), temporary.path());
        ASSERT_NE(file.open(path, false), nullptr);
        EXPECT_EQ(entryCount(temporary.path()), 1u);
    }
    // Leaving the scope without calling close still removes the translation.
    EXPECT_EQ(entryCount(temporary.path()), 0u);
}

TEST_F(QL_TranslatedFileTest, JisIsTranslatedToo) {
    // ESC $ B switches to the two-byte set and ESC ( J switches back; 0x30 0x21 becomes EUC 0xB0
    // 0xA1, each byte with its high bit set.
    std::string path = sources.writeFile("j.txt", "\x1B$B0!\x1B(J\n");
    QL_TranslatedFile file(QL_Encoding(kEncodingNewJis), temporary.path());
    ASSERT_NE(file.open(path, false), nullptr);
    EXPECT_EQ(readAll(*file.file()), "\xB0\xA1\n");
}

TEST_F(QL_TranslatedFileTest, MissingFileOrDirectoryGivesNullAndNoTemporaryFile) {
    for (EncodingCode code : {kEncodingDefault, kEncodingEuc, kEncodingSjis}) {
        QL_TranslatedFile file(QL_Encoding(code), temporary.path());
        EXPECT_EQ(file.open(sources.path() + "/missing.txt", false), nullptr) << code;
        // A directory path fails like a missing file, returning null rather than throwing.
        EXPECT_EQ(file.open(sources.path(), false), nullptr) << code;
        EXPECT_EQ(file.file(), nullptr);
        EXPECT_FALSE(file.isTemporary());
        EXPECT_EQ(entryCount(temporary.path()), 0u);
    }
}

TEST_F(QL_TranslatedFileTest, NoValidEncodingThrows) {
    std::string path = sources.writeFile("a.txt", "x\n");
    QL_TranslatedFile file(QL_Encoding(kEncodingNone), temporary.path());
    try {
        file.open(path, false);
        FAIL() << "no exception";
    } catch (const QL_InvalidEncodingException& error) {
        // The exception reports no exit code of its own, yet exitCode still gives 10.
        EXPECT_STREQ(error.what(), "InvalidEncoding");
        EXPECT_FALSE(error.hasExitCode());
        EXPECT_EQ(error.exitCode(), 10);
    }
    // After the throw, no file is held open.
    EXPECT_EQ(file.file(), nullptr);
}

TEST_F(QL_TranslatedFileTest, EncodingWithoutConverterThrowsAndLeavesNoTemporaryFile) {
    std::string path = sources.writeFile("a.txt", "x\n");
    QL_TranslatedFile file(QL_Encoding(kEncodingUtf16), temporary.path());
    // UTF-16 has no conversion here, so open throws before any temporary file is created.
    EXPECT_THROW(file.open(path, false), QL_InvalidEncodingException);
    EXPECT_EQ(entryCount(temporary.path()), 0u);
}

TEST_F(QL_TranslatedFileTest, UnusableTemporaryDirectoryThrowsWithTheFileName) {
    std::string path = sources.writeFile("a.txt", "x\n");
    std::string missing = temporary.path() + "/missing";
    QL_TranslatedFile file(QL_Encoding(kEncodingSjis), missing);
    try {
        file.open(path, false);
        FAIL() << "no exception";
    } catch (const QL_TranslateFileOpenException& error) {
        std::string text = error.what();
        // The message names the temporary file that could not be created inside the missing
        // directory, not the source.
        const std::string head = "Cannot open file: '" + missing + "/kel";
        EXPECT_EQ(text.rfind(head, 0), 0u) << text;
        EXPECT_EQ(text.substr(text.size() - 2), "'.");
        // fileName returns exactly the path quoted in the message.
        EXPECT_EQ(text, "Cannot open file: '" + error.fileName() + "'.");
        EXPECT_EQ(error.exitCode(), 10);
    }
}

TEST_F(QL_TranslatedFileTest, ReadErrorThrowsAndLeavesNoTemporaryFile) {
    // Reading the first page of the process's own memory fails with EIO.
    if (!std::filesystem::exists("/proc/self/mem")) {
        GTEST_SKIP() << "no /proc/self/mem";
    }
    QL_TranslatedFile file(QL_Encoding(kEncodingSjis), temporary.path());
    try {
        file.open("/proc/self/mem", false);
        FAIL() << "no exception";
    } catch (const QL_TranslateException& error) {
        // A failed read names the source path in the message.
        EXPECT_STREQ(error.what(), "Cannot read file: '/proc/self/mem'.");
    }
    EXPECT_EQ(file.file(), nullptr);
    // No translation remains after the read error.
    EXPECT_EQ(entryCount(temporary.path()), 0u);
}

TEST(QL_TranslateExceptionTest, TextsAndExitCodes) {
    QL_TranslateFileOpenException first("/tmp/a");
    QL_TranslateFileOpenException second("/tmp/b");
    // Each exception keeps its own text.
    EXPECT_STREQ(first.what(), "Cannot open file: '/tmp/a'.");
    EXPECT_STREQ(second.what(), "Cannot open file: '/tmp/b'.");
    QL_TranslateException general("message");
    EXPECT_STREQ(general.what(), "message");
    EXPECT_FALSE(general.hasExitCode());
    // QL_TranslateFileOpenException is usable as a C_ConfigurationException, with exit code 10.
    const C_ConfigurationException& asConfiguration = first;
    EXPECT_EQ(asConfiguration.exitCode(), 10);
}
