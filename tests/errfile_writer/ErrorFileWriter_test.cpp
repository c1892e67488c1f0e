/*
 * Checks ErrorFileWriter's output byte for byte against hex listings. The cases are a file with a
 * header and two diagnostics that share one location, a headerless layout-2 record, the ids given
 * to a location and the location it includes around a reset, and the forced ids and count
 * overrides. Offsets in the checks are sums of field sizes: each id, count, line and column takes
 * 4 bytes, each text a 4-byte length and then its bytes, and the parts byte 1.
 */
#include "ErrorFileWriter.h"

#include <gtest/gtest.h>

#include "support/HexListing.h"

namespace {

// The two texts are 8 and 3 bytes long, and the offset sums in the third test rely on these
// lengths.
const ErrorFileName kSource{"/src/a.c", "a.c"};

TEST(ErrorFileWriterTest, WritesTheWorkedExampleByteForByte) {
    const ErrorFileLocationPtr at = errorFileLocation(kSource, 10, 5);
    ErrorFileWriter writer;
    writer.diagnostic({.location = at, .message = 42, .parameters = {{.kind = 1, .text = "x"}}});
    writer.diagnostic({.location = at, .message = 43});
    // 88 = 8 header bytes, plus 59 for the first record, plus 21 for the second. The first is byte
    // 02, the 36-byte location, message, flags, reported-always, count 1, kind byte 1 and the text
    // "x". The second carries only the back-reference id 0 as its location and a parameter count
    // of 0.
    EXPECT_EQ(writer.size(), 88U);
    EXPECT_EQ(hexOfBytes(writer.bytes()),
              "00 82 00 00 00 00 00 00 02 00 00 00 00 00 00 00 00 08 00 00 00 2F 73 72 63 2F 61 "
              "2E 63 03 00 00 00 61 2E 63 0A 00 00 00 05 00 00 00 00 2A 00 00 00 00 00 00 00 00 "
              "00 00 00 01 00 00 00 01 01 00 00 00 78 02 00 00 00 00 2B 00 00 00 00 00 00 00 00 "
              "00 00 00 00 00 00 00");
}

TEST(ErrorFileWriterTest, WritesTheLayout2RecordOfTheExample) {
    ErrorFileWriter writer = ErrorFileWriter::headerless();
    writer.layout2({.line = 10, .columnMinusOne = 4, .message = 42, .texts = {"x"}});
    EXPECT_EQ(hexOfBytes(writer.bytes()),
              "00 00 00 00 0A 00 00 00 FF FF FF FF 04 00 00 00 2A 00 00 00 02 00 00 00 78 00");
}

TEST(ErrorFileWriterTest, NumbersOuterLocationsBeforeNestedOnesAndRestartsAfterReset) {
    auto header = errorFileLocation({"/inc/h.h", "h.h"}, 3, 1);
    auto inner = std::make_shared<ErrorFileLocation>(*errorFileLocation(kSource, 7, 2));
    inner->include = header;
    ErrorFileWriter writer = ErrorFileWriter::headerless();
    writer.location(inner).location(header).reset(2).location(header);
    // Outer id 0, its file id 0, then the include location: id 1, file id 1.
    const std::string bytes = writer.bytes();
    EXPECT_EQ(hexOfBytes(bytes.substr(0, 8)), "00 00 00 00 00 00 00 00");
    const std::size_t includeAt = 4 + 4 + 4 + 8 + 4 + 3 + 4 + 4 + 1;
    EXPECT_EQ(hexOfBytes(bytes.substr(includeAt, 8)), "01 00 00 00 01 00 00 00");
    // The second mention of the header is a back-reference; after the reset
    // the header is new again with id 0.
    const std::size_t newHeaderSize = 4 + 4 + (4 + 8) + (4 + 3) + 4 + 4 + 1;
    const std::size_t backReferenceAt = bytes.size() - newHeaderSize - 11;
    // Eleven bytes: the back-reference id 1, then reset's byte 01, its count 2 and the two payload
    // bytes it writes.
    EXPECT_EQ(hexOfBytes(bytes.substr(backReferenceAt, 4 + 7)), "01 00 00 00 01 02 00 00 00 A0 A1");
    EXPECT_EQ(hexOfBytes(bytes.substr(backReferenceAt + 11, 8)), "00 00 00 00 00 00 00 00");
}

TEST(ErrorFileWriterTest, WritesForcedIdsAndCountOverrides) {
    ErrorFileWriter writer = ErrorFileWriter::headerless();
    writer.forceNextLocationId(-2).forceNextFileId(7).location(errorFileLocation(kSource, 1, 1));
    EXPECT_EQ(hexOfBytes(writer.bytes().substr(0, 8)), "FE FF FF FF 07 00 00 00");
    ErrorFileWriter counts = ErrorFileWriter::headerless();
    counts.layout2({.recordType = 3, .texts = {"a"}, .countOverride = 5});
    EXPECT_EQ(hexOfBytes(counts.bytes().substr(28, 4)), "05 00 00 00");
    EXPECT_EQ(counts.cut(3).size(), 3U);
}

}  // namespace
