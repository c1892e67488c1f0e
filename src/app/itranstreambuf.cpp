#include "app/itranstreambuf.h"

#include <cstring>

itranstreambuf::itranstreambuf(const QL_Encoding& encoding, const std::string& path)
    : m_translatedFile(encoding), m_file(m_translatedFile.open(path, false)) {}

itranstreambuf::~itranstreambuf() = default;

itranstreambuf::int_type itranstreambuf::underflow() {
    if (gptr() < egptr()) {
        return traits_type::to_int_type(*gptr());
    }
    if (m_file == nullptr) {
        return traits_type::eof();
    }
    // The get area is the file's window: all of it has been read.
    if (egptr() != nullptr) {
        m_file->consume(static_cast<std::size_t>(egptr() - m_file->bufferBegin()));
    }
    const bool filled = !m_file->atEnd() && m_file->fillBuffer();
    // Also at the end: the get area follows the file's window, so that the
    // bytes in front of it can still be put back.
    setg(m_file->putBackBegin(), m_file->bufferBegin(), m_file->bufferEnd());
    return filled ? traits_type::to_int_type(*gptr()) : traits_type::eof();
}

bool itranstreambuf::readLine(std::string& line) {
    line.clear();
    bool extracted = false;
    for (;;) {
        if (gptr() == egptr() && traits_type::eq_int_type(underflow(), traits_type::eof())) {
            return extracted;
        }
        char* begin = gptr();
        const std::size_t available = static_cast<std::size_t>(egptr() - begin);
        char* lineFeed = static_cast<char*>(std::memchr(begin, '\n', available));
        if (lineFeed != nullptr) {
            line.append(begin, static_cast<std::size_t>(lineFeed - begin));
            gbump(static_cast<int>(lineFeed - begin + 1));
            return true;
        }
        line.append(begin, available);
        gbump(static_cast<int>(available));
        extracted = true;
    }
}
