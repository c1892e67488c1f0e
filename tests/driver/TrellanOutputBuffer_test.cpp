// The large buffer in front of the writer's stream: the same bytes in the same
// order, in few large writes, and a failed write that still fails the stream.

#include "driver/TrellanOutputBuffer.h"

#include <gtest/gtest.h>

#include <new>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "driver/TrellanDataFormat.h"

namespace {

// A stream buffer that takes at most limit bytes and then fails every write,
// counting the writes it was asked for; its sync fails when syncFails is set.
class RecordingBuffer : public std::streambuf {
public:
    explicit RecordingBuffer(std::size_t limit = std::string::npos) : m_limit(limit) {}

    std::string bytes;
    int writes = 0;
    int syncs = 0;
    bool syncFails = false;

protected:
    std::streamsize xsputn(const char* data, std::streamsize size) override {
        ++writes;
        const std::size_t room = m_limit - std::min(m_limit, bytes.size());
        const std::size_t taken = std::min(room, static_cast<std::size_t>(size));
        bytes.append(data, taken);
        return static_cast<std::streamsize>(taken);
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        const char byte = traits_type::to_char_type(c);
        return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
    }
    int sync() override {
        ++syncs;
        return syncFails ? -1 : 0;
    }

private:
    std::size_t m_limit;
};

TEST(TrellanOutputBuffer, PassesTheBytesOnInOrderInLargeChunks) {
    RecordingBuffer target;
    std::ostream out(&target);
    std::string expected;
    {
        TrellanOutputBuffer buffer(out, 64);
        for (int number = 0; number < 100; ++number) {
            const std::string line = "line " + std::to_string(number);
            writeTrellanLine(out, line);
            expected += line + "\n";
            if (number % 10 == 0) {
                // Another writer on the same stream keeps its place.
                out << "report " << number << '\n';
                expected += "report " + std::to_string(number) + "\n";
            }
        }
        // Nothing is flushed line by line.
        EXPECT_LT(target.writes, static_cast<int>(expected.size() / 64) + 1);
        EXPECT_EQ(target.syncs, 0);
        buffer.finish();
        EXPECT_EQ(out.rdbuf(), &target);
        EXPECT_EQ(target.bytes, expected);
        EXPECT_EQ(target.syncs, 1);
        EXPECT_TRUE(out.good());
        buffer.finish();
        EXPECT_EQ(target.syncs, 1);
    }
    EXPECT_EQ(target.bytes, expected);
    EXPECT_EQ(out.rdbuf(), &target);
}

TEST(TrellanOutputBuffer, FailedWriteFailsTheStreamAndDropsWhatFollows) {
    struct Case {
        const char* name;
        std::size_t limit;      // bytes the target takes
        std::size_t capacity;   // of the buffer
        std::size_t delivered;  // bytes that reach the target
    };
    // 40 lines of 10 bytes. The target fails in the middle of the second
    // chunk, in the first, or only in the last.
    const Case cases[] = {
        {"second chunk", 150, 100, 150},
        {"first chunk", 5, 100, 5},
        {"last chunk", 390, 128, 390},
    };
    for (const Case& c : cases) {
        RecordingBuffer target(c.limit);
        std::ostream out(&target);
        TrellanOutputBuffer buffer(out, c.capacity);
        for (int number = 0; number < 40; ++number) {
            writeTrellanLine(out, "line 00000");
        }
        buffer.finish();
        EXPECT_TRUE(out.bad()) << c.name;
        EXPECT_EQ(target.bytes.size(), c.delivered) << c.name;
        EXPECT_EQ(out.rdbuf(), &target) << c.name;
    }
}

TEST(TrellanOutputBuffer, FailedFinalFlushFailsTheStream) {
    RecordingBuffer target;
    target.syncFails = true;
    std::ostream out(&target);
    TrellanOutputBuffer buffer(out);
    writeTrellanLine(out, "only line");
    buffer.finish();
    EXPECT_EQ(target.bytes, "only line\n");
    EXPECT_TRUE(out.bad());
}

TEST(TrellanOutputBuffer, KeepsTheStateTheStreamHadBefore) {
    std::ostringstream out;
    out.setstate(std::ios_base::failbit);
    {
        TrellanOutputBuffer buffer(out);
        EXPECT_TRUE(out.fail());
        writeTrellanLine(out, "dropped");
    }
    EXPECT_TRUE(out.fail());
    EXPECT_FALSE(out.bad());
    EXPECT_EQ(out.str(), "");
}

TEST(TrellanOutputBuffer, LinesBeforeAnExceptionStillReachTheStream) {
    std::ostringstream out;
    try {
        TrellanOutputBuffer buffer(out);
        writeTrellanLine(out, "written");
        throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
    }
    EXPECT_EQ(out.str(), "written\n");
    EXPECT_TRUE(out.good());
}

}  // namespace
