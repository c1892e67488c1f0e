/*
 * Checks the option cache built from "-prodoption client::text" arguments. Each value is split at
 * its first "::" into an interned client name and an interned option text. The pairs are kept in a
 * cache that groups the texts by client in the order given. The cache is built once from the
 * current arguments that ReadDriverFixture's installWords sets. Under the debug word
 * "always-first", every access rebuilds it instead. addOptionValues fills a caller-owned cache
 * from explicit options without using the current arguments.
 */
#include "anlsrslt/OptionCache.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ReadDriverFixture.h"
#include "app/C_Options.h"
#include "util/U_InternName.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Copies the pairs in iteration order, so the whole cache can be compared at once.
Pairs contentsOf(const P_OptionCache& cache) {
    Pairs pairs;
    for (const auto& [client, text] : cache) {
        pairs.emplace_back(client, text);
    }
    return pairs;
}

// The option texts of client, in the cache's order.
std::vector<std::string> textsOf(const P_OptionCache& cache, const char* client) {
    std::vector<std::string> texts;
    // The lookup key is interned first, which is the form the client names are stored in.
    auto [first, last] = cache.equal_range(internName(client));
    for (auto position = first; position != last; ++position) {
        texts.push_back(optionTextAt(cache, position));
    }
    return texts;
}

class OptionCacheTest : public ReadDriverFixture {};

TEST_F(OptionCacheTest, SplitsTheProdoptionValuesAndSkipsMalformedOnes) {
    installWords({"-prodoption", "trel::forwardincludes", "-prodoption", "pal::depth=3",
                  "-prodoption", "noseparator", "-prodoption", "trel::", "-prodoption",
                  "trel::forwardincludes", "-prodoption", "::anonymous"});
    const P_OptionCache& cache = optionCache();
    // Six values give four entries. "noseparator" has no "::" and "trel::" has an empty text, so
    // both are dropped. The repeated trel value is kept twice. "::anonymous" gives the empty
    // client name.
    EXPECT_EQ(cache.size(), 4u);
    EXPECT_EQ(textsOf(cache, "trel"),
              (std::vector<std::string>{"forwardincludes", "forwardincludes"}));
    EXPECT_EQ(textsOf(cache, "pal"), std::vector<std::string>{"depth=3"});
    EXPECT_EQ(textsOf(cache, ""), std::vector<std::string>{"anonymous"});
    for (const auto& [client, text] : cache) {
        EXPECT_EQ(client, internName(client)) << "client names are interned";
        EXPECT_EQ(text, internName(text)) << "option texts are interned";
    }
}

TEST_F(OptionCacheTest, ValuesSplitAtTheFirstDoubleColon) {
    installWords({"-prodoption", "a::b::c", "-prodoption", "x:::y"});
    // "a::b::c" splits into "a" and "b::c". "x:::y" splits at the first two colons into "x" and
    // ":y".
    EXPECT_EQ(contentsOf(optionCache()), (Pairs{{"a", "b::c"}, {"x", ":y"}}));
}

TEST_F(OptionCacheTest, WithoutAlwaysFirstTheCacheIsBuiltOnce) {
    installWords({"-prodoption", "trel::first"});
    EXPECT_EQ(contentsOf(optionCache()), (Pairs{{"trel", "first"}}));
    installWords({"-prodoption", "trel::second"});
    EXPECT_EQ(contentsOf(optionCache()), (Pairs{{"trel", "first"}}))
        << "a change of the current arguments is not seen";
}

TEST_F(OptionCacheTest, WithAlwaysFirstEveryAccessFollowsTheCurrentArguments) {
    installWords({"-debug", "always-first", "-prodoption", "trel::first"});
    const P_OptionCache& first = optionCache();
    const auto firstPosition = first.begin();
    EXPECT_EQ(contentsOf(first), (Pairs{{"trel", "first"}}));

    installWords(
        {"-debug", "always-first", "-prodoption", "trel::second", "-prodoption", "trel::third"});
    EXPECT_EQ(contentsOf(optionCache()), (Pairs{{"trel", "second"}, {"trel", "third"}}));
    // The reference and position taken before the rebuild still read the old text "first".
    EXPECT_STREQ(optionTextAt(first, firstPosition), "first")
        << "a position of an earlier walk stays valid after a rebuild";

    // The first access without always-first still rebuilds once. After that, the cache stays
    // fixed.
    installWords({"-prodoption", "trel::fourth"});
    EXPECT_EQ(contentsOf(optionCache()), (Pairs{{"trel", "fourth"}}));
    installWords({"-prodoption", "trel::fifth"});
    EXPECT_EQ(contentsOf(optionCache()), (Pairs{{"trel", "fourth"}}))
        << "once always-first is gone the cache stays";
}

TEST_F(OptionCacheTest, WithoutCurrentArgumentsTheCacheIsEmpty) {
    EXPECT_TRUE(optionCache().empty());
}

TEST_F(OptionCacheTest, ExplicitOptionsFillAGivenCache) {
    C_OrphanFileHandler files;
    U_RefPtr<C_CmdArgs> args = parseWords({"-prodoption", "trel::a", "-prodoption", "z::b"}, files);
    P_OptionCache cache;
    addOptionValues(*args->options(), cache);
    // Adding the same options twice duplicates every entry. Nothing is merged.
    addOptionValues(*args->options(), cache);
    EXPECT_EQ(textsOf(cache, "trel"), (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(textsOf(cache, "z"), (std::vector<std::string>{"b", "b"}));
    EXPECT_FALSE(currentArgs().isSet()) << "the current arguments are not touched";
}

TEST_F(OptionCacheTest, TextAtTheEndIsAnAssertion) {
    P_OptionCache cache;
    // Asking for the text at the end position must stop the process through the assertion, not
    // read past the cache.
    EXPECT_DEATH(optionTextAt(cache, cache.end()),
                 "Assertion at Option:[0-9]+: Assertion 'iter != cache.end \\(\\) && \"We "
                 "should have a valid iterator\"' failed.");
}

}  // namespace
