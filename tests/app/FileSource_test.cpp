/*
 * Tests FileSource and FileDestination against real files in a temporary directory. FileSource
 * reads in 64 KiB blocks and turns each CR LF pair into LF. It answers -1 before opening, at the
 * end and after Close, and lets characters be given back with Unget, even across a block edge.
 * FileDestination takes bytes, strings and codes, and its buffered output reaches the file on
 * Close or on destruction. An adopted FILE is closed along with it.
 */
#include "app/FileSource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/FileDestination.h"
#include "support/TempDir.h"

namespace {

std::string readAll(FileSource& source) {
    std::string text;
    for (int c = source.Get(); c >= 0; c = source.Get()) {
        text += static_cast<char>(c);
    }
    return text;
}

TEST(FileSource, ReadsTextModeWithCrLfAsLf) {
    TempDir dir;
    // The CR of the pair after the run of 'x' is the last byte of the
    // source's first 64 KiB block, its LF the first byte of the next.
    std::string edge(64 * 1024 - 10, 'x');
    std::string path = dir.writeFile("in.txt", "a\r\nb\rc\r\r\n" + edge + "\r\nend\r");
    FileSource source;
    ASSERT_TRUE(source.open(U_SharedString(path.c_str())));
    // A lone CR stays, and in "\r\r\n" only the last CR pairs with the LF. A CR at the very end is
    // kept, and the pair split over the block edge still becomes one LF.
    EXPECT_TRUE(readAll(source) == "a\nb\rc\r\n" + edge + "\nend\r");
    EXPECT_EQ(source.Get(), -1);
    source.Close();
}

TEST(FileSource, MissingFileAndDirectoryFailAlike) {
    TempDir dir;
    std::string directory = dir.makeDirectory("sub");
    FileSource source;
    // A missing file and a directory both make open return false and leave the source at its end.
    EXPECT_FALSE(source.open(U_SharedString((dir.path() + "/missing").c_str())));
    EXPECT_EQ(source.Get(), -1);
    EXPECT_FALSE(source.open(U_SharedString(directory.c_str())));
    EXPECT_EQ(source.Get(), -1);
}

TEST(FileSource, AtEndUntilOpenedAndAfterClose) {
    TempDir dir;
    std::string path = dir.writeFile("in.txt", "xy");
    FileSource source;
    EXPECT_EQ(source.Get(), -1);
    ASSERT_TRUE(source.open(U_SharedString(path.c_str())));
    EXPECT_EQ(source.Get(), 'x');
    source.Close();
    // Close ends reading even with bytes left.
    EXPECT_EQ(source.Get(), -1);
}

TEST(FileSource, UngetWorksAcrossTheBufferEdgeAndAtTheEnd) {
    TempDir dir;
    std::string contents(64 * 1024 + 3, 'a');
    contents[64 * 1024 - 1] = 'L';
    contents[64 * 1024] = 'F';
    std::string path = dir.writeFile("in.txt", contents);
    FileSource source;
    ASSERT_TRUE(source.open(U_SharedString(path.c_str())));
    for (int i = 0; i < 64 * 1024 - 1; ++i) {
        ASSERT_EQ(source.Get(), 'a');
    }
    EXPECT_EQ(source.Get(), 'L');
    EXPECT_EQ(source.Get(), 'F');  // read from the next block
    // The two Ungets step back over the block edge, so the first block's last byte is read again.
    source.Unget('F');
    source.Unget('L');
    EXPECT_EQ(source.Get(), 'L');
    EXPECT_EQ(source.Get(), 'F');
    EXPECT_EQ(readAll(source), "aa");
    // At the end a character given back is read again, then the end again.
    source.Unget('a');
    EXPECT_EQ(source.Get(), 'a');
    EXPECT_EQ(source.Get(), -1);
}

TEST(FileSource, GetWithoutAFileAfterUngetReports) {
    FileSource source;
    source.Unget('x');  // clears at-end, but there is no file
    // stderr is captured to check the message Get writes when no file is open.
    testing::internal::CaptureStderr();
    EXPECT_EQ(source.Get(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "FileSource::Get called when pfile is null!\n");
}

TEST(FileDestination, WritesBytesStringsAndCodes) {
    TempDir dir;
    std::string path = dir.path() + "/out.bin";
    FileDestination destination;
    ASSERT_TRUE(destination.open(U_SharedString(path.c_str())));
    destination.PutChar('a');
    destination.put('\n');
    destination.PutString(U_SharedString("str"));
    destination.PutCode(0x3042);
    std::string big(100000, 'z');
    destination.putBytes(reinterpret_cast<const unsigned char*>(big.data()), big.size());
    destination.Close();
    EXPECT_FALSE(destination.writeFailed());
    // The code goes out as four bytes, low byte first, so 0x3042 becomes 42 30 00 00. The length 9
    // keeps the NUL bytes in the expected string.
    EXPECT_TRUE(readWholeFile(path) == std::string("a\nstr\x42\x30\0\0", 9) + big);
    // Writes after the close are dropped.
    destination.PutChar('x');
    EXPECT_EQ(readWholeFile(path).size(), 9u + big.size());
}

TEST(FileDestination, OpenFailsInAMissingDirectory) {
    TempDir dir;
    FileDestination destination;
    EXPECT_FALSE(destination.open(U_SharedString((dir.path() + "/no/such/file").c_str())));
    // After the failed open, PutChar and Close only have to return; nothing is checked.
    destination.PutChar('x');
    destination.Close();
}

TEST(FileDestination, AdoptsAnOpenFile) {
    TempDir dir;
    std::string path = dir.path() + "/adopted.txt";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    FileDestination destination;
    // The cast picks the FILE* overload, and a null file is refused.
    EXPECT_FALSE(destination.open(static_cast<std::FILE*>(nullptr)));
    ASSERT_TRUE(destination.open(file));
    destination.PutString(U_SharedString("kept"));
    destination.Close();  // closes the adopted file as well
    EXPECT_EQ(readWholeFile(path), "kept");
}

TEST(FileDestination, DestructionHandsOnBufferedBytes) {
    TempDir dir;
    std::string path = dir.path() + "/out.txt";
    {
        FileDestination destination;
        ASSERT_TRUE(destination.open(U_SharedString(path.c_str())));
        // There is no Close, so the destructor writes the buffered text to the file.
        destination.PutString(U_SharedString("unclosed"));
    }
    EXPECT_EQ(readWholeFile(path), "unclosed");
}

}  // namespace
