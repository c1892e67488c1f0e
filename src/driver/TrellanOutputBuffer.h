#pragma once

#include <cstddef>
#include <ostream>
#include <streambuf>
#include <vector>

// One large buffer in front of the stream that the Trellan writer writes to,
// for the time of the writer's run, so that the stream (standard output) is
// written in large chunks rather than line by line.
//
// While the object lives, the stream writes into the buffer: the writer's
// lines and anything else written to the same stream meanwhile (the debug
// reports of the metric lookups) keep the order in which they were written.
// Full chunks go on to the stream's own buffer at once; finish() (or the
// destructor) passes on the rest, gives the stream its own buffer back and
// flushes it. So the bytes the stream receives are exactly those written,
// only later and in fewer pieces.
//
// A failed write leaves the stream failed (badbit) once the buffer has been
// handed back: the bytes of the chunks before the failure are written, later
// ones are dropped, as with a stream that fails by itself. The stream's state
// from before is kept. Not copyable; single-threaded.
class TrellanOutputBuffer {
public:
    // The buffer's default size in bytes.
    static constexpr std::size_t kDefaultCapacity = std::size_t{1} << 20;

    // Puts a buffer of capacity bytes (at least 1) in front of out, which
    // must outlive this object. Throws std::bad_alloc.
    explicit TrellanOutputBuffer(std::ostream& out, std::size_t capacity = kDefaultCapacity);
    TrellanOutputBuffer(const TrellanOutputBuffer&) = delete;
    TrellanOutputBuffer& operator=(const TrellanOutputBuffer&) = delete;
    // finish(), when it has not run.
    ~TrellanOutputBuffer();

    // Passes the buffered bytes on, hands the stream its own buffer back and
    // flushes the stream; a failure on the way shows as the stream's badbit.
    // Later calls do nothing. Throws what the stream's exception mask asks
    // for.
    void finish();

private:
    // The buffer itself: a put area over a fixed block that is passed on to
    // the target when it is full, on sync and at the end.
    class ChunkBuffer : public std::streambuf {
    public:
        ChunkBuffer(std::streambuf* target, std::size_t capacity);

        // Passes on the buffered bytes; false once a write has failed.
        bool passOn();
        bool failed() const { return m_failed; }

    protected:
        int_type overflow(int_type c) override;
        int sync() override;

    private:
        std::streambuf* m_target;
        std::vector<char> m_block;
        bool m_failed = false;
    };

    std::ostream& m_out;
    std::streambuf* m_own;
    ChunkBuffer m_buffer;
    bool m_finished = false;
};
