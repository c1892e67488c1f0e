/*
 * Checks platform::InputFile, a reader that fills a buffer block by block. In text mode each CR LF
 * pair becomes one LF, even across a block edge, while binary mode returns the bytes as they are.
 * getChar gives -1 at the end, ungetChar can put a byte back in front of a freshly refilled
 * window, and a closed file reads nothing.
 */
#include "platform/InputFile.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TempDir.h"

namespace {

// Reads chunk by chunk and takes the first short read as the end of the file.
std::string readAll(platform::InputFile& file, std::size_t chunk) {
    std::string contents;
    std::string block(chunk, '\0');
    for (;;) {
        std::size_t count = file.read(block.data(), chunk);
        contents.append(block, 0, count);
        if (count < chunk) {
            return contents;
        }
    }
}

std::string readByBytes(platform::InputFile& file) {
    std::string contents;
    for (int c = file.getChar(); c != -1; c = file.getChar()) {
        contents += static_cast<char>(c);
    }
    return contents;
}

}  // namespace

TEST(InputFileTest, TextModeJoinsCarriageReturnLineFeedOnly) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // Only a CR directly followed by LF is joined. A lone CR, the first CR of CR CR LF, a final CR
    // and LF CR stay as they are, and NUL and 0xFF pass through.
    const Case cases[] = {
        {"a\r\nb\r\n", "a\nb\n"}, {"a\rb", "a\rb"},
        {"a\r\r\nb", "a\r\nb"},   {"\r", "\r"},
        {"x\r", "x\r"},           {"\r\n\r\n", "\n\n"},
        {"\n\r", "\n\r"},         {std::string("\0\r\n\xFF", 4), std::string("\0\n\xFF", 3)},
    };
    TempDir directory;
    for (const Case& c : cases) {
        std::string path = directory.writeFile("f.txt", c.bytes);
        auto text = platform::InputFile::open(path, false);
        ASSERT_TRUE(text);
        EXPECT_EQ(readAll(*text, 7), c.text) << "bytes: " << c.bytes;
        EXPECT_TRUE(text->atEnd());
        EXPECT_FALSE(text->hasError());
        auto binary = platform::InputFile::open(path, true);
        ASSERT_TRUE(binary);
        EXPECT_EQ(readByBytes(*binary), c.bytes);
    }
}

TEST(InputFileTest, PairAcrossTheBlockEdgeBecomesOneLineFeed) {
    TempDir directory;
    // The CR is the last byte of the first block, the LF the first of the next;
    // a lone CR ends the second block.
    std::string bytes(platform::InputFile::kBlockSize - 1, 'a');
    bytes += "\r\nb";
    bytes += std::string(
        platform::InputFile::kBlockSize - bytes.size() % platform::InputFile::kBlockSize - 1, 'c');
    bytes += "\rd";
    std::string expected(platform::InputFile::kBlockSize - 1, 'a');
    expected += "\nb";
    // Only the CR at index B-1 is dropped. Everything from index B+2 on (the 'c's, the lone CR and
    // 'd') follows "\nb" unchanged.
    expected += bytes.substr(platform::InputFile::kBlockSize + 2);
    auto file = platform::InputFile::open(directory.writeFile("f.txt", bytes), false);
    ASSERT_TRUE(file);
    EXPECT_EQ(readByBytes(*file), expected);
}

TEST(InputFileTest, DirectoriesAndMissingFilesDoNotOpen) {
    TempDir directory;
    EXPECT_FALSE(platform::InputFile::open(directory.path(), false));
    EXPECT_FALSE(platform::InputFile::open(directory.path() + "/missing", true));
}

TEST(InputFileTest, StepsBackOverBytesAcrossARefill) {
    TempDir directory;
    std::string bytes(platform::InputFile::kBlockSize + 10, 'x');
    bytes[platform::InputFile::kBlockSize - 1] = 'L';
    auto file = platform::InputFile::open(directory.writeFile("f.bin", bytes), true);
    ASSERT_TRUE(file);
    // Reading B bytes empties the first window, so the following fillBuffer loads the remaining
    // 10.
    for (std::size_t i = 0; i < platform::InputFile::kBlockSize; ++i) {
        file->getChar();
    }
    ASSERT_TRUE(file->fillBuffer());
    // The last byte of the first block lies right in front of the new window.
    ASSERT_GE(file->bufferBegin() - file->putBackBegin(), 1);
    EXPECT_EQ(file->bufferBegin()[-1], 'L');
    EXPECT_TRUE(file->ungetChar('Q'));
    EXPECT_EQ(file->getChar(), 'Q');
}

TEST(InputFileTest, UngetAtTheEndClearsTheEndIndicator) {
    TempDir directory;
    auto file = platform::InputFile::open(directory.writeFile("f.txt", "ab"), true);
    ASSERT_TRUE(file);
    EXPECT_EQ(readByBytes(*file), "ab");
    EXPECT_TRUE(file->atEnd());
    // -1 cannot be put back. A real byte can, and it clears the end state until it is read again.
    EXPECT_FALSE(file->ungetChar(-1));
    EXPECT_TRUE(file->ungetChar('b'));
    EXPECT_FALSE(file->atEnd());
    EXPECT_EQ(file->getChar(), 'b');
    EXPECT_EQ(file->getChar(), -1);
}

TEST(InputFileTest, ReadsNothingOnceClosed) {
    TempDir directory;
    auto file = platform::InputFile::open(directory.writeFile("f.txt", "abc"), true);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->close());
    EXPECT_TRUE(file->close());
    EXPECT_EQ(file->getChar(), -1);
}
