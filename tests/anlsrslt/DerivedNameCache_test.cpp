#include "anlsrslt/DerivedNameCache.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "util/U_InternName.h"

namespace {

std::size_t computations = 0;

// The name up to its first '/', counting its calls.
std::string_view headOf(std::string_view name) {
    ++computations;
    return name.substr(0, name.find('/'));
}

TEST(DerivedNameCache, ComputesOncePerPairAndGivesTheInternedResult) {
    computations = 0;
    DerivedNameCache cache;
    const char* name = internName("head/tail");
    const char* otherName = internName("head/other");
    const char* type = internName("int");
    const char* otherType = internName("long");
    struct Case {
        const char* name;
        const char* type;
        std::size_t computationsAfter;
        std::size_t sizeAfter;
    };
    // Pairs that share a name or a type are still pairs of their own; a
    // null type is a type like any other.
    const Case cases[] = {
        {name, type, 1, 1},      {name, type, 1, 1},      {name, otherType, 2, 2},
        {otherName, type, 3, 3}, {name, nullptr, 4, 4},   {name, nullptr, 4, 4},
        {name, otherType, 4, 4}, {otherName, type, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + (c.type != nullptr ? c.type : "(null)"));
        EXPECT_EQ(cache.lookup(c.name, c.type, headOf), internName("head"));
        EXPECT_EQ(computations, c.computationsAfter);
        EXPECT_EQ(cache.size(), c.sizeAfter);
    }
}

TEST(DerivedNameCache, KeepsEveryPairThroughGrowth) {
    computations = 0;
    // Many names, each with two types, and every type with many names: the
    // pairs crowd the same homes and the array grows many times over.
    DerivedNameCache cache;
    std::vector<const char*> names;
    for (int i = 0; i < 60000; ++i) {
        names.push_back(internName(std::to_string(i) + "/x"));
    }
    const char* types[] = {internName("t1"), internName("t2")};
    for (const char* type : types) {
        for (const char* name : names) {
            cache.lookup(name, type, headOf);
        }
    }
    ASSERT_EQ(cache.size(), 2 * names.size());
    ASSERT_EQ(computations, 2 * names.size());
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            const char* expected = internName(std::to_string(i));
            ASSERT_EQ(cache.lookup(names[i], types[round], headOf), expected) << i;
        }
    }
    EXPECT_EQ(computations, 2 * names.size());
    EXPECT_EQ(cache.size(), 2 * names.size());
}

TEST(DerivedNameCache, TablesAreIndependent) {
    computations = 0;
    DerivedNameCache first;
    DerivedNameCache second;
    const char* name = internName("a/b");
    first.lookup(name, nullptr, headOf);
    EXPECT_EQ(second.size(), 0u);
    EXPECT_EQ(second.lookup(name, nullptr, headOf), internName("a"));
    EXPECT_EQ(computations, 2u);
}

}  // namespace
