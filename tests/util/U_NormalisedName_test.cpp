/*
 * Checks that normalisedName turns a name carrying marker bytes into its printable text and
 * returns the interned pointer for that text, so results compare by address. normalisedNameCached
 * gives the same pointer through a cache whose entry count the tests read before and after calls.
 * normalisedNameOfInterned must agree with the cached form for interned input, and null input
 * gives null.
 */
#include "util/U_NormalisedName.h"

#include <gtest/gtest.h>

#include <string>

#include "QualifiedNameTestText.h"
#include "util/U_InternName.h"

namespace {

TEST(U_NormalisedName, IsTheInternedDecodedText) {
    const std::string encoded = markers("N::f#<int#>#(A#,B#)");
    const char* printable = normalisedName(encoded.c_str());
    EXPECT_STREQ(printable, "N::f<int>(A,B)");
    // This compares pointers, not text: the result is the same interned string that internName
    // hands out for the decoded text.
    EXPECT_EQ(printable, internName("N::f<int>(A,B)"));
    EXPECT_EQ(normalisedNameCached(encoded.c_str()), printable);
}

TEST(U_NormalisedName, CacheIsKeyedByTheTextNotItsAddress) {
    const std::string first = markers("A#<T#>::g#(x#)");
    const std::string second = first;  // equal text at another address
    ASSERT_NE(first.c_str(), second.c_str());
    const std::size_t before = normalisedNameCacheEntries();
    const char* printable = normalisedNameCached(first.c_str());
    // The first sight of this text adds one entry. The copy at another address below must hit that
    // entry, so the count stays at before + 1.
    EXPECT_EQ(normalisedNameCacheEntries(), before + 1);
    EXPECT_EQ(normalisedNameCached(second.c_str()), printable);
    EXPECT_EQ(normalisedNameCacheEntries(), before + 1);
    EXPECT_STREQ(printable, "A<T>::g(x)");

    // Different text (U instead of T) makes a second entry.
    normalisedNameCached(markers("A#<U#>::g#(x#)").c_str());
    EXPECT_EQ(normalisedNameCacheEntries(), before + 2);
}

TEST(U_NormalisedName, TextWithoutMarkersIsItsOwnPrintableForm) {
    const std::size_t before = normalisedNameCacheEntries();
    const char* interned = internName("plain::name<nested>");
    EXPECT_EQ(normalisedName("plain::name<nested>"), interned);
    EXPECT_EQ(normalisedName(""), internName(""));
    // normalisedName on plain or empty text adds no cache entry.
    EXPECT_EQ(normalisedNameCacheEntries(), before);
}

TEST(U_NormalisedName, AnInternedTextGetsTheSameAnswerWithoutBeingMeasured) {
    const std::string cases[] = {
        "",
        "x",
        "plain::name<nested>",
        "a_plain_ascii_name_longer_than_sixteen_bytes::member",
        markers("N::f#<int#>#(A#,B#)"),
        markers("a_long_scope_name_before_the_markers::g#(int#)"),
        // High bytes that are no markers (EUC text), before and after a
        // marker.
        "\xA4\xA2\xA4\xA4::value_with_a_long_name",
        markers("\xA4\xA2::h#(\xA4\xA4#)"),
        // A NUL inside: the printable form ends there.
        std::string("before\0after", 12),
        markers("N::f#<int#>") + std::string("\0#(", 3),
    };
    // Each case is interned first, so both functions see the same address. The cases cover short,
    // long, marked, high-byte and NUL-containing texts.
    for (const std::string& text : cases) {
        const char* interned = internName(text);
        EXPECT_EQ(normalisedNameOfInterned(interned), normalisedNameCached(interned))
            << "case of " << text.size() << " bytes";
    }
    EXPECT_EQ(normalisedNameOfInterned(nullptr), nullptr);
}

TEST(U_NormalisedName, NullGivesNull) {
    EXPECT_EQ(normalisedName(nullptr), nullptr);
    EXPECT_EQ(normalisedNameCached(nullptr), nullptr);
}

}  // namespace
