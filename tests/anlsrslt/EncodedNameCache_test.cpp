#include "anlsrslt/EncodedNameCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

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

// A kept word is told by its encoded name: a word that differs from it only
// where the encoded name holds markers (the punctuation itself, another
// punctuation, a marker byte written as such) or by a quoted component that
// encoding shortens must still get its own encoding. Words that encoding
// shortens or that hold marker bytes get no entry.
TEST(EncodedNameCache, TellsNearlyEqualWordsApart) {
    struct Case {
        std::string word;
        bool kept;
    };
    const Case cases[] = {
        {"N::f(a,b)", true},
        {"N::f(a\x90"
         "b)",
         false},
        {"N::f\x8E"
         "a,b)",
         false},
        {"N::f\x8E"
         "a\x90"
         "b\x8F",
         false},
        {"N::f(a;b)", true},
        {"N::f[a,b]", true},
        {"N::f(a,b>", true},
        {"T<a,b>::g", true},
        {"T(a,b)::g", true},
        {"T<a(b)>::g", true},
        {"x::@op@", false},
        {"x::@op@(int)", false},
        {"x::@op(int)", true},
        {"x::@op@", false},
    };
    EncodedNameCache& cache = EncodedNameCache::instance();
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.word + " round " + std::to_string(round));
            const std::size_t before = cache.size();
            const EncodedNameCache::Names names = cache.names(c.word);
            const char* expected = internEncodedName(c.word);
            EXPECT_EQ(names.encoded, expected);
            EXPECT_EQ(names.holdsTemplateOpen, std::strchr(expected, '\x8C') != nullptr);
            EXPECT_EQ(cache.keyOf(names), symbolNameKey(expected));
            EXPECT_EQ(cache.size() - before, round == 0 && c.kept ? 1u : 0u);
        }
    }
}

TEST(EncodedNameCache, KeepsManyWordsThroughItsGrowth) {
    // Words of one entity on consecutive lines, then all of them again in
    // another order: each keeps its encoding and its key.
    EncodedNameCache& cache = EncodedNameCache::instance();
    const std::size_t before = cache.size();
    auto wordOf = [](int i) {
        return "ns" + std::to_string(i % 7) + "::C" + std::to_string(i) +
               (i % 2 == 0 ? "<T>::f(int)" : "::f(long)");
    };
    constexpr int kWords = 20000;
    std::vector<const char*> keys;
    for (int i = 0; i < kWords; ++i) {
        const EncodedNameCache::Names names = cache.names(wordOf(i));
        ASSERT_EQ(cache.names(wordOf(i)).encoded, names.encoded) << i;
        keys.push_back(cache.keyOf(names));
    }
    ASSERT_EQ(cache.size(), before + kWords);
    for (int i = kWords - 1; i >= 0; i -= 3) {
        const std::string word = wordOf(i);
        const EncodedNameCache::Names names = cache.names(word);
        ASSERT_EQ(names.encoded, internEncodedName(word.c_str())) << word;
        ASSERT_EQ(names.holdsTemplateOpen, i % 2 == 0) << word;
        ASSERT_EQ(cache.keyOf(names), keys[i]) << word;
        ASSERT_EQ(keys[i], symbolNameKey(names.encoded)) << word;
    }
    EXPECT_EQ(cache.size(), before + kWords);
}

TEST(EncodedNameCache, AfterReleaseGivesTheSameNamesWithoutNewTexts) {
    EncodedNameCache& cache = EncodedNameCache::instance();
    const std::vector<std::string> words = {"ns::C<T>::f(int)", "g(long, char)", "plain",
                                            "A::B::c"};
    std::vector<const char*> encoded;
    std::vector<const char*> keys;
    for (const std::string& word : words) {
        const EncodedNameCache::Names names = cache.names(word);
        encoded.push_back(names.encoded);
        keys.push_back(cache.keyOf(names));
    }
    cache.release();
    EXPECT_EQ(cache.size(), 0u);
    const std::uint64_t ordinalBefore = internedOrdinal(internName("text interned before"));
    for (std::size_t i = 0; i < words.size(); ++i) {
        const EncodedNameCache::Names names = cache.names(words[i]);
        EXPECT_EQ(names.encoded, encoded[i]) << words[i];
        EXPECT_EQ(cache.keyOf(names), keys[i]) << words[i];
    }
    // Nothing new was interned in between, so later texts keep their order
    // of first interning.
    EXPECT_EQ(internedOrdinal(internName("text interned after")), ordinalBefore + 1);
}

TEST(EncodedNameCache, WordsWithNulBytesAreEncodedWhole) {
    const std::string word("A<x>::f(\0y)", 11);
    std::string encoded = word;
    encodeQualifiedName(encoded);
    EXPECT_EQ(internName(std::string_view(encoded)),
              EncodedNameCache::instance().encodedName(word));
}

}  // namespace
