#include "anlsrslt/EncodedNameCache.h"

#include <gtest/gtest.h>

#include <string>

#include "anlsrslt/SymbolTable.h"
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

TEST(EncodedNameCache, GivesTheSymbolKeyAndTemplateMarkerOfEachWordAlsoOnRepeatedLookups) {
    const std::string words[] = {"plain", "N::f(int,char)", "N::f(long,char)", "N::f(long,char)",
                                 "g()", "A<int>::h(x)", "A<int>::h(x)", "S::v", "", "T<a::b>",
                                 // Marker bytes written as such: no punctuation to encode, yet a
                                 // parameter list that the key blanks and a template marker.
                                 "raw\x8Eint\x8F", "raw\x8Elong\x8F", "end\x8F", "R\x8Cx\x8D"};
    EncodedNameCache& cache = EncodedNameCache::instance();
    auto keyOf = [&](const std::string& word) { return cache.keyOf(cache.names(word)); };
    for (int round = 0; round < 2; ++round) {
        for (const std::string& word : words) {
            const EncodedNameCache::Names names = cache.names(word);
            EXPECT_EQ(internEncodedName(word.c_str()), names.encoded) << word;
            EXPECT_EQ(symbolNameKey(names.encoded), cache.keyOf(names)) << word;
            EXPECT_EQ(std::string(names.encoded).find('\x8C') != std::string::npos,
                      names.holdsTemplateOpen)
                << word;
            // The same when the caller's scan tells whether encoding may
            // change the word.
            const bool mayChange = word.find_first_of(":(<") != std::string::npos;
            const EncodedNameCache::Names scanned = cache.names(word, mayChange);
            EXPECT_EQ(names.encoded, scanned.encoded) << word;
            EXPECT_EQ(names.holdsTemplateOpen, scanned.holdsTemplateOpen) << word;
            EXPECT_EQ(cache.keyOf(names), cache.keyOf(scanned)) << word;
        }
    }
    EXPECT_EQ(keyOf("N::f(int,char)"), keyOf("N::f(long,char)"));
    EXPECT_EQ(keyOf("raw\x8Eint\x8F"), keyOf("raw\x8Elong\x8F"));
    EXPECT_NE(keyOf("g()"), cache.names("g()").encoded);
}

TEST(EncodedNameCache, InternsAKeyOnlyWhenItIsAskedFor) {
    EncodedNameCache& cache = EncodedNameCache::instance();
    const EncodedNameCache::Names names = cache.names("K::unasked(int,int)");
    // The key text is new: interning it now gives the next ordinal.
    const std::uint64_t next = internedOrdinal(internName("marker before the key")) + 1;
    EXPECT_EQ(internedOrdinal(cache.keyOf(names)), next);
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
