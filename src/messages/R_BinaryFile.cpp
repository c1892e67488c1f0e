/*
 * Implements the buffered error-file reader. Each typed read first checks the unconsumed span
 * [m_position, m_size) and, when that is short, goes through refill, fillSlowly and makeRoom,
 * which compact or grow the buffer and read as much as the free space allows. The file handle is
 * closed at its first short read, and the error number saved then is what atEnd() and failRead()
 * report later. close(), and so open(), reset the buffer, the positions and that error together.
 * R_NestingLevel adds levels to the reader's shared counter and takes them back.
 */
#include "messages/R_BinaryFile.h"

#include <algorithm>
#include <cstring>

#include "messages/R_ReadingException.h"
#include "platform/StdioFile.h"

namespace {

// The size of a fresh buffer, and so the bytes asked of the file by the
// first read.
constexpr std::size_t kReadStep = 64 * 1024;

}  // namespace

R_BinaryFile::R_BinaryFile(const std::string& name) : m_name(name), m_tables(new R_ReaderData()) {}

R_BinaryFile::~R_BinaryFile() = default;

bool R_BinaryFile::open() {
    close();
    if (!m_file.open(m_name, platform::StdioFile::Mode::ReadBinary)) {
        return false;
    }
    m_open = true;
    return true;
}

bool R_BinaryFile::openAt(long offset) {
    if (!open()) {
        return false;
    }
    if (offset < 0) {
        close();
        return false;
    }
    // discard's result is dropped: an offset past the end leaves the buffer empty and the file
    // closed, so the next read finds the end.
    discard(static_cast<std::size_t>(offset));
    return true;
}

bool R_BinaryFile::close() {
    const bool wasOpen = m_open;
    m_open = false;
    m_file.close();
    m_bytes.reset();
    m_capacity = 0;
    m_size = 0;
    m_position = 0;
    m_readError = 0;
    return wasOpen;
}

bool R_BinaryFile::fillSlowly(std::size_t n) {
    while (buffered() < n) {
        // m_file is closed at the first short read, so every later fill fails here without
        // touching the file again and keeps the saved error number.
        if (!m_file.isOpen()) {
            return false;
        }
        if (m_size == m_capacity) {
            makeRoom(n);
        }
        const std::size_t got = m_file.read(m_bytes.get() + m_size, m_capacity - m_size);
        if (got == 0) {
            m_readError = m_file.hasError() ? m_file.errorNumber() : 0;
            m_file.close();
            return false;
        }
        m_size += got;
    }
    return true;
}

void R_BinaryFile::makeRoom(std::size_t n) {
    const std::size_t unread = buffered();
    if (n <= m_capacity) {
        // Fewer than n bytes are unread: moving them costs less than the
        // value that needs them.
        std::memmove(m_bytes.get(), m_bytes.get() + m_position, unread);
    } else {
        // Example: a capacity of 64 KiB and n of 100 KiB give max(64 KiB, 128 KiB, 100 KiB) = 128
        // KiB, while n of 200 KiB gives 200 KiB; from capacity 0 the first buffer is at least
        // kReadStep.
        const std::size_t capacity = std::max({kReadStep, m_capacity * 2, n});
        auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
        if (unread != 0) {
            std::memcpy(larger.get(), m_bytes.get() + m_position, unread);
        }
        m_bytes = std::move(larger);
        m_capacity = capacity;
    }
    m_position = 0;
    m_size = unread;
}

bool R_BinaryFile::atEnd() {
    if (fill(1)) {
        return false;
    }
    if (m_readError != 0) {
        throw R_ReadingEOFException(m_readError);
    }
    return true;
}

void R_BinaryFile::failRead() {
    // Every buffered byte is consumed before the throw, so a failed read leaves nothing behind;
    // m_readError is 0 when the file simply ended.
    m_position = m_size;
    throw R_ReadingReadException(m_readError);
}

void R_BinaryFile::read(std::uint8_t* buffer, std::size_t n) {
    require(n);
    // With n of 0, require() reads nothing and m_bytes may still be null before the first read;
    // this test keeps memcpy from being given it.
    if (n != 0) {
        std::memcpy(buffer, m_bytes.get() + m_position, n);
        m_position += n;
    }
}

void R_BinaryFile::refill(std::size_t n) {
    if (!fillSlowly(n)) {
        failRead();
    }
}

// The hot reads take a buffered value without a call, and leave a value that
// is not buffered yet to an out-of-line function that reads on, so that the
// buffered path saves no register.

std::uint8_t R_BinaryFile::readByte() {
    if (buffered() < 1) {
        return refilledByte();
    }
    return m_bytes[m_position++];
}

std::uint8_t R_BinaryFile::refilledByte() {
    refill(1);
    return readByte();
}

std::int32_t R_BinaryFile::readInt32() {
    if (buffered() < 4) {
        return refilledInt32();
    }
    const std::uint8_t* p = m_bytes.get() + m_position;
    m_position += 4;
    // Little-endian: bytes 01 00 00 80 give 0x80000001, which the conversion turns into
    // -2147483647.
    const std::uint32_t value =
        static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
        static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    return static_cast<std::int32_t>(value);
}

std::int32_t R_BinaryFile::refilledInt32() {
    refill(4);
    return readInt32();
}

std::string R_BinaryFile::readString() {
    std::string text;
    appendString(text);
    return text;
}

void R_BinaryFile::appendString(std::string& text) {
    const std::int32_t length = readInt32();
    if (length < 0) {
        throw R_ReadingException();
    }
    const auto n = static_cast<std::size_t>(length);
    require(n);
    text.append(reinterpret_cast<const char*>(m_bytes.get() + m_position), n);
    m_position += n;
}

void R_BinaryFile::skip(std::size_t n) {
    if (!discard(n)) {
        failRead();
    }
}

bool R_BinaryFile::discard(std::size_t n) {
    // Dropped bytes go as they are read: they never need to be held.
    while (n > buffered()) {
        // Each pass drops all that is buffered and asks for one more byte; with nothing unread,
        // makeRoom() reuses the buffer instead of growing it. Example: 10 buffered and n = 25 drop
        // 10, leaving 15 for the next pass.
        n -= buffered();
        m_position = m_size;
        if (!fill(1)) {
            return false;
        }
    }
    m_position += n;
    return true;
}

void R_BinaryFile::require(std::size_t n) {
    if (buffered() < n) {
        refill(n);
    }
}

void R_BinaryFile::clearTables() {
    m_tables->identifiers.clear();
    m_tables->filenames.clear();
    m_tables->locations.clear();
}

R_NestingLevel::R_NestingLevel(R_BinaryFile& file) : m_file(file) {
    deepen();
}

void R_NestingLevel::deepen() {
    // The limit is tested before the increment, so nesting can reach kMaxErrorFileNesting but not
    // pass it; a throw from the constructor leaves no level to take back.
    if (m_file.m_nesting >= kMaxErrorFileNesting) {
        throw R_ReadingException();
    }
    ++m_file.m_nesting;
    ++m_levels;
}
