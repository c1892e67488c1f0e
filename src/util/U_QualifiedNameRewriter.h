#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "util/U_QualifiedNameEncoding.h"

// The in-place byte rewriting that the scanners of qualified names share
// (encodeQualifiedName and the Trellan writer's tokenizeQualifiedName): one
// pass over a text, each byte taken into the result as it is or replaced by
// a marker byte, with the one change of length that a scanner may make, the
// erasing of the closing '@' of a quoted component.
//
// The bytes from position() on are not scanned yet and are exactly as given;
// the bytes before the write position are the result. The two positions
// differ only after a closing '@' has been erased, so erasing costs no
// shifting of the rest of the text. The scanner decides, byte by byte, what
// to take; finish() then cuts the text to the result.
//
// Holds a reference to the text, which must outlive it and must not be
// changed by others meanwhile. Not copyable; single-threaded.
class U_QualifiedNameRewriter {
public:
    explicit U_QualifiedNameRewriter(std::string& text)
        : m_text(text), m_data(text.data()), m_size(text.size()) {}
    U_QualifiedNameRewriter(const U_QualifiedNameRewriter&) = delete;
    U_QualifiedNameRewriter& operator=(const U_QualifiedNameRewriter&) = delete;

    // The text's bytes as given (valid up to size()); the ones before
    // position() may already hold the result.
    const char* data() const { return m_data; }
    std::size_t size() const { return m_size; }
    // The first byte not scanned yet; size() once all are.
    std::size_t position() const { return m_read; }
    bool atEnd() const { return m_read >= m_size; }
    // The byte at position(). Requires !atEnd().
    char current() const { return m_data[m_read]; }

    // Takes the current byte into the result as it is, or as replacement.
    // Both require !atEnd().
    void keep() { keepAs(m_data[m_read]); }
    void keepAs(char replacement) {
        m_data[m_write++] = replacement;
        ++m_read;
    }

    // Takes the bytes from position() up to (not including) end into the
    // result unchanged. end must lie between position() and size().
    void keepUpTo(std::size_t end) {
        if (m_write != m_read) {
            std::memmove(m_data + m_write, m_data + m_read, end - m_read);
        }
        m_write += end - m_read;
        m_read = end;
    }

    // Takes the run of identifier bytes (U_QualifiedNameBytes::
    // isIdentifierByte) at position(), possibly empty.
    void keepIdentifier() {
        std::size_t end = m_read;
        while (end < m_size && U_QualifiedNameBytes::isIdentifierByte(m_data[end])) {
            ++end;
        }
        keepUpTo(end);
    }

    // Takes the one name component that follows a "::", starting at
    // position(), which must not be at the end:
    //   - '@' and one of the special-name codes (isSpecialNameCode): the '@'
    //     and the identifier that follows it;
    //   - any other '@': the text up to the next '@', unscanned, whose
    //     closing '@' is erased; without a next '@' only the first '@';
    //   - an identifier start: the identifier;
    //   - any other byte: the text up to the next '@' or the end.
    // Stops with position() at the byte where the component ends, which the
    // scanner then looks at in the state that the "::" was found in. Always
    // inlined: a call for every component would make the scanners' loops
    // save and reload the registers that hold their state around it.
    [[gnu::always_inline]] void keepComponent() {
        if (current() == '@') {
            keep();
            if (m_size - m_read >= 2 &&
                U_QualifiedNameBytes::isSpecialNameCode(m_data[m_read], m_data[m_read + 1])) {
                keepIdentifier();
            } else {
                const std::size_t closing = nextAt(m_read);
                if (closing < m_size) {
                    // The quoted text is not scanned; its closing '@' is erased.
                    keepUpTo(closing);
                    ++m_read;
                }
            }
        } else if (U_QualifiedNameBytes::isIdentifierStart(current())) {
            keepIdentifier();
        } else {
            keepUpTo(nextAt(m_read));
        }
    }

    // Cuts the text to the result. Call once, after the scan.
    void finish() {
        if (m_write != m_size) {
            m_text.resize(m_write);
        }
    }

private:
    // The first '@' at or after from, or size().
    std::size_t nextAt(std::size_t from) const {
        if (from >= m_size) {
            return m_size;
        }
        const void* found = std::memchr(m_data + from, '@', m_size - from);
        return found != nullptr ? static_cast<std::size_t>(static_cast<const char*>(found) - m_data)
                                : m_size;
    }

    std::string& m_text;
    char* m_data;
    std::size_t m_size;
    std::size_t m_read = 0;
    std::size_t m_write = 0;
};
