/*
 * Skips blanks, keeps an optional leading L, then copies bytes up to the terminator, tracking
 * backslash escapes so that an escaped terminator does not end the token.
 */
#include "util/U_LiteralToken.h"

std::istream& operator>>(std::istream& stream, U_LiteralToken token) {
    std::string& target = token.m_target;
    std::istream::int_type c;
    do {
        c = stream.get();
        if (!stream) {
            return stream;
        }
    } while (c == ' ');

    if (c == 'L') {
        target += 'L';
        c = stream.get();
        if (!stream) {
            return stream;
        }
        if (c == ' ') {
            // The token is the letter alone.
            return stream;
        }
    }

    const char opening = static_cast<char>(c);
    // A quote ends the token only at its own twin; any other opening ends at a blank, so the input
    // ab c yields ab.
    const char terminator = (opening == '"' || opening == '\'') ? opening : ' ';
    target += opening;

    bool escaped = false;
    for (;;) {
        c = stream.get();
        if (!stream) {
            return stream;
        }
        const char next = static_cast<char>(c);
        target += next;
        if (escaped) {
            escaped = false;
        } else if (next == terminator) {
            if (terminator == ' ') {
                // The closing blank was appended like every other byte; it is dropped so that text
                // holds the token alone.
                target.pop_back();
            }
            return stream;
        } else if (next == '\\') {
            escaped = true;
        }
    }
}
