/*
 * Checks the buffered binary reader used for error files: opening at the start or at an offset,
 * looking ahead for the end, little-endian signed 32-bit integers, length-prefixed strings of any
 * bytes, skips, and failures raised as reading exceptions whose text carries errno. The fixture
 * writes the bytes into a temporary directory and keeps the reader alive while a test uses the
 * returned reference. Larger tests put values across 64 KiB read steps, trace the buffer's
 * capacity while reading /dev/zero, and read that endless device only as far as its values go.
 */
#include "messages/R_BinaryFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ErrorFileTestSupport.h"
#include "ErrorFileWriter.h"
#include "messages/R_ReadingException.h"

namespace {

// Each openOn call replaces m_reader, so a reference returned by an earlier call points to a
// destroyed reader.
class R_BinaryFileTest : public testing::Test {
protected:
    // A reader opened on a file holding bytes.
    R_BinaryFile& openOn(const std::string& bytes) {
        m_reader = std::make_unique<R_BinaryFile>(m_dir.writeFile("f.err", bytes));
        EXPECT_TRUE(m_reader->open());
        return *m_reader;
    }

    TempDir m_dir;
    std::unique_ptr<R_BinaryFile> m_reader;
};

// atEnd() called twice consumes nothing, a zero-byte read leaves the target untouched, and bytes
// 01 02 03 04 come back as 0x04030201.
TEST_F(R_BinaryFileTest, AtEndLooksOneByteAheadAndReadsHandItOut) {
    R_BinaryFile& file = openOn(bytesOfHex("2A 01 02 03 04 07"));
    EXPECT_FALSE(file.atEnd());
    EXPECT_FALSE(file.atEnd());
    EXPECT_EQ(file.readByte(), 0x2A);
    std::uint8_t none[1] = {0xEE};
    file.read(none, 0);
    EXPECT_EQ(none[0], 0xEE);
    EXPECT_EQ(file.readInt32(), 0x04030201);
    EXPECT_FALSE(file.atEnd());
    EXPECT_EQ(file.readByte(), 7);
    EXPECT_TRUE(file.atEnd());
}

TEST_F(R_BinaryFileTest, ReadsInt32LittleEndianAndSigned) {
    // FF FF FF FF reads as -1; in 00 00 00 80 the sign bit sits in the last byte, giving
    // INT32_MIN.
    R_BinaryFile& file = openOn(bytesOfHex("FF FF FF FF 00 00 00 80"));
    EXPECT_EQ(file.readInt32(), -1);
    EXPECT_EQ(file.readInt32(), INT32_MIN);
}

// A four-byte read from three bytes throws with errno 0 and still consumes those three bytes, so
// the file is at its end afterwards.
TEST_F(R_BinaryFileTest, ShortReadFailsWithErrnoZeroAndLosesTheBytesLeft) {
    R_BinaryFile& file = openOn(bytesOfHex("01 02 03"));
    EXPECT_FALSE(file.atEnd());
    try {
        file.readInt32();
        FAIL() << "no exception";
    } catch (const R_ReadingReadException& exception) {
        EXPECT_STREQ(exception.what(), "Problems reading binary file. errno (0): Success");
    }
    EXPECT_TRUE(file.atEnd());
}

// Lengths 0 and 70, and strings holding NUL bytes, read back whole.
TEST_F(R_BinaryFileTest, ReadsStringsOfAnyBytes) {
    std::string seventy(70, 'a');
    seventy[35] = '\0';
    ErrorFileWriter writer = ErrorFileWriter::headerless();
    writer.string("").string(seventy).string(std::string("x\0y", 3));
    R_BinaryFile& file = openOn(writer.bytes());
    EXPECT_EQ(file.readString(), "");
    EXPECT_EQ(file.readString(), seventy);
    EXPECT_EQ(file.readString(), std::string("x\0y", 3));
    EXPECT_TRUE(file.atEnd());
}

// FF FF FF FF is -1 and 00 00 00 80 is INT32_MIN; both are refused with the plain text. FF FF FF
// 7F (0x7FFFFFFF) and 05 promise more bytes than follow, so they fail as short reads with the
// errno text.
TEST_F(R_BinaryFileTest, RefusesNegativeAndOverlongStringLengths) {
    struct Case {
        const char* hex;
        const char* what;
    } cases[] = {
        {"FF FF FF FF 41 41", "Problems reading binary file."},
        {"00 00 00 80 41", "Problems reading binary file."},
        {"FF FF FF 7F 41 41", "Problems reading binary file. errno (0): Success"},
        {"05 00 00 00 41 41 41 41", "Problems reading binary file. errno (0): Success"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        R_BinaryFile& file = openOn(bytesOfHex(c.hex));
        try {
            file.readString();
            ADD_FAILURE() << "no exception";
        } catch (const R_ReadingException& exception) {
            EXPECT_STREQ(exception.what(), c.what);
        }
    }
}

// The file is read in steps of 64 KiB: values that straddle a step, strings
// longer than a step and skips over several steps come out as written,
// wherever they fall.
TEST_F(R_BinaryFileTest, ValuesAcrossReadStepsComeOutWhole) {
    constexpr std::size_t kStep = 64 * 1024;
    std::string longText(3 * kStep + 5, '\0');
    for (std::size_t i = 0; i < longText.size(); ++i) {
        longText[i] = static_cast<char>('a' + i % 26);
    }
    // The leads put the first int32 from three bytes before a 64 KiB boundary to one byte after
    // it.
    for (std::size_t lead : {kStep - 3, kStep - 2, kStep - 1, kStep, kStep + 1}) {
        SCOPED_TRACE(lead);
        ErrorFileWriter writer = ErrorFileWriter::headerless();
        writer.raw(std::string(lead, '\x11'))
            .int32(-123456789)
            .string(longText)
            .byte(0x5A)
            .raw(std::string(2 * kStep + 7, '\x22'))
            .int32(0x7FFFFFFF)
            .string("tail");
        R_BinaryFile& file = openOn(writer.bytes());
        file.skip(lead);
        EXPECT_EQ(file.readInt32(), -123456789);
        EXPECT_EQ(file.readString(), longText);
        EXPECT_EQ(file.readByte(), 0x5A);
        file.skip(2 * kStep + 7);
        EXPECT_EQ(file.readInt32(), 0x7FFFFFFF);
        EXPECT_EQ(file.readString(), "tail");
        EXPECT_TRUE(file.atEnd());

        // Reopening at the lead offset must land on the same int32 again.
        ASSERT_TRUE(file.openAt(static_cast<long>(lead)));
        EXPECT_EQ(file.readInt32(), -123456789);
    }
}

// The buffer grows only for a value larger than it, to that value's size or
// twice its own: never beyond 64 KiB or twice the largest value, whichever is
// larger, wherever the values fall.
TEST_F(R_BinaryFileTest, TheBufferStaysWithin64KiBOrTwiceTheLargestValue) {
    constexpr std::size_t kKiB = 1024;
    struct Step {
        std::size_t skip;
        std::size_t read;
        std::size_t capacity;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Each step is {bytes skipped, bytes read, expected capacity}. Skip 32767 and read 32770 end
    // at byte 65537, yet the capacity stays at 64 KiB; reading 100000 bytes after 100 gives 128
    // KiB; 70000 then 140001 give exactly those sizes.
    const Case cases[] = {
        {"a value across the first step's end", {{32767, 32770, 64 * kKiB}}},
        {"small values", {{0, 1, 64 * kKiB}, {64 * kKiB - 2, 4, 64 * kKiB}}},
        {"a first value above 64 KiB", {{0, 64 * kKiB + 1, 64 * kKiB + 1}}},
        {"a value above 64 KiB after a few bytes", {{100, 100000, 128 * kKiB}}},
        {"growing values", {{0, 70000, 70000}, {3, 140001, 140001}, {1, 140001, 140001}}},
        {"a large value after a small one",
         {{0, 4, 64 * kKiB}, {0, 3 * kKiB * kKiB, 3 * kKiB * kKiB}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // /dev/zero supplies endless zero bytes, so a read of any size succeeds.
        R_BinaryFile file("/dev/zero");
        ASSERT_TRUE(file.open());
        std::size_t largest = 0;
        for (const Step& step : c.steps) {
            std::vector<std::uint8_t> value(step.read);
            file.skip(step.skip);
            file.read(value.data(), value.size());
            largest = std::max(largest, step.read);
            EXPECT_EQ(file.bufferCapacity(), step.capacity);
            // For example, after a 100000-byte value the bound is max(65536, 200000) = 200000.
            EXPECT_LE(file.bufferCapacity(), std::max(64 * kKiB, 2 * largest));
        }
    }

    std::string bytes(96 * kKiB, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A period of 251 does not divide 64 KiB, so bytes copied from the wrong place show up as
        // a mismatch.
        bytes[i] = static_cast<char>(i % 251);
    }
    R_BinaryFile& file = openOn(bytes);
    std::string value(32770, '\0');
    file.skip(32767);
    file.read(reinterpret_cast<std::uint8_t*>(value.data()), value.size());
    EXPECT_EQ(value, bytes.substr(32767, 32770));
    EXPECT_EQ(file.bufferCapacity(), 64 * kKiB);
}

// A device that never ends is read as far as the values go, not to an end
// it does not have.
TEST_F(R_BinaryFileTest, ReadsAnEndlessDeviceAsFarAsTheValuesGo) {
    R_BinaryFile file("/dev/zero");
    ASSERT_TRUE(file.open());
    EXPECT_FALSE(file.atEnd());
    EXPECT_EQ(file.readInt32(), 0);
    // Skips 64 MiB without any end being reached.
    file.skip(std::size_t(64) << 20);
    EXPECT_EQ(file.readString(), "");
    EXPECT_FALSE(file.atEnd());
    // Once closed, the reader reports being at its end.
    EXPECT_TRUE(file.close());
    EXPECT_TRUE(file.atEnd());
}

TEST_F(R_BinaryFileTest, OpenFailsForMissingFilesAndDirectories) {
    EXPECT_FALSE(R_BinaryFile(m_dir.path() + "/missing.err").open());
    EXPECT_FALSE(R_BinaryFile(m_dir.makeDirectory("folder.err")).open());
}

TEST_F(R_BinaryFileTest, OpenAtStartsAtTheOffsetAndCloseEndsTheReading) {
    const std::string path = m_dir.writeFile("f.err", bytesOfHex("01 02 03 04 05"));
    R_BinaryFile file(path);
    // A negative offset fails; an offset past the five bytes opens but is already at the end.
    EXPECT_FALSE(file.openAt(-1));
    ASSERT_TRUE(file.openAt(3));
    EXPECT_EQ(file.readByte(), 4);
    ASSERT_TRUE(file.openAt(9));
    EXPECT_TRUE(file.atEnd());
    EXPECT_TRUE(file.close());
    // A second close returns false.
    EXPECT_FALSE(file.close());
    EXPECT_TRUE(file.atEnd());
}

TEST_F(R_BinaryFileTest, EmptyFileIsAtEndAtOnce) {
    R_BinaryFile& file = openOn("");
    EXPECT_TRUE(file.atEnd());
    EXPECT_THROW(file.readByte(), R_ReadingReadException);
}

TEST(R_ReadingExceptionTest, TextsOfTheFamily) {
    EXPECT_STREQ(R_ReadingException().what(), "Problems reading binary file.");
    EXPECT_STREQ(R_ReadingReadException(2).what(),
                 "Problems reading binary file. errno (2): No such file or directory");
    EXPECT_STREQ(R_ReadingEOFException(5).what(),
                 "Problems reading binary file at eof. errno (5): Input/output error");
    // A copy carries the same text as the exception it came from.
    const R_ReadingReadException original(0);
    const R_ReadingReadException copy(original);
    EXPECT_STREQ(copy.what(), original.what());
}

}  // namespace
