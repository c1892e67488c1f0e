// The lengths and counts that an error file gives are never taken as sizes
// to allocate: a value near 2^31 in a small file fails at the file's end
// before anything of that size is allocated.
//
// This program replaces the global operator new to count large allocations,
// which is why it is a test program of its own. It holds under the
// sanitizers too (an address-space limit would not).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorFileWriter.h"
#include "messages/ErrorFileTestSupport.h"
#include "messages/M_ErrorFileInput.h"
#include "support/CountingOperatorNew.h"

namespace {

const ErrorFileName kSourceFile{"/src/a.c", "a.c"};
constexpr std::int32_t kNear2To31 = 0x7FFFFFF0;
// Stands for a text whose length is made kNear2To31.
const std::string kMarker = "LONG-LENGTH";

// bytes with the int32 length in front of the first kMarker replaced by
// kNear2To31.
std::string withLongLength(std::string bytes) {
    const std::string::size_type at = bytes.find(kMarker);
    EXPECT_NE(at, std::string::npos);
    EXPECT_GE(at, 4U);
    if (at == std::string::npos || at < 4) {
        return bytes;
    }
    const auto value = static_cast<std::uint32_t>(kNear2To31);
    for (int i = 0; i < 4; ++i) {
        bytes[at - 4 + i] = static_cast<char>(value >> (8 * i));
    }
    return bytes;
}

bool reads(const TempDir& directory, const std::string& bytes) {
    testing::internal::CaptureStderr();
    const bool read =
        M_ErrorFileInput::create("/src/a.c", directory.writeFile("a.c.err", bytes)).isSet();
    testing::internal::GetCapturedStderr();
    return read;
}

TEST(M_ErrorFileInputLengthsTest, LengthNear2To31FailsWithoutAllocatingForIt) {
    const ErrorFileLocationPtr at = errorFileLocation(kSourceFile, 1, 1);
    auto inMacro = std::make_shared<ErrorFileLocation>(*errorFileLocation(kSourceFile, 2, 1));
    inMacro->macroHistory = {{at, kMarker + std::string(80, 'M')}};
    auto instantiated = std::make_shared<ErrorFileLocation>(*errorFileLocation(kSourceFile, 3, 1));
    instantiated->instantiatedFrom = at;
    instantiated->entityText = kMarker;
    const ErrorFileLocationPtr inLongFile = errorFileLocation({kMarker, "a.c"}, 4, 1);

    struct Case {
        const char* name;
        ErrorFileWriter writer;
    };
    std::vector<Case> cases;
    const auto add = [&cases](const char* name, ErrorFileWriter writer) {
        cases.push_back({name, std::move(writer)});
    };
    add("text parameter", std::move(ErrorFileWriter().diagnostic(
                              {.location = at, .parameters = {{.text = kMarker}}})));
    add("string-list element",
        std::move(ErrorFileWriter().diagnostic(
            {.location = at, .parameters = {{.kind = 2, .texts = {"a", kMarker}}}})));
    add("macro name", std::move(ErrorFileWriter().diagnostic({.location = inMacro})));
    add("entity text", std::move(ErrorFileWriter().diagnostic({.location = instantiated})));
    add("file name", std::move(ErrorFileWriter().diagnostic({.location = inLongFile})));
    add("suppression text",
        std::move(ErrorFileWriter().suppression(
            {.location = at, .text = kMarker, .ranges = {{"1", "2"}}, .rangeBegin = at})));
    add("message range text",
        std::move(ErrorFileWriter().suppression(
            {.location = at, .text = "lint", .ranges = {{kMarker, "2"}}, .rangeBegin = at})));
    add("layout 2 text",
        std::move(ErrorFileWriter(0x7900).layout2({.recordType = 2, .texts = {kMarker}})));
    add("layout 2 file name",
        std::move(ErrorFileWriter(0x7900).layout2FileName(kMarker).layout2({.recordType = 0})));

    TempDir directory;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Well formed as written: only the length makes it fail.
        EXPECT_TRUE(reads(directory, c.writer.bytes()));
        const std::size_t before = countedLargeAllocations();
        EXPECT_FALSE(reads(directory, withLongLength(c.writer.bytes())));
        EXPECT_EQ(countedLargeAllocations(), before);
    }
}

TEST(M_ErrorFileInputLengthsTest, CountNear2To31FailsWithoutAllocatingForIt) {
    const ErrorFileLocationPtr at = errorFileLocation(kSourceFile, 1, 1);
    ErrorFileWriter strings;
    strings.diagnostic(
        {.location = at, .parameters = {{.kind = 2, .texts = {"a"}, .countOverride = kNear2To31}}});
    ErrorFileWriter messages;
    messages.diagnostic({.location = at, .parameters = {{.kind = 4, .countOverride = kNear2To31}}});
    ErrorFileWriter parameters;
    parameters.diagnostic({.location = at, .countOverride = kNear2To31});
    ErrorFileWriter ranges;
    ranges.suppression(
        {.location = at, .ranges = {{"1", "2"}}, .countOverride = kNear2To31, .rangeBegin = at});
    ErrorFileWriter skipped;
    skipped.byte(1).int32(kNear2To31).raw("abc");
    TempDir directory;
    for (const ErrorFileWriter* writer : {&strings, &messages, &parameters, &ranges, &skipped}) {
        SCOPED_TRACE(hexOfBytes(writer->bytes()));
        const std::size_t before = countedLargeAllocations();
        EXPECT_FALSE(reads(directory, writer->bytes()));
        EXPECT_EQ(countedLargeAllocations(), before);
    }
}

}  // namespace

TEST(M_ErrorFileInputLengthsTest, CounterSeesALargeAllocation) {
    const std::size_t before = countedLargeAllocations();
    const std::vector<char> block(kLargeAllocationBytes);
    EXPECT_EQ(countedLargeAllocations(), before + 1);
    EXPECT_EQ(block.size(), kLargeAllocationBytes);
}
