/*
 * Checks platform::StdioFile, a wrapper over a C stream. Text reads turn CR LF into LF whatever
 * the piece size, while binary reads and writes keep bytes unchanged. Opening a directory fails
 * with ENOENT like a missing file. A stream-level read error shows in hasError, errorNumber and a
 * failed close.
 */
#include "platform/StdioFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "support/TempDir.h"

namespace {

using platform::StdioFile;

// The whole file read in pieces of the given size.
std::string readInPieces(StdioFile& file, std::size_t pieceSize) {
    // Ends only at a read that returns 0, so a short read in the middle does not cut the text off.
    std::string text;
    std::string piece(pieceSize, '\0');
    for (;;) {
        std::size_t count = file.read(reinterpret_cast<unsigned char*>(piece.data()), pieceSize);
        if (count == 0) {
            return text;
        }
        EXPECT_LE(count, pieceSize);
        text.append(piece.data(), count);
    }
}

TEST(StdioFile, TextModeFoldsCrLfAtEveryBufferEdge) {
    TempDir dir;
    const std::string raw = "a\r\nbc\r\r\nd\re\r\n\r\nf\r";
    const std::string folded = "a\nbc\r\nd\re\n\nf\r";
    std::string path = dir.writeFile("text.txt", raw);
    // Every piece size from 1 to one past the file's length is tried, so the folding must not
    // depend on where a read stops.
    for (std::size_t pieceSize = 1; pieceSize <= raw.size() + 1; ++pieceSize) {
        StdioFile file;
        ASSERT_TRUE(file.open(path, StdioFile::Mode::ReadText));
        EXPECT_EQ(readInPieces(file, pieceSize), folded) << "pieces of " << pieceSize;
        EXPECT_TRUE(file.atEnd());
        EXPECT_FALSE(file.hasError());
        EXPECT_TRUE(file.close());
    }
    StdioFile binary;
    ASSERT_TRUE(binary.open(path, StdioFile::Mode::ReadBinary));
    EXPECT_EQ(readInPieces(binary, 4), raw);
}

TEST(StdioFile, DirectoryFailsLikeAMissingFile) {
    TempDir dir;
    StdioFile file;
    EXPECT_FALSE(file.open(dir.path() + "/missing", StdioFile::Mode::ReadText));
    EXPECT_EQ(file.errorNumber(), ENOENT);
    EXPECT_FALSE(file.open(dir.makeDirectory("sub"), StdioFile::Mode::ReadBinary));
    EXPECT_EQ(file.errorNumber(), ENOENT);
    EXPECT_FALSE(file.isOpen());
    unsigned char byte;
    EXPECT_EQ(file.read(&byte, 1), 0u);
}

TEST(StdioFile, WritesBytesUnchanged) {
    TempDir dir;
    std::string path = dir.path() + "/out.txt";
    StdioFile file;
    ASSERT_TRUE(file.open(path, StdioFile::Mode::Write));
    const unsigned char bytes[] = {'a', '\n', '\r', '\n', 0xFF};
    EXPECT_TRUE(file.write(bytes, sizeof bytes));
    EXPECT_TRUE(file.close());
    EXPECT_EQ(readWholeFile(path), "a\n\r\n\xFF");
    // Once closed, a write fails, and closing again still reports success.
    EXPECT_FALSE(file.write(bytes, 1));
    EXPECT_TRUE(file.close());
}

TEST(StdioFile, ReadErrorSetsTheErrorState) {
    // Reading a file opened for writing fails at the stream level.
    TempDir dir;
    std::string path = dir.path() + "/out.txt";
    // Opened write-only with fopen and handed over through attach, so the wrapper's read reaches a
    // stream that cannot read.
    std::FILE* raw = std::fopen(path.c_str(), "wb");
    ASSERT_NE(raw, nullptr);
    StdioFile file;
    ASSERT_TRUE(file.attach(raw));
    unsigned char byte;
    EXPECT_EQ(file.read(&byte, 1), 0u);
    EXPECT_TRUE(file.hasError());
    EXPECT_NE(file.errorNumber(), 0);
    // The error state left by the read makes close report failure.
    EXPECT_FALSE(file.close());
}

}  // namespace
