#pragma once

#include <cstddef>
#include <memory>
#include <string>

// Stand-in for a C runtime file opened for reading ("r" or "rb"), read in
// large blocks. Text mode reads as Windows text mode does: every CR LF pair
// becomes one LF, also when the pair straddles the edge of a block; a lone CR
// stays. A directory cannot be opened, like a missing file.
//
// The bytes read ahead of the read position form a window
// [bufferBegin(), bufferEnd()) that a reader may scan in place and then
// consume(); the last bytes consumed stay in front of the window (from
// putBackBegin()), across a refill too, so that they can be stepped back
// over.

namespace platform {

class InputFile {
public:
    // Opens path for reading, in text mode unless binary is true. Null when
    // the file cannot be opened or is a directory. Throws std::bad_alloc.
    static std::unique_ptr<InputFile> open(const std::string& path, bool binary);

    // Closes the file when it is still open.
    ~InputFile();
    // Owns a descriptor and a buffer: no copying.
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    // Reads up to size bytes into buffer, like fread: returns the count,
    // which is below size only at the end of the file or on a read error
    // (see atEnd and hasError). Returns 0 once the file is closed.
    std::size_t read(char* buffer, std::size_t size);

    // The next byte as 0-255, or -1 at the end of the file or on a read error.
    int getChar() {
        if (m_position == m_end && !fillBuffer()) {
            return -1;
        }
        return static_cast<unsigned char>(*m_position++);
    }

    // Steps back one byte and makes byte the next one read, like ungetc; at
    // least kPutBackSize bytes can be stepped back after any read. Clears the
    // end-of-file indicator. Returns false (and changes nothing) for -1 or
    // when no room is left.
    bool ungetChar(int byte);

    // The window of bytes read ahead of the read position. Valid until the
    // next call that reads, steps back or closes.
    char* bufferBegin() const { return m_position; }
    char* bufferEnd() const { return m_end; }
    // Marks count bytes of the window (at most its size) as read.
    void consume(std::size_t count) { m_position += count; }
    // The first of the bytes consumed directly in front of the read position
    // that can be stepped back over: all bytes consumed from the window, and
    // up to kPutBackSize bytes consumed before the last refill.
    char* putBackBegin() const { return m_putBackBegin; }
    // When the window is empty, reads the next block into it (text mode
    // applied), keeping the last kPutBackSize bytes consumed in front of it.
    // Returns whether the window holds a byte: false at the end of the file,
    // on a read error and once the file is closed.
    bool fillBuffer();

    // The end-of-file indicator: set when a read found the end of the file.
    bool atEnd() const { return m_atEnd; }
    // The error indicator: set when a read of the file failed.
    bool hasError() const { return m_error; }

    // Closes the file; returns whether closing succeeded. Reads afterwards
    // find the end. Idempotent.
    bool close();

    // Bytes that can always be stepped back.
    static constexpr std::size_t kPutBackSize = 16;
    // Bytes read from the system at a time.
    static constexpr std::size_t kBlockSize = 64 * 1024;

private:
    InputFile(int descriptor, bool binary);

    int m_descriptor;
    bool m_binary;
    bool m_atEnd = false;
    bool m_error = false;
    // A CR read as the last byte of a block, not yet known to start a pair.
    bool m_pendingCarriageReturn = false;
    std::unique_ptr<char[]> m_buffer;
    char* m_putBackBegin;
    char* m_position;
    char* m_end;
};

}  // namespace platform
