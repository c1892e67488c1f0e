#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "util/U_Characters.h"

class U_QualifiedNameStateStack;

// Reads the fields of one record line from left to right, the way the record
// readers read them with standard stream extraction over an input string
// stream in the "C" locale, but straight from the line's bytes: no stream, no
// locale, no copy of the line.
//
// White space, for the word, character and number fields, is blank, tab, line
// feed, vertical tab, form feed and carriage return. Like a stream, the
// cursor fails for good once a field cannot be read: every later read fails
// too and leaves its target as described. A reader checks failed() once,
// after its last field.
//
// The cursor views the line; the line must outlive it and stay unchanged.
// Views it hands out point into the line. Allocates nothing itself. The
// short reads are inline: a DEFINE line has eleven fields, most of them one
// or two bytes long.
class RecordLineCursor {
public:
    explicit RecordLineCursor(std::string_view line) : m_rest(line) {}

    // True once a read has failed.
    bool failed() const { return m_failed; }
    // True when nothing but white space is left (the cursor does not move).
    bool atEnd() const;
    // The bytes not read yet.
    std::string_view rest() const { return m_rest; }

    // One word: white space skipped, then the bytes up to the next white space
    // or the end. Fails (word empty) when no byte is left.
    RecordLineCursor& readWord(std::string_view& word) {
        word = std::string_view();
        if (skipWhiteSpace()) {
            const std::size_t length = wordLength();
            word = m_rest.substr(0, length);
            m_rest.remove_prefix(length);
        }
        return *this;
    }

    // One byte after white space. Fails (c unchanged) when none is left.
    RecordLineCursor& readChar(char& c) {
        if (skipWhiteSpace()) {
            c = m_rest.front();
            m_rest.remove_prefix(1);
        }
        return *this;
    }

    // An unsigned decimal number after white space: an optional '+', then one
    // or more digits, up to the first byte that is not a digit (which stays
    // unread). Fails (value 0) when no digit follows, when a '-' sign stands
    // before the digits, or when the number does not fit in 32 bits.
    RecordLineCursor& readUnsigned(std::uint32_t& value);

    // One literal token into token, as U_LiteralToken reads it: blanks (byte
    // 32 only) skipped, an optional leading 'L' kept; a token opened by a
    // double or single quote runs up to the same quote not escaped by a
    // backslash, both quotes kept; any other token runs up to the next blank
    // not escaped (the blank consumed, not kept). Nothing is unescaped. Fails
    // when the line ends before the token is complete (token keeps what was
    // read); an unquoted token that reaches the end of the line is complete
    // in token and the cursor has failed, as the stream has. token is cleared
    // first; reading into a token whose capacity holds it allocates nothing.
    RecordLineCursor& readLiteralToken(std::string& token);

    // One word (readWord) copied into name and encoded in place with the
    // marker bytes (encodeQualifiedName with the given fresh state stack, or
    // one of its own). Fails (name empty) as readWord does. Reading into a
    // name whose capacity holds it allocates nothing.
    RecordLineCursor& readQualifiedName(std::string& name);
    RecordLineCursor& readQualifiedName(std::string& name, U_QualifiedNameStateStack& states);

private:
    // Skips white space; fails and returns false when nothing is left.
    bool skipWhiteSpace() {
        if (m_failed) {
            return false;
        }
        std::size_t i = 0;
        while (i < m_rest.size() && U_isSpaceByte(m_rest[i])) {
            ++i;
        }
        m_rest.remove_prefix(i);
        if (m_rest.empty()) {
            fail();
            return false;
        }
        return true;
    }
    // Marks the cursor failed and consumes the rest.
    void fail() {
        m_failed = true;
        m_rest = std::string_view();
    }
    // The length of the word at the start of m_rest (at least 1).
    std::size_t wordLength() const;

    std::string_view m_rest;
    bool m_failed = false;
};
