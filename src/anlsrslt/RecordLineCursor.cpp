#include "anlsrslt/RecordLineCursor.h"

#include <algorithm>
#include <cstring>

#include "util/U_Characters.h"
#include "util/U_QualifiedNameEncoding.h"
#include "util/U_QualifiedNameStateStack.h"

namespace {

// Scanning eight bytes at a time: every record line passes here, field by
// field, so the searches for the end of a field look at whole words.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Bit 7 of every byte of the result is set where the byte of word is below
// limit (1 <= limit <= 0x80); bytes from 0x80 up never are. Exact: the low
// seven bits plus (0x80 - limit) cannot carry into the next byte.
inline std::uint64_t bytesBelow(std::uint64_t word, unsigned limit) {
    const std::uint64_t low7 = word & (0x7F * kOnes);
    const std::uint64_t atLeastLimit = low7 + (0x80 - limit) * kOnes;
    return ~atLeastLimit & ~word & kHighBits;
}

inline std::uint64_t bytesEqual(std::uint64_t word, char value) {
    return bytesBelow(word ^ (static_cast<unsigned char>(value) * kOnes), 1);
}

inline std::uint64_t load(const char* at) {
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

// The first byte in [at, end) for which the mask of its word marks it and
// isWanted holds, or end. Marks may include bytes that are not wanted (the
// mask is a cheap filter); isWanted decides. Little-endian byte order.
template <class Mask, class IsWanted>
const char* findFirst(const char* at, const char* end, Mask mask, IsWanted isWanted) {
    while (end - at >= 8) {
        std::uint64_t marks = mask(load(at));
        while (marks != 0) {
            const char* candidate = at + (__builtin_ctzll(marks) >> 3);
            if (isWanted(*candidate)) {
                return candidate;
            }
            marks &= marks - 1;
        }
        at += 8;
    }
    while (at < end && !isWanted(*at)) {
        ++at;
    }
    return at;
}

// The first white-space byte (all lie below 0x21) in [at, end), or end.
const char* findWhiteSpace(const char* at, const char* end) {
    return findFirst(
        at, end, [](std::uint64_t word) { return bytesBelow(word, 0x21); }, U_isSpaceByte);
}

// The first byte in [at, end) that is terminator or a backslash, or end.
const char* findTerminatorOrEscape(const char* at, const char* end, char terminator) {
    return findFirst(
        at, end,
        [terminator](std::uint64_t word) {
            return bytesEqual(word, terminator) | bytesEqual(word, '\\');
        },
        [terminator](char c) { return c == terminator || c == '\\'; });
}

}  // namespace

bool RecordLineCursor::atEnd() const {
    for (char c : m_rest) {
        if (!U_isSpaceByte(c)) {
            return false;
        }
    }
    return true;
}

std::size_t RecordLineCursor::wordLength() const {
    const char* begin = m_rest.data();
    const char* end = begin + m_rest.size();
    // Most fields are a few bytes long: look at those one by one first.
    const char* at = begin + 1;
    for (const char* shortEnd = std::min(end, begin + 8); at < shortEnd; ++at) {
        if (U_isSpaceByte(*at)) {
            return static_cast<std::size_t>(at - begin);
        }
    }
    return static_cast<std::size_t>(findWhiteSpace(at, end) - begin);
}

RecordLineCursor& RecordLineCursor::readUnsigned(std::uint32_t& value) {
    value = 0;
    if (!skipWhiteSpace()) {
        return *this;
    }
    std::size_t i = 0;
    if (m_rest[0] == '+') {
        i = 1;
    }
    const std::size_t firstDigit = i;
    std::uint64_t number = 0;
    while (i < m_rest.size() && U_isDigitByte(m_rest[i])) {
        number = number * 10 + static_cast<std::uint64_t>(m_rest[i] - '0');
        if (number > 0xFFFFFFFFull) {
            fail();
            return *this;
        }
        ++i;
    }
    if (i == firstDigit) {
        fail();
        return *this;
    }
    value = static_cast<std::uint32_t>(number);
    m_rest.remove_prefix(i);
    return *this;
}

RecordLineCursor& RecordLineCursor::readLiteralToken(std::string& token) {
    token.clear();
    if (m_failed) {
        return *this;
    }
    std::size_t i = 0;
    while (i < m_rest.size() && m_rest[i] == ' ') {
        ++i;
    }
    if (i < m_rest.size() && m_rest[i] == 'L') {
        token += 'L';
        ++i;
        if (i < m_rest.size() && m_rest[i] == ' ') {
            // The token is the letter alone.
            m_rest.remove_prefix(i + 1);
            return *this;
        }
    }
    if (i >= m_rest.size()) {
        fail();
        return *this;
    }
    // The opening byte is taken as it is (a backslash there escapes nothing);
    // from the next byte on a backslash takes the byte after it literally.
    const char opening = m_rest[i];
    const char terminator = (opening == '"' || opening == '\'') ? opening : ' ';
    const char* start = m_rest.data() + i;
    const char* end = m_rest.data() + m_rest.size();
    const char* at = start + 1;
    for (;;) {
        at = findTerminatorOrEscape(at, end, terminator);
        if (at == end) {
            token.append(start, end);
            fail();
            return *this;
        }
        if (*at == terminator) {
            // A closing quote belongs to the token; a closing blank does not.
            token.append(start, terminator == ' ' ? at : at + 1);
            m_rest.remove_prefix(static_cast<std::size_t>(at + 1 - m_rest.data()));
            return *this;
        }
        at += 2;  // the backslash and the byte it escapes
        if (at > end) {
            token.append(start, end);
            fail();
            return *this;
        }
    }
}

RecordLineCursor& RecordLineCursor::readQualifiedName(std::string& name,
                                                      U_QualifiedNameStateStack& states) {
    std::string_view word;
    readWord(word);
    name.assign(word);
    if (!word.empty()) {
        encodeQualifiedName(name, states);
    }
    return *this;
}

RecordLineCursor& RecordLineCursor::readQualifiedName(std::string& name) {
    U_QualifiedNameStateStack states;
    return readQualifiedName(name, states);
}
