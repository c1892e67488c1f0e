#include "anlsrslt/EncodedNameCache.h"

#include <gtest/gtest.h>

#include <string>

#include "util/QualifiedNameTestText.h"
#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"

namespace {

TEST(EncodedNameCache, GivesTheInternedEncodingOfEachWord) {
    const char* const words[] = {
        "plain", "N::f(int,char)", "A<B,C<D>>::g()", "x::@op@", "T<a::b>", "{c:S}::m(q)", "", "f(",
        "a:b"};
    EncodedNameCache& cache = EncodedNameCache::instance();
    for (const char* word : words) {
        // Twice: computed, then kept.
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(internEncodedName(word), cache.encodedName(word))
                << word << " round " << round;
        }
    }
}

TEST(EncodedNameCache, KeepsOnlyWordsThatEncodingMayChange) {
    EncodedNameCache& cache = EncodedNameCache::instance();
    const std::size_t before = cache.size();
    cache.encodedName("just_a_name");
    cache.encodedName("just_a_name");
    EXPECT_EQ(before, cache.size());
    cache.encodedName("S::kept(x)");
    cache.encodedName("S::kept(x)");
    EXPECT_EQ(before + 1, cache.size());
}

TEST(EncodedNameCache, WordsWithNulBytesAreEncodedWhole) {
    const std::string word("A<x>::f(\0y)", 11);
    std::string encoded = word;
    encodeQualifiedName(encoded);
    EXPECT_EQ(internName(std::string_view(encoded)),
              EncodedNameCache::instance().encodedName(word));
}

}  // namespace
