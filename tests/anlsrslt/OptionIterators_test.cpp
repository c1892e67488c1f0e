/*
 * Checks the walk over one client's option texts through integer ids. getFirstOption hands out an
 * id positioned at the client's first text. getCurrentOption, getNextOption and isOptionAtEnd then
 * drive that walk. releaseOptionIterator returns an id so that it can be handed out again. A walk
 * keeps the texts it began with, even when the cache is rebuilt.
 */
#include "anlsrslt/OptionIterators.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReadDriverFixture.h"
#include "anlsrslt/OptionText.h"
#include "util/U_InternName.h"

namespace {

std::vector<std::string> walk(std::int32_t id) {
    std::vector<std::string> seen;
    // Reads texts until the walk reaches its end, so the id is used up afterwards.
    for (; !isOptionAtEnd(id); getNextOption(id)) {
        seen.push_back(getCurrentOption(id));
    }
    return seen;
}

class OptionIteratorsTest : public ReadDriverFixture {};

TEST_F(OptionIteratorsTest, WalksTheTextsOfOneClientInTheOrderGiven) {
    installWords({"-prodoption", "trel::forwardincludes", "-prodoption", "pal::depth=3",
                  "-prodoption", "noseparator", "-prodoption", "trel::", "-prodoption",
                  "trel::forwardincludes"});
    std::int32_t id = getFirstOption("trel");
    const char* text = getCurrentOption(id);
    EXPECT_EQ(text, internName("forwardincludes"));
    // A bare text with no separator counts as a boolean that is on.
    EXPECT_TRUE(P_isBooleanOptionOn(text));
    EXPECT_EQ(walk(id), (std::vector<std::string>{"forwardincludes", "forwardincludes"}));
    EXPECT_EQ(walk(getFirstOption("pal")), std::vector<std::string>{"depth=3"});
    EXPECT_EQ(getFirstOption(std::string("trel").c_str()), 0) << "the name is interned to look";
}

TEST_F(OptionIteratorsTest, AClientWithoutOptionsGetsAWalkAtItsEnd) {
    installWords({"-prodoption", "trel::forwardincludes"});
    std::int32_t id = getFirstOption("nobody");
    EXPECT_TRUE(isOptionAtEnd(id));
    EXPECT_EQ(getCurrentOption(id), nullptr);
    // Ids are handed out in sequence. Once released, an id is the next one given out.
    EXPECT_EQ(getFirstOption("nobody"), id + 1);
    releaseOptionIterator(id);
    EXPECT_EQ(getFirstOption("trel"), id);
}

// Under "always-first" every query rebuilds the cache; a walk begun before
// a rebuild goes on over the texts it began with.
TEST_F(OptionIteratorsTest, AWalkInProgressOutlivesARebuildOfTheCache) {
    installWords({"-debug", "always-first", "-prodoption", "trel::a", "-prodoption", "trel::b"});
    std::int32_t early = getFirstOption("trel");
    EXPECT_EQ(getCurrentOption(early), std::string("a"));
    installWords({"-debug", "always-first", "-prodoption", "trel::c"});
    EXPECT_EQ(walk(getFirstOption("trel")), std::vector<std::string>{"c"});
    // The walk begun before the rebuild still yields a and b. The new walk sees only c.
    EXPECT_EQ(walk(early), (std::vector<std::string>{"a", "b"}));
}

TEST_F(OptionIteratorsTest, ANullClientIsAnAssertion) {
    // A null client must stop the process with the assertion message.
    EXPECT_DEATH(getFirstOption(nullptr),
                 "Assertion at postanalysis:193: Assertion '0 != value && \"Do not call "
                 "getFirstOption with a null option\"' failed.");
}

}  // namespace
