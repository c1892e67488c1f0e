/*
 * Reads a file through a buffer that keeps a put-back zone in front of each block. fillBuffer
 * refills only when the block is used up, and moves the last consumed bytes into the zone so that
 * ungetChar can step back over them. In text mode it drops the CR of each CR LF pair, and holds
 * back a final CR until the next read shows whether a LF follows. read copies from the block and
 * refills until the request is met or the file ends or fails.
 */
#include "platform/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// Drops the CR of every CR LF pair in [first, last); returns the new end.
char* joinCarriageReturnLineFeeds(char* first, char* last) {
    char* in = static_cast<char*>(std::memchr(first, '\r', static_cast<std::size_t>(last - first)));
    if (in == nullptr) {
        return last;
    }
    char* out = in;
    for (;;) {
        // in points at a CR: keep it unless a LF follows.
        if (in + 1 != last && in[1] == '\n') {
            // A CR followed by a LF is dropped by starting the copy at the LF; for example,
            // "a\r\nb\rc" becomes "a\nb\rc".
            ++in;
        }
        char* next = static_cast<char*>(
            std::memchr(in + 1, '\r', static_cast<std::size_t>(last - (in + 1))));
        if (next == nullptr) {
            next = last;
        }
        std::size_t count = static_cast<std::size_t>(next - in);
        std::memmove(out, in, count);
        out += count;
        in = next;
        if (in == last) {
            return out;
        }
    }
}

}  // namespace

std::unique_ptr<InputFile> InputFile::open(const std::string& path, bool binary) {
    int descriptor;
    do {
        descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(descriptor);
        // On Linux a directory can be opened for reading, so it is closed here and reported as not
        // found, the same failure a missing file gives.
        errno = ENOENT;
        return nullptr;
    }
    return std::unique_ptr<InputFile>(new InputFile(descriptor, binary));
}

InputFile::InputFile(int descriptor, bool binary)
    : m_descriptor(descriptor),
      m_binary(binary),
      m_buffer(new char[kPutBackSize + kBlockSize]),
      m_putBackBegin(m_buffer.get() + kPutBackSize),
      m_position(m_putBackBegin),
      m_end(m_putBackBegin) {}

InputFile::~InputFile() {
    close();
}

bool InputFile::close() {
    if (m_descriptor < 0) {
        return true;
    }
    int result = ::close(m_descriptor);
    m_descriptor = -1;
    // The buffer pointers are reset, so reads after close find no data.
    m_putBackBegin = m_position = m_end = m_buffer.get() + kPutBackSize;
    m_pendingCarriageReturn = false;
    return result == 0 || errno == EINTR;
}

bool InputFile::fillBuffer() {
    if (m_position != m_end) {
        return true;
    }
    if (m_descriptor < 0 || m_error) {
        return false;
    }
    char* const start = m_buffer.get() + kPutBackSize;
    // Keep the last bytes consumed in front of the new block.
    std::size_t consumed = static_cast<std::size_t>(m_position - m_putBackBegin);
    std::size_t keep = consumed < kPutBackSize ? consumed : kPutBackSize;
    std::memmove(start - keep, m_position - keep, keep);
    m_putBackBegin = start - keep;
    m_position = m_end = start;

    for (;;) {
        char* fill = start;
        // A CR held back from the previous block goes first, so a LF at the start of this read can
        // still join it.
        if (m_pendingCarriageReturn) {
            *fill++ = '\r';
        }
        ssize_t count =
            ::read(m_descriptor, fill, kBlockSize - static_cast<std::size_t>(fill - start));
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            m_error = true;
            count = 0;
        }
        if (count == 0) {
            // m_atEnd is set only for a true end of file, not after a read error.
            if (!m_error) {
                m_atEnd = true;
            }
            // A CR held back at the end of the file stays a CR.
            m_pendingCarriageReturn = false;
            m_end = fill;
            return m_position != m_end;
        }
        char* last = fill + count;
        if (!m_binary) {
            last = joinCarriageReturnLineFeeds(start, last);
            // A CR that ends the block may pair with a LF in the next read, so it is held back.
            m_pendingCarriageReturn = last[-1] == '\r';
            if (m_pendingCarriageReturn) {
                --last;
            }
        }
        // A block that held nothing but a held-back CR yields no bytes, so the loop reads again.
        if (last != start) {
            m_end = last;
            return true;
        }
    }
}

std::size_t InputFile::read(char* buffer, std::size_t size) {
    std::size_t total = 0;
    while (total < size) {
        if (m_position == m_end && !fillBuffer()) {
            break;
        }
        std::size_t available = static_cast<std::size_t>(m_end - m_position);
        std::size_t count = size - total < available ? size - total : available;
        std::memcpy(buffer + total, m_position, count);
        m_position += count;
        total += count;
    }
    return total;
}

bool InputFile::ungetChar(int byte) {
    // Stepping back stops at the start of the buffer, kPutBackSize bytes before a block; a
    // negative byte is refused.
    if (byte < 0 || m_position == m_buffer.get()) {
        return false;
    }
    *--m_position = static_cast<char>(byte);
    if (m_position < m_putBackBegin) {
        m_putBackBegin = m_position;
    }
    // A byte that was put back can be read again, so the end of the file no longer counts as
    // reached.
    m_atEnd = false;
    return true;
}

}  // namespace platform
