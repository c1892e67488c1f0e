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
    EXPECT_EQ(printable, internName("N::f<int>(A,B)"));
    EXPECT_EQ(normalisedNameCached(encoded.c_str()), printable);
}

TEST(U_NormalisedName, CacheIsKeyedByTheTextNotItsAddress) {
    const std::string first = markers("A#<T#>::g#(x#)");
    const std::string second = first;  // equal text at another address
    ASSERT_NE(first.c_str(), second.c_str());
    const std::size_t before = normalisedNameCacheEntries();
    const char* printable = normalisedNameCached(first.c_str());
    EXPECT_EQ(normalisedNameCacheEntries(), before + 1);
    EXPECT_EQ(normalisedNameCached(second.c_str()), printable);
    EXPECT_EQ(normalisedNameCacheEntries(), before + 1);
    EXPECT_STREQ(printable, "A<T>::g(x)");

    normalisedNameCached(markers("A#<U#>::g#(x#)").c_str());
    EXPECT_EQ(normalisedNameCacheEntries(), before + 2);
}

TEST(U_NormalisedName, TextWithoutMarkersIsItsOwnPrintableForm) {
    const std::size_t before = normalisedNameCacheEntries();
    const char* interned = internName("plain::name<nested>");
    EXPECT_EQ(normalisedName("plain::name<nested>"), interned);
    EXPECT_EQ(normalisedName(""), internName(""));
    EXPECT_EQ(normalisedNameCacheEntries(), before);
}

TEST(U_NormalisedName, NullGivesNull) {
    EXPECT_EQ(normalisedName(nullptr), nullptr);
    EXPECT_EQ(normalisedNameCached(nullptr), nullptr);
}

}  // namespace
