/*
 * Tests reading qualified names from a stream through U_QualifiedNameToken. Each extraction skips
 * leading white space, reads one word and replaces the target string with the rewritten word. The
 * expected forms are compared through notationOf. Every word is scanned from top level, and a read
 * that finds no word leaves the target empty.
 */
#include "util/U_QualifiedNameToken.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "QualifiedNameTestText.h"

namespace {

TEST(U_QualifiedNameToken, ReadsOneWordAndEncodesIt) {
    std::istringstream stream("  N::f<int>(A,B)\tnext\n");
    std::string name = "old";
    // The tab ends the first word, and the earlier "old" is replaced rather than appended to.
    ASSERT_TRUE(stream >> U_QualifiedNameToken(name));
    EXPECT_EQ(notationOf(name), "N::f#<int#>#(A#,B#)");
    ASSERT_TRUE(stream >> U_QualifiedNameToken(name));
    // A word without brackets comes back unchanged, so it is compared directly.
    EXPECT_EQ(name, "next");
}

TEST(U_QualifiedNameToken, EveryWordStartsAtTopLevel) {
    // The first word leaves its parameter list open; the next is not inside it.
    std::istringstream stream("f(a<b g(x)");
    std::string first;
    std::string second;
    // The reads chain because each extraction yields the stream; "f(a<b" leaves both '(' and '<'
    // unclosed.
    stream >> U_QualifiedNameToken(first) >> U_QualifiedNameToken(second);
    EXPECT_EQ(notationOf(first), "f#(a<b");
    EXPECT_EQ(notationOf(second), "g#(x#)");
}

TEST(U_QualifiedNameToken, FailedReadLeavesTheTargetEmpty) {
    for (const char* input : {"", "   \n\t "}) {
        std::istringstream stream(input);
        std::string name = "previous";
        // Empty input and input holding only white space both fail the read and clear the target.
        EXPECT_FALSE(stream >> U_QualifiedNameToken(name)) << '"' << input << '"';
        EXPECT_TRUE(name.empty()) << '"' << input << '"';
    }
    std::istringstream stream("only");
    std::string name;
    stream >> U_QualifiedNameToken(name);
    EXPECT_EQ(name, "only");
    // Nothing follows "only", so this read fails and empties name.
    EXPECT_FALSE(stream >> U_QualifiedNameToken(name));
    EXPECT_TRUE(name.empty());
}

TEST(U_QualifiedNameToken, DropsTheClosingAtOfAQuotedComponent) {
    // The '@' after "()" closes the quoted component and is dropped, so the brackets inside the
    // quote get no marks while the parameter list does.
    std::istringstream stream("N::@operator()@(int)");
    std::string name;
    stream >> U_QualifiedNameToken(name);
    EXPECT_EQ(notationOf(name), "N::@operator()#(int#)");
}

}  // namespace
