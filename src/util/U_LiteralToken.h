#pragma once

#include <istream>
#include <string>

// Reads one literal token from a stream into a bound string:
// `stream >> U_LiteralToken(text)`. Constructing the token empties text.
//
// Extraction skips blanks (the byte 32 only) and keeps an optional leading
// 'L'. A token opened by a double or a single quote runs up to the same
// quote not escaped by a backslash, both quotes kept; any other token runs
// up to the next blank that is not escaped, the blank not kept. Nothing is
// unescaped: quotes and backslashes stay in text. When the stream ends (or
// fails) before the token is complete, text keeps what was read and the
// stream reports the failure; an unquoted token at the very end of the
// stream is therefore complete in text, with the stream failed.
class U_LiteralToken {
public:
    explicit U_LiteralToken(std::string& target) : m_target(target) { m_target.clear(); }

    friend std::istream& operator>>(std::istream& stream, U_LiteralToken token);

private:
    std::string& m_target;
};
