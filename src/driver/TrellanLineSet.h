#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A group of lines that the Trellan data writes sorted and without repeats:
// the include lines of a file, the "e" lines of the primary input file, the
// relation lines of one entity line. Lines are ordered as UTF-16 text, code
// unit by code unit (utf16TextLess), as the format asks; for the ASCII lines
// the writer makes that is their byte order.
//
// The lines are kept as bytes in one buffer and sorted only when they are
// read, so a set that is cleared and filled again allocates nothing once its
// buffers have grown. A plain value; single-threaded.
class TrellanLineSet {
public:
    // Adds a line (its bytes without line end); an equal line already there
    // makes no second one.
    void insert(std::string_view line);

    // Whether no line was inserted since the set was made or cleared.
    bool empty() const { return m_spans.empty(); }

    // Removes every line, keeping the buffers.
    void clear();

    // The distinct lines in order. The views and the vector stay valid until
    // the next insert or clear.
    const std::vector<std::string_view>& sortedLines();

private:
    // Where a line lies in m_bytes.
    struct Span {
        std::size_t offset;
        std::size_t size;
    };

    std::string m_bytes;
    std::vector<Span> m_spans;
    std::vector<std::string_view> m_sorted;
    bool m_sortedIsCurrent = true;
};
