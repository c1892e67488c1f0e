#pragma once

#include <cstdint>
#include <istream>
#include <string_view>

// The process-wide string pool. Every name read from the analyser's results
// is interned here once; the pointer handed out is the name's identity:
// equal texts always give the same pointer, different texts different ones.
// Nothing is ever removed; a pointer stays valid until the process ends.
//
// Each pooled text carries an ordinal, 1 for the first text interned, 2 for
// the next, and so on. Orders that would compare the pointers compare the
// ordinals instead (U_InternedNameLess), so that they are the same in every
// run.
//
// The pool is a function-local static: built on first use, destroyed at
// process exit. Not locked: one thread only.

// The pooled copy of text up to its first NUL byte, stored when it is new.
// A null text counts as the empty text. The result is never null. Interning a
// text that is already pooled allocates nothing. Throws std::bad_alloc.
const char* internName(const char* text);
// The same for the bytes of text up to its first NUL byte (std::string
// converts implicitly).
const char* internName(std::string_view text);

// The ordinal of a pointer that internName returned: 1 for the first text
// pooled in this process. 0 for a null pointer. Any other pointer is a
// programming error.
std::uint64_t internedOrdinal(const char* interned);

// Less-than over pointers that internName returned: the order in which the
// texts were first interned (null first). Stands in for pointer order.
struct U_InternedNameLess {
    bool operator()(const char* a, const char* b) const {
        return internedOrdinal(a) < internedOrdinal(b);
    }
};

// Extraction of one interned word: `stream >> U_InternNameToken(target)`
// reads one blank-delimited word as the standard string extraction does and
// sets target to internName of it. When no word can be read, target keeps
// its value and the stream reports the failure.
class U_InternNameToken {
public:
    explicit U_InternNameToken(const char*& target) : m_target(target) {}

    friend std::istream& operator>>(std::istream& stream, U_InternNameToken token);

private:
    const char*& m_target;
};
