/*
 * Opens a file through an itranstreambuf and keeps only its lines that start with '<' and hold a
 * '>', split into tag and whole line. open reads the first record, and each next call moves on or
 * marks the end.
 */
#include "app/TaggedLineReader.h"

#include "app/C_CurrentArgs.h"
#include "app/QL_TextConversion.h"

TaggedLineReader::TaggedLineReader() = default;

TaggedLineReader::~TaggedLineReader() = default;

bool TaggedLineReader::open(const std::string& name) {
    return open(name, name);
}

bool TaggedLineReader::open(const std::string& /*name*/, const std::string& path) {
    auto buffer = std::make_unique<itranstreambuf>(currentEncoding(), fromInternalEncoding(path));
    if (!buffer->is_open()) {
        return false;
    }
    // The new buffer replaces an earlier one only after it has opened, so a failed open leaves the
    // reader unchanged.
    m_buffer = std::move(buffer);
    m_atEnd = false;
    next();
    return true;
}

void TaggedLineReader::next() {
    if (m_buffer == nullptr) {
        m_atEnd = true;
        return;
    }
    // A last line without a line feed is delivered too.
    while (m_buffer->readLine(m_line)) {
        if (m_line.empty() || m_line.front() != '<') {
            continue;
        }
        // Tags are short: a plain scan beats a library call here.
        const char* const line = m_line.data();
        const std::size_t size = m_line.size();
        std::size_t close = 1;
        while (close < size && line[close] != '>') {
            ++close;
        }
        if (close == size) {
            continue;
        }
        // E.g. "<ab>x" stops with close at 3, giving the tag "ab"; the swap then hands the earlier
        // line's storage back to m_line for reuse.
        m_current.first.assign(line + 1, close - 1);
        m_current.second.swap(m_line);
        return;
    }
    m_atEnd = true;
}
