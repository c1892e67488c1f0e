#include "messages/R_BinaryFile.h"

#include <cstring>

#include "messages/R_ReadingException.h"
#include "platform/StdioFile.h"

namespace {

constexpr std::size_t kFirstReadSize = 64 * 1024;

}  // namespace

R_BinaryFile::R_BinaryFile(const std::string& name) : m_name(name), m_tables(new R_ReaderData()) {}

R_BinaryFile::~R_BinaryFile() = default;

bool R_BinaryFile::open() {
    close();
    platform::StdioFile file;
    if (!file.open(m_name, platform::StdioFile::Mode::ReadBinary)) {
        return false;
    }
    std::size_t capacity = kFirstReadSize;
    auto bytes = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
    std::size_t size = 0;
    for (;;) {
        const std::size_t got = file.read(bytes.get() + size, capacity - size);
        size += got;
        if (size < capacity) {
            break;
        }
        auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(capacity * 2);
        std::memcpy(larger.get(), bytes.get(), size);
        bytes = std::move(larger);
        capacity *= 2;
    }
    m_readError = file.hasError() ? file.errorNumber() : 0;
    file.close();
    m_bytes = std::move(bytes);
    m_size = size;
    m_position = 0;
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
    m_position =
        static_cast<std::size_t>(offset) < m_size ? static_cast<std::size_t>(offset) : m_size;
    return true;
}

bool R_BinaryFile::close() {
    const bool wasOpen = m_open;
    m_open = false;
    m_bytes.reset();
    m_size = 0;
    m_position = 0;
    m_readError = 0;
    return wasOpen;
}

bool R_BinaryFile::atEnd() {
    if (m_position < m_size) {
        return false;
    }
    if (m_readError != 0) {
        throw R_ReadingEOFException(m_readError);
    }
    return true;
}

void R_BinaryFile::failRead() {
    m_position = m_size;
    throw R_ReadingReadException(m_readError);
}

void R_BinaryFile::read(std::uint8_t* buffer, std::size_t n) {
    if (n > remaining()) {
        failRead();
    }
    if (n != 0) {
        std::memcpy(buffer, m_bytes.get() + m_position, n);
        m_position += n;
    }
}

std::uint8_t R_BinaryFile::readByte() {
    if (m_position == m_size) {
        failRead();
    }
    return m_bytes[m_position++];
}

std::int32_t R_BinaryFile::readInt32() {
    if (remaining() < 4) {
        failRead();
    }
    const std::uint8_t* p = m_bytes.get() + m_position;
    m_position += 4;
    const std::uint32_t value =
        static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
        static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    return static_cast<std::int32_t>(value);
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
    if (n > remaining()) {
        failRead();
    }
    text.append(reinterpret_cast<const char*>(m_bytes.get() + m_position), n);
    m_position += n;
}

void R_BinaryFile::skip(std::size_t n) {
    if (n > remaining()) {
        failRead();
    }
    m_position += n;
}

void R_BinaryFile::require(std::size_t n) {
    if (n > remaining()) {
        failRead();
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
    if (m_file.m_nesting >= kMaxErrorFileNesting) {
        throw R_ReadingException();
    }
    ++m_file.m_nesting;
    ++m_levels;
}
