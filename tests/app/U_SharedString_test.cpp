/*
 * Exercises U_SharedString through its public operations: the running byte hash kept across
 * assignment and appends, capacity grown in 16-byte blocks, copies that share one block until one
 * of them changes, appends and assignments whose source lies in the string's own block, byte-wise
 * comparison, and reading blank-separated words from a stream. Each test builds its strings
 * locally, so no state passes between tests.
 */
#include "app/U_SharedString.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// Failure messages show the text.
static void PrintTo(const U_SharedString& text, std::ostream* stream) {
    *stream << '"' << text.c_str() << '"';
}

namespace {

TEST(U_SharedString, HashOfTheBytes) {
    struct Case {
        std::string text;
        std::uint64_t hash;
    };
    // The empty text hashes to 0, and the one byte A4 gives a value with every higher bit set, so
    // a byte such as A4 enters the hash sign-extended.
    const Case cases[] = {
        {"", 0},
        {"abc", 0x6743},
        {"\xA4", 0xFFFFFFFFFFFFFFA4ULL},
        {"a\xA4", 0xFFFFFFFFFFFFF9B4ULL},
    };
    for (const Case& c : cases) {
        U_SharedString assigned(c.text.c_str());
        EXPECT_EQ(assigned.hash(), c.hash) << c.text;
        // Appending byte by byte continues the same running hash.
        U_SharedString appended;
        for (char byte : c.text) {
            appended += byte;
        }
        EXPECT_EQ(appended.hash(), c.hash) << c.text;
        // hash(n) must equal the full hash reduced modulo n.
        EXPECT_EQ(assigned.hash(7), c.hash % 7);
    }
    // Assigning a text starts the hash again.
    U_SharedString text("zzz");
    // If assignment kept the hash of "zzz" running, this would not match the 0x6743 of a fresh
    // "abc".
    text = "abc";
    EXPECT_EQ(text.hash(), 0x6743u);
}

TEST(U_SharedString, CapacityOfANewRepresentationAndGrowth) {
    EXPECT_EQ(U_SharedString().capacity(), 16u);
    // 14 bytes plus the terminating NUL fit the first 16-byte block, but 15 bytes already move to
    // 32 and 31 bytes to 48.
    EXPECT_EQ(U_SharedString(std::string(14, 'x').c_str()).capacity(), 16u);
    EXPECT_EQ(U_SharedString(std::string(15, 'x').c_str()).capacity(), 32u);
    EXPECT_EQ(U_SharedString(std::string(31, 'x').c_str()).capacity(), 48u);

    // Appending one byte at a time grows by 16 each time the block is full.
    U_SharedString grown;
    std::size_t previous = grown.capacity();
    for (int i = 0; i < 100; ++i) {
        grown += 'y';
        // Capacity stays above the length and stays a multiple of 16 after every single-byte
        // append.
        ASSERT_GT(grown.capacity(), grown.length());
        ASSERT_EQ(grown.capacity() % 16, 0u);
        if (grown.capacity() != previous) {
            EXPECT_EQ(grown.capacity(), previous + 16) << "at length " << grown.length();
            previous = grown.capacity();
        }
    }
    EXPECT_EQ(grown.length(), 100u);
    EXPECT_EQ(std::string(grown.c_str()), std::string(100, 'y'));

    // Appending n bytes to a full block: ((capacity + n) rounded down to 16) + 16.
    U_SharedString text(std::string(10, 'x').c_str());  // capacity 16
    text += std::string(40, 'z').c_str();               // 10 + 40 >= 16
    // 16 + 40 = 56, rounded down to 48, plus 16 gives 64, which holds the 50 bytes and the NUL.
    EXPECT_EQ(text.capacity(), 48u + 16u);
    EXPECT_EQ(text.length(), 50u);
}

TEST(U_SharedString, CopiesShareUntilOneChanges) {
    U_SharedString original("abc");
    U_SharedString copy(original);
    U_SharedString assigned;
    assigned = original;
    // Equal c_str pointers show that copy construction and assignment share the original's block
    // instead of copying the bytes.
    EXPECT_EQ(copy.c_str(), original.c_str());
    EXPECT_EQ(assigned.c_str(), original.c_str());
    EXPECT_EQ(original.compare(copy), 0);

    copy += 'd';
    // Appending to a shared copy moves it to a block of its own, while original and assigned keep
    // the old text.
    EXPECT_NE(copy.c_str(), original.c_str());
    EXPECT_EQ(copy, "abcd");
    EXPECT_EQ(original, "abc");
    EXPECT_EQ(assigned, "abc");
    // The separated copy's hash continues from "abc" and must match that of a fresh "abcd".
    EXPECT_EQ(copy.hash(), U_SharedString("abcd").hash());

    assigned = "other";
    EXPECT_EQ(original, "abc");
    EXPECT_EQ(assigned, "other");

    const U_SharedString& self = original;
    original = self;  // self-assignment keeps the text alive
    EXPECT_EQ(original, "abc");
}

TEST(U_SharedString, AppendingToItselfDoubles) {
    U_SharedString text("abcdefghij");
    // The source is the destination itself; the result must be the 10 bytes twice, with the hash
    // of a fresh string of those 20 bytes.
    text += text;
    EXPECT_EQ(text, "abcdefghijabcdefghij");
    EXPECT_EQ(text.hash(), U_SharedString("abcdefghijabcdefghij").hash());
    U_SharedString shared(text);
    // shared still shares text's block, so appending it to itself must leave text at 20 bytes
    // while shared reaches 40.
    shared += shared;
    EXPECT_EQ(shared.length(), 40u);
    EXPECT_EQ(text.length(), 20u);
}

TEST(U_SharedString, OwnTextMayBeAppendedOrAssigned) {
    // The pointer lies in the string's own block, which must stay valid until
    // the bytes are copied, also when the block grows.
    U_SharedString text("0123456789abcd");  // capacity 16, about to grow
    // Length 14 in a 16-byte block: appending 14 more forces growth while the source pointer still
    // points into the old block.
    text += text.c_str();
    EXPECT_EQ(text, "0123456789abcd0123456789abcd");
    // Offset 22 of the 28-byte text is the second "89abcd", so 6 bytes are appended, reaching 34.
    text += text.c_str() + 22;
    EXPECT_EQ(text, "0123456789abcd0123456789abcd89abcd");

    U_SharedString shifted("0123456789");
    // The source overlaps the destination, starting 4 bytes in, and the hash must restart as for a
    // fresh "456789".
    shifted = shifted.c_str() + 4;
    EXPECT_EQ(shifted, "456789");
    EXPECT_EQ(shifted.hash(), U_SharedString("456789").hash());
}

TEST(U_SharedString, EqualityAndCompare) {
    EXPECT_TRUE(U_SharedString("abc") == U_SharedString("abc"));
    EXPECT_TRUE(U_SharedString("abc") != U_SharedString("abd"));
    EXPECT_TRUE(U_SharedString("abc") == "abc");
    EXPECT_TRUE(U_SharedString("abc") != "ab");
    // A default-constructed string compares equal to a null pointer.
    EXPECT_TRUE(U_SharedString() == nullptr);

    struct Case {
        const char* left;
        const char* right;
        int expected;
    };
    // A4 sorts after "a" (0x61), so compare orders bytes as unsigned, unlike the sign-extended
    // hash; a proper prefix sorts first.
    const Case cases[] = {
        {"abc", "abc", 0}, {"abc", "abd", -1}, {"abd", "abc", 1}, {"ab", "abc", -1},
        {"abc", "ab", 1},  {"\xA4", "a", 1},   {"a", "\xA4", -1}, {"", "", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(U_SharedString(c.left).compare(U_SharedString(c.right)), c.expected)
            << c.left << " vs " << c.right;
    }
}

TEST(U_SharedString, OneCharacterAndIndex) {
    U_SharedString nul('\0');
    // The length is stored rather than found by scanning for NUL, so a single NUL character still
    // gives length 1.
    EXPECT_EQ(nul.length(), 1u);
    U_SharedString letter('x');
    EXPECT_EQ(letter, "x");
    EXPECT_EQ(letter[0], 'x');
    // Index 1 reaches the terminating NUL after the single character.
    EXPECT_EQ(letter[1], '\0');
    // A null pointer makes an empty string.
    EXPECT_EQ(U_SharedString(static_cast<const char*>(nullptr)).length(), 0u);
}

TEST(U_SharedString, ReadsOneWordOfAnyLength) {
    std::string longWord(5000, 'w');
    // Tab, newline, CR and space separate words; the 5000-byte word needs reading with no fixed
    // buffer, and the bytes A4 A2 are not taken as blanks.
    std::istringstream stream("  first\t\n" + longWord + "\r\n\xA4\xA2 ");
    U_SharedString word;
    ASSERT_TRUE(stream >> word);
    EXPECT_EQ(word, "first");
    ASSERT_TRUE(stream >> word);
    EXPECT_EQ(word.length(), 5000u);
    ASSERT_TRUE(stream >> word);
    EXPECT_EQ(word, "\xA4\xA2");
    // At end of input the extraction fails and leaves word empty.
    EXPECT_FALSE(stream >> word);
    EXPECT_EQ(word, "");
}

}  // namespace
