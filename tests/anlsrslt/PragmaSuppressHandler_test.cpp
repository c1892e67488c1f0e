#include "anlsrslt/PragmaSuppressHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "ReadDriverFixture.h"
#include "anlsrslt/IncludeLocationMap.h"
#include "anlsrslt/P_Diagnostic.h"
#include "app/U_FilenameConversions.h"
#include "util/U_CountedPtr.h"

namespace {

U_Filename file(const char* path) {
    return fromInternalPath(path);
}

// The tokens are moved into the record, and the file is stored as a shared filename proxy.
PragmaRecord directive(const char* path, std::uint32_t line, std::vector<std::string> words) {
    PragmaRecord record;
    record.file = FilenameProxy::get(file(path));
    record.line = line;
    record.m_tokens = std::move(words);
    return record;
}

// Only the file and line matter to these tests, so the column is always 0.
bool suppressedAt(const char* path, std::uint32_t line, std::uint32_t message) {
    return isMessagePragmaSuppressed(makeLocation(file(path), line, 0), message);
}

struct TokenCase {
    std::string name;
    std::vector<std::string> tokens;
    std::vector<std::uint32_t> suppressed;  // among the probes 0 to 12 and 1234
};

std::ostream& operator<<(std::ostream& out, const TokenCase& c) {
    return out << c.name;
}

class PragmaTokens : public ::testing::TestWithParam<TokenCase> {};

TEST_P(PragmaTokens, SwitchOffExactlyTheListedMessages) {
    const TokenCase& c = GetParam();
    pragmaMessagesOff(directive("/src/a.c", 10, c.tokens));
    // 1234 lies outside 0 to 12, so a bare "off" can be seen to cover numbers beyond the small
    // probes.
    std::vector<std::uint32_t> probes{1234};
    for (std::uint32_t message = 0; message <= 12; ++message)
        probes.push_back(message);
    std::vector<std::uint32_t> before;
    std::vector<std::uint32_t> after;
    for (const std::uint32_t message : probes) {
        if (suppressedAt("/src/a.c", 9, message))
            before.push_back(message);
        if (suppressedAt("/src/a.c", 11, message))
            after.push_back(message);
    }
    EXPECT_TRUE(before.empty());
    std::vector<std::uint32_t> expected = c.suppressed;
    std::sort(expected.begin(), expected.end());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, expected);
}

// Each name argument becomes the gtest case name. The words after "off" are numbers separated by
// ",", and "a - b" is an inclusive range. Without any number, every message is off.
INSTANTIATE_TEST_SUITE_P(
    Words, PragmaTokens,
    ::testing::Values(
        TokenCase{"NameAlone", {"off"}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1234}},
        TokenCase{"OneNumber", {"off", "1234"}, {1234}},
        TokenCase{"Range", {"off", "3", "-", "6"}, {3, 4, 5, 6}},
        TokenCase{"DashAtEnd", {"off", "10", "-"}, {10}},
        TokenCase{"List", {"off", "1", ",", "2", "-", "5", ",", "7"}, {1, 2, 3, 4, 5, 7}},
        TokenCase{"NumberWithoutSeparatorIsDropped", {"off", "1", "2", "3"}, {3}},
        TokenCase{"TextWithoutDigitsCountsAsZero", {"off", "x", ",", "12"}, {0, 12}},
        TokenCase{"ReversedRangeSwitchesOffNothing", {"off", "8", "-", "4"}, {}},
        TokenCase{"TrailingCommaAfterRange", {"off", "2", "-", "3", ","}, {2, 3}}),
    [](const ::testing::TestParamInfo<TokenCase>& info) { return info.param.name; });

TEST(PragmaSuppressHandler, OnSwitchesBackOn) {
    pragmaMessagesOff(directive("/src/a.c", 10, {"off", "7", ",", "9"}));
    // Message 7 is still suppressed on the line of the "on" directive and free from the next line,
    // while 9 stays off.
    pragmaMessagesOn(directive("/src/a.c", 20, {"on", "7"}));
    EXPECT_TRUE(suppressedAt("/src/a.c", 20, 7));
    EXPECT_FALSE(suppressedAt("/src/a.c", 21, 7));
    EXPECT_TRUE(suppressedAt("/src/a.c", 21, 9));
}

// Numbers at both ends of the 32-bit range, given as the analyser writes them.
TEST(PragmaSuppressHandler, NumbersAtTheEndsOfTheRangeAreNotWrapped) {
    pragmaMessagesOff(directive("/src/a.c", 1, {"off", "2147483645", "-", "2147483647"}));
    pragmaMessagesOff(directive("/src/a.c", 1, {"off", "-2147483648", "-", "-2147483646"}));
    pragmaMessagesOn(directive("/src/a.c", 5, {"on", "2147483647", ",", "-2147483648"}));
    pragmaMessagesOff(directive("/src/a.c", 6, {"off", "2147483640", "-", "2147483647"}));
    const std::uint32_t highest = INT_MAX;
    // INT_MIN is 0x80000000 as an unsigned number, so negative words map to the upper half of the
    // unsigned range.
    const std::uint32_t lowest = static_cast<std::uint32_t>(INT_MIN);
    EXPECT_TRUE(suppressedAt("/src/a.c", 3, highest));
    EXPECT_TRUE(suppressedAt("/src/a.c", 5, lowest)) << "the closing line lies inside";
    EXPECT_FALSE(suppressedAt("/src/a.c", 7, lowest));
    EXPECT_TRUE(suppressedAt("/src/a.c", 7, lowest + 1));
    EXPECT_TRUE(suppressedAt("/src/a.c", 7, highest));
    EXPECT_TRUE(suppressedAt("/src/a.c", 7, highest - 6));
    // 0x7FFFFFF0 lies just below INT_MAX-7 and 0x80000010 lies above INT_MIN+2. Both stay free,
    // which shows no range wrapped around.
    for (const std::uint32_t middle : {0u, 1u, 1000u, 0x7FFFFFF0u, 0x80000010u})
        EXPECT_FALSE(suppressedAt("/src/a.c", 7, middle)) << middle;
}

// A directive in a header applies to the inclusion that the include map
// records for it at the time, and regions stay with their source.
TEST(PragmaSuppressHandler, HeaderDirectiveCarriesItsIncludeChain) {
    recordIncludeLocation(U_CountedPtr<P_IncludeRelation>(new P_IncludeRelation{
        FilenameProxy::get(file("/src/a.c")), FilenameProxy::get(file("/src/h.h")), 3}));
    pragmaMessagesOff(directive("/src/h.h", 5, {"off", "42"}));
    pragmaMessagesOn(directive("/src/h.h", 8, {"on", "42"}));
    EXPECT_TRUE(suppressedAt("/src/h.h", 6, 42));
    EXPECT_FALSE(suppressedAt("/src/h.h", 9, 42));
    // The includer a.c is not covered by a region that was opened in its header.
    EXPECT_FALSE(suppressedAt("/src/a.c", 4, 42));
    EXPECT_FALSE(suppressedAt("/src/b.c", 6, 42));
}

class PragmaSuppressHandlerTest : public ReadDriverFixture {
protected:
    // Installs a state parsed from no words as the current arguments before each test.
    void SetUp() override { installWords({}); }
};

TEST_F(PragmaSuppressHandlerTest, RegionLeftOpenInOneSourceMissesTheNext) {
    pragmaMessagesOff(directive("/src/a.c", 10, {"off"}));
    P_Diagnostic* inA = P_createDiagnostic(5, "/src/a.c", 30);
    P_Diagnostic* inB = P_createDiagnostic(5, "/src/b.c", 30);
    EXPECT_TRUE(isDiagnosticPragmaSuppressed(inA));
    EXPECT_FALSE(isDiagnosticPragmaSuppressed(inB));
    pragmaMessagesOn(directive("/src/b.c", 40, {"on"}));
    EXPECT_TRUE(isDiagnosticPragmaSuppressed(inA)) << "b.c closes no region of a.c";
    // The test owns the diagnostics it created and deletes them itself.
    delete inA;
    delete inB;
}

TEST_F(PragmaSuppressHandlerTest, EmptyTableSuppressesNothing) {
    P_Diagnostic* diagnostic = P_createDiagnostic(1, "/src/a.c", 1);
    EXPECT_FALSE(isDiagnosticPragmaSuppressed(diagnostic));
    delete diagnostic;
}

TEST(PragmaSuppressHandlerDeathTest, DirectiveWithoutNameFailsTheAssertion) {
    // With no tokens, even the name is missing, which breaks the assertion that at least one token
    // is present. The escaped parentheses are there because gtest matches the message as a regular
    // expression.
    EXPECT_DEATH(pragmaMessagesOff(directive("/src/a.c", 1, {})),
                 "Assertion at PragmaSuppressHandler:38: Assertion 'rec.m_tokens.size\\(\\) >= "
                 "1' failed.");
}

}  // namespace
