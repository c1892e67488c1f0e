#include "anlsrslt/RecordLineCursor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "util/U_LiteralToken.h"
#include "util/U_QualifiedNameToken.h"

namespace {

// The cursor must read what a classic-locale input string stream reads with
// the same extractions. Each case is a line and a sequence of fields: 'w' a
// word, 'c' a character, 'l' a literal token, 'q' a qualified name, 'u' an
// unsigned number (compared only where the stream reads a plain number).
struct StreamCase {
    const char* line;
    const char* fields;
};

std::string readWithStream(const std::string& line, const std::string& fields) {
    std::istringstream in(line);
    in.imbue(std::locale::classic());
    std::ostringstream out;
    for (char field : fields) {
        std::string text;
        char c = '?';
        std::uint32_t number = 0;
        switch (field) {
            case 'w':
                in >> text;
                out << "w[" << text << "]";
                break;
            case 'c':
                in >> c;
                out << "c[" << (in ? c : '?') << "]";
                break;
            case 'l':
                in >> U_LiteralToken(text);
                out << "l[" << text << "]";
                break;
            case 'q':
                in >> U_QualifiedNameToken(text);
                out << "q[" << text << "]";
                break;
            case 'u':
                in >> number;
                out << "u[" << (in ? number : 0) << "]";
                break;
        }
        out << (in.fail() ? "!" : "");
    }
    return out.str();
}

std::string readWithCursor(const std::string& line, const std::string& fields) {
    RecordLineCursor cursor(line);
    std::ostringstream out;
    for (char field : fields) {
        std::string text;
        std::string_view word;
        char c = '?';
        std::uint32_t number = 0;
        switch (field) {
            case 'w':
                cursor.readWord(word);
                out << "w[" << word << "]";
                break;
            case 'c':
                cursor.readChar(c);
                out << "c[" << (cursor.failed() ? '?' : c) << "]";
                break;
            case 'l':
                cursor.readLiteralToken(text);
                out << "l[" << text << "]";
                break;
            case 'q':
                cursor.readQualifiedName(text);
                out << "q[" << text << "]";
                break;
            case 'u':
                cursor.readUnsigned(number);
                out << "u[" << number << "]";
                break;
        }
        out << (cursor.failed() ? "!" : "");
    }
    return out.str();
}

TEST(RecordLineCursor, ReadsWhatTheStreamReads) {
    const StreamCase cases[] = {
        {"<DEFINE> a::f(int,char) /src/a.c 12 D DC VF C X i FU", "wqlucwwccww"},
        {"<DEFINE>\ta\t/src/a.c\t12", "wwlu"},   // tab before the file field
        {"<DEFINE> a \"x y.c\" 3 D", "wwluc"},   // quoted file with a blank
        {"<DEFINE> a 'x y.c' 3", "wwlu"},        // single quotes
        {"<DEFINE> a \"x\\\" y.c\" 3", "wwlu"},  // escaped quote inside
        {"<DEFINE> a L\"w.c\" 3", "wwlu"},       // 'L' before a quote
        {"<DEFINE> a L 3", "wwlu"},              // 'L' alone
        {"<DEFINE> a x\\ y.c 3", "wwlu"},        // escaped blank
        {"<DEFINE> a \"open.c 3", "wwlu"},       // unterminated quote
        {"<DEFINE> a b.c", "wwl"},               // token at the end of the line
        {"<DEFINE> a b.c", "wwlu"},              // nothing after the token
        {"<DEFINE> a", "wwl"},                   // no token at all
        {"<DEFINE> a ", "wwl"},                  // blanks only
        {"<DEFINE> a  b.c\t9 x", "wwluc"},       // tab inside the unquoted token
        {"  12abc", "ucw"},                      // number stops at a letter
        {"+7 x", "uc"},                          // plus sign
        {"4294967295 x", "uc"},                  // largest value
        {"x 3", "uc"},                           // not a number
        {"", "wcul"},                            // empty line
        {" \t\r\n\v\f", "w"},                    // white space only
        {"ab cd ef", "wccccw"},                  // characters across words
        {"a\rb", "ww"},                          // carriage return separates
        {"A<B,C>::f(x) y", "qw"},                // encoded name
        {"\xA4\xA2\xA4\xA4 z", "wc"},            // bytes above 0x7F are no space
        // Long fields, so that the word-at-a-time searches take part.
        {"averyveryverylongword\x01with\x1F\x7F\x80"
         "control next",
         "ww"},
        {"ns::Class::member_function(int,char*)\tafter", "qw"},
        {"abcdefghijklmnop\\ qrstuvwxyz0123 rest", "lw"},
        {"\"abcdefghijklmnop\\\"qrstuvwxyz 0123\" rest", "lw"},
        {"'abcdefghijklmnopqrstu\\'vwxyz 0123' rest", "lw"},
        {"abcdefghijklmnopqrstuvwxyz\\", "l"},  // backslash as last byte
        {"abcdefghijklmnopqrstuvwxy\\z", "l"},  // escape then end
        {"\\ abc", "lw"},                       // a backslash opening a token
        {"01234567890123456789", "uw"},
    };
    for (const StreamCase& c : cases) {
        EXPECT_EQ(readWithStream(c.line, c.fields), readWithCursor(c.line, c.fields))
            << "line: " << c.line << " fields: " << c.fields;
    }
}

TEST(RecordLineCursor, RejectsNumbersTheLineFieldCannotHold) {
    const char* const lines[] = {"-1", "-0", "4294967296", "99999999999999999999", "+", "-", "x1"};
    for (const char* line : lines) {
        RecordLineCursor cursor(line);
        std::uint32_t value = 7;
        cursor.readUnsigned(value);
        EXPECT_TRUE(cursor.failed()) << line;
        EXPECT_EQ(0u, value) << line;
    }
}

TEST(RecordLineCursor, StaysFailedOnceAReadHasFailed) {
    RecordLineCursor cursor("x 12 y");
    std::uint32_t value = 0;
    cursor.readUnsigned(value);
    ASSERT_TRUE(cursor.failed());
    std::string_view word = "unchanged";
    char c = 'k';
    std::string token = "old";
    cursor.readWord(word).readChar(c).readLiteralToken(token);
    EXPECT_TRUE(cursor.failed());
    EXPECT_TRUE(word.empty());
    EXPECT_EQ('k', c);
    EXPECT_TRUE(token.empty());
}

TEST(RecordLineCursor, TellsTheRestAndTheEnd) {
    RecordLineCursor cursor("a b \t ");
    std::string_view word;
    cursor.readWord(word);
    EXPECT_FALSE(cursor.atEnd());
    EXPECT_EQ(" b \t ", cursor.rest());
    cursor.readWord(word);
    EXPECT_TRUE(cursor.atEnd());
    EXPECT_FALSE(cursor.failed());
}

}  // namespace
