/*
 * Tests U_LiteralToken, a stream extractor that reads one C-like token into a string as written.
 * Leading spaces are skipped. A quoted literal, optionally prefixed by L, runs to its closing
 * quote, with escapes kept. An unquoted run ends at the next blank, and a backslash keeps an
 * escaped space inside it. Binding the extractor empties the target. Reaching the end of input
 * before a token ends sets fail, but the target keeps what was read.
 */
#include "util/U_LiteralToken.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct TokenCase {
    std::string input;
    std::string token;
    bool failed;       // the stream reports a failure afterwards
    std::string rest;  // what is left to read when it did not fail
};

// Reads up to a NUL or the end, which here is everything left, since no input holds a NUL.
std::string restOf(std::istream& stream) {
    std::string rest;
    std::getline(stream, rest, '\0');
    return rest;
}

TEST(U_LiteralToken, ReadsQuotedAndUnquotedTokensAsTheyStand) {
    // An unquoted token also consumes the blank after it ("abc def" leaves "def"), while a quoted
    // token stops at its closing quote ("'x' y" leaves " y"). Only spaces are skipped before a
    // token: a leading tab stays part of it.
    const TokenCase cases[] = {
        {" L\"a\\\"b\" ", "L\"a\\\"b\"", false, " "},
        {"abc def", "abc", false, "def"},
        {"abc", "abc", true, ""},
        {"   42 ", "42", false, ""},
        {"'x' y", "'x'", false, " y"},
        {"'\\'' y", "'\\''", false, " y"},
        {"L'c'", "L'c'", false, ""},
        {"\"a b\"c", "\"a b\"", false, "c"},
        {"\"\\\\\" x", "\"\\\\\"", false, " x"},
        {"a\\ b c", "a\\ b", false, "c"},
        {"\"abc", "\"abc", true, ""},
        {"'", "'", true, ""},
        {"", "", true, ""},
        {"    ", "", true, ""},
        {"L", "L", true, ""},
        {"L abc", "L", false, "abc"},
        {"\tabc def", "\tabc", false, "def"},
        {"0x1FuL ", "0x1FuL", false, ""},
    };
    for (const TokenCase& c : cases) {
        std::istringstream input(c.input);
        // "stale" shows that the target is overwritten even when the read fails, for example to ""
        // on empty input.
        std::string token = "stale";
        input >> U_LiteralToken(token);
        EXPECT_EQ(token, c.token) << "input '" << c.input << "'";
        EXPECT_EQ(input.fail(), c.failed) << "input '" << c.input << "'";
        if (!c.failed) {
            EXPECT_EQ(restOf(input), c.rest) << "input '" << c.input << "'";
        }
    }
}

TEST(U_LiteralToken, ReadsSuccessiveTokensAndEmptiesTheTargetWhenBound) {
    std::istringstream input("1 'a' L\"s t\" end");
    std::string a, b, c, d;
    input >> U_LiteralToken(a) >> U_LiteralToken(b) >> U_LiteralToken(c) >> U_LiteralToken(d);
    EXPECT_EQ(a, "1");
    EXPECT_EQ(b, "'a'");
    EXPECT_EQ(c, "L\"s t\"");
    EXPECT_EQ(d, "end");
    std::string kept = "old";
    // Binding alone clears the target, before any read.
    U_LiteralToken bound(kept);
    EXPECT_EQ(kept, "");
}

}  // namespace
