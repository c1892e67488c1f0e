/*
 * Tests U_Location, a shared handle to a position (file, line, column) with optional parts: an
 * include location, a macro history, an HL location, and an instantiated-from location with its
 * display name and depth. create makes a new object carrying only the parts that are set.
 * withHLLoc and withInstFromLoc return new locations that share the other parts. Equality is
 * object identity. U_compareLocations orders by the file's first interning and then by signed line
 * and column, while U_compareLocationsByName compares path bytes. Reading an unset location or a
 * missing part fails an assertion, and chains of a million links are freed without deep recursion.
 */
#include "util/U_Location.h"

#include <gtest/gtest.h>

#include <string>

#include "util/U_MacroHistory.h"

namespace {

// Counts its own destruction into a caller's int, so tests can see when the last reference goes.
// Each displayText variant appends its number, so the variants can be told apart.
class CountedDisplayName : public U_EntityDisplayName {
public:
    CountedDisplayName(std::string text, int* deletions)
        : m_text(std::move(text)), m_deletions(deletions) {}
    ~CountedDisplayName() override {
        if (m_deletions != nullptr) {
            ++*m_deletions;
        }
    }
    std::string displayText1() const override { return m_text; }
    std::string displayText2() const override { return m_text + "2"; }
    std::string displayText3() const override { return m_text + "3"; }
    std::string displayText4() const override { return m_text + "4"; }
    std::string displayText5() const override { return m_text + "5"; }

private:
    std::string m_text;
    int* m_deletions;
};

// deletions may be null, and then destruction is not counted.
U_RefPtr<U_EntityDisplayName> displayName(const std::string& text, int* deletions = nullptr) {
    return new CountedDisplayName(text, deletions);
}

// File names unique to this test program, so that the order of first
// interning is the order of the calls.
U_Filename file(const std::string& path) {
    // The given name differs from the full path, so tests can tell which of the two a location
    // reports.
    return U_Filename(path, "given/" + path);
}

class U_LocationTest : public testing::Test {
protected:
    // Members are initialised in declaration order: m_includeSite and m_history read m_main, so it
    // must come first.
    const U_Filename m_main = file("/loc/src/main.c");
    const U_Filename m_header = file("/loc/inc/header.h");
    const U_Location m_includeSite = U_Location::create(m_main, 3, 1);
    // A single macro step: MAX at main.c 9:5, with no further step.
    const U_RefPtr<U_MacroHistory> m_history =
        new U_MacroHistory(U_Location::create(m_main, 9, 5), U_Identifier("MAX"), nullptr);
};

TEST_F(U_LocationTest, DefaultLocationIsUnset) {
    U_Location unset;
    EXPECT_FALSE(unset.isSet());
    EXPECT_EQ(unset, U_Location());
}

// Every row has header.h at 7:2 plus the parts it should carry. Passing an unset include location
// or a null history to create leaves that part out.
TEST_F(U_LocationTest, CreateAddsExactlyThePartsThatAreSet) {
    struct Case {
        U_Location location;
        bool include, macro;
    } cases[] = {
        {U_Location::create(m_header, 7, 2), false, false},
        {U_Location::create(m_includeSite, m_header, 7, 2), true, false},
        {U_Location::create(U_Location(), m_header, 7, 2), false, false},
        {U_Location::create(m_header, 7, 2, m_history), false, true},
        {U_Location::create(m_header, 7, 2, U_RefPtr<U_MacroHistory>()), false, false},
        {U_Location::create(m_includeSite, m_header, 7, 2, m_history), true, true},
        {U_Location::create(m_includeSite, m_header, 7, 2, nullptr), true, false},
        {U_Location::create(U_Location(), m_header, 7, 2, m_history), false, true},
        {U_Location::create(U_Location(), m_header, 7, 2, nullptr), false, false},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(row++);
        ASSERT_TRUE(c.location.isSet());
        EXPECT_EQ(c.location.file(), m_header);
        // The given name is "given/" plus a path that starts with "/", hence the double slash.
        EXPECT_EQ(c.location.file().givenName(), "given//loc/inc/header.h");
        EXPECT_EQ(c.location.line(), 7);
        EXPECT_EQ(c.location.column(), 2);
        EXPECT_EQ(c.location.hasInclLoc(), c.include);
        EXPECT_EQ(c.location.hasMacroHist(), c.macro);
        EXPECT_FALSE(c.location.hasHLLoc());
        EXPECT_FALSE(c.location.hasInstFromLoc());
        // The include location is the very object given, not a copy.
        EXPECT_EQ(c.location.inclLoc(), c.include ? m_includeSite : U_Location());
        if (c.macro) {
            EXPECT_EQ(c.location.macroHistory().pointer(), m_history.pointer());
        }
    }
}

TEST_F(U_LocationTest, MacroHistoryHoldsItsStepsAndCountsThem) {
    EXPECT_EQ(m_history->location().line(), 9);
    EXPECT_STREQ(m_history->macro().c_str(), "MAX");
    EXPECT_FALSE(m_history->next().isSet());
    U_RefPtr<U_MacroHistory> outer =
        new U_MacroHistory(m_includeSite, U_Identifier("MIN"), m_history);
    EXPECT_EQ(outer->next(), m_history);
    EXPECT_EQ(outer->location(), m_includeSite);
    // outer's next link holds a second reference beside the fixture's.
    EXPECT_EQ(m_history->referenceCount(), 2u);
}

TEST_F(U_LocationTest, WithHLLocReplacesTheHLPartAndSharesTheOthers) {
    int deletions = 0;
    U_Location from = U_Location::create(m_main, 40, 1);
    // base carries every part except HL, including an instantiated-from location at depth 1.
    U_Location base = U_Location::create(m_includeSite, m_header, 7, 2, m_history)
                          .withInstFromLoc(from, displayName("T", &deletions));
    U_Location first = base.withHLLoc(m_main, 100);
    // second replaces first's HL part; it does not add another.
    U_Location second = first.withHLLoc(m_header, 200);

    EXPECT_FALSE(base.hasHLLoc());
    ASSERT_TRUE(first.hasHLLoc());
    EXPECT_EQ(first.hlFile(), m_main);
    EXPECT_EQ(first.hlLine(), 100);
    EXPECT_EQ(second.hlFile(), m_header);
    EXPECT_EQ(second.hlLine(), 200);
    for (const U_Location& derived : {first, second}) {
        EXPECT_NE(derived, base);
        EXPECT_EQ(derived.file(), m_header);
        EXPECT_EQ(derived.line(), 7);
        EXPECT_EQ(derived.column(), 2);
        EXPECT_EQ(derived.inclLoc(), m_includeSite);
        EXPECT_EQ(derived.macroHistory(), m_history);
        EXPECT_EQ(derived.instFromLoc(), from);
        EXPECT_EQ(derived.instFromDisplayName(), base.instFromDisplayName());
        EXPECT_EQ(derived.instFromDepth(), 1u);
        // The HL part plays no role in U_compareLocations: derived compares equal to base, though
        // they are different objects.
        EXPECT_EQ(U_compareLocations(derived, base), 0);
    }
    // base, first and second still share the display name, so nothing has been deleted.
    EXPECT_EQ(deletions, 0);
}

TEST_F(U_LocationTest, WithInstFromLocTakesItsDepthFromTheFromLocation) {
    U_Location plain = U_Location::create(m_main, 1, 1);
    U_Location depth1 = plain.withInstFromLoc(U_Location::create(m_main, 2, 1), displayName("a"));
    // Depth is the from-location's depth plus one. Traced: plain has none and counts 0, so depth1
    // is 1; depth2 is 2 and depth3 is 3.
    U_Location depth2 = U_Location::create(m_main, 3, 1).withInstFromLoc(depth1, displayName("b"));
    U_Location depth3 = U_Location::create(m_main, 4, 1).withInstFromLoc(depth2, displayName("c"));
    EXPECT_EQ(depth1.instFromDepth(), 1u);
    EXPECT_EQ(depth2.instFromDepth(), 2u);
    EXPECT_EQ(depth3.instFromDepth(), 3u);

    // The receiver's own depth plays no part; its old part is replaced and its
    // HL part kept.
    U_Location deepReceiver = depth3.withHLLoc(m_header, 50);
    // depth3 has depth 3, so replaced gets 4, whatever the receiver's own depth. The receiver is
    // left unchanged.
    U_Location replaced = deepReceiver.withInstFromLoc(depth3, displayName("d"));
    EXPECT_EQ(replaced.instFromDepth(), 4u);
    EXPECT_EQ(replaced.instFromLoc(), depth3);
    EXPECT_EQ(replaced.instFromDisplayName()->displayText1(), "d");
    EXPECT_EQ(replaced.hlLine(), 50);
    EXPECT_EQ(deepReceiver.instFromDepth(), 3u);
    EXPECT_EQ(deepReceiver.instFromDisplayName()->displayText1(), "c");

    // plain counts 0, so shallow drops to depth 1 even though its receiver had 3.
    U_Location shallow = depth3.withInstFromLoc(plain, displayName("e"));
    EXPECT_EQ(shallow.instFromDepth(), 1u);
}

TEST_F(U_LocationTest, EqualityIsIdentityWhileTheOrdersComparePositions) {
    U_Location a = U_Location::create(m_main, 5, 6);
    U_Location b = U_Location::create(m_main, 5, 6);
    U_Location copy = a;
    // Two creates with the same values make two objects: unequal under ==, yet every comparison
    // sees the same position.
    EXPECT_NE(a, b);
    EXPECT_EQ(a, copy);
    EXPECT_EQ(U_compareLocations(a, b), 0);
    EXPECT_EQ(U_compareLocationsByName(a, b), 0);
    EXPECT_TRUE(U_locationEquivalent(a, b));
    EXPECT_FALSE(U_locationLess(a, b));
    EXPECT_FALSE(U_locationLess(b, a));
    EXPECT_TRUE(a.sameFile(b));

    // Letter case of the full path does not make another file.
    U_Location upper = U_Location::create(file("/LOC/SRC/MAIN.C"), 5, 6);
    EXPECT_EQ(U_compareLocations(a, upper), 0);
    EXPECT_TRUE(a.sameFile(upper));
}

TEST_F(U_LocationTest, LinesAndColumnsCompareAsSignedNumbers) {
    struct Case {
        int lineA, columnA, lineB, columnB, expected;
    } cases[] = {
        {5, -1, 5, 0, -1},
        {5, 0, 5, -1, 1},
        {-1, 9, 0, 0, -1},
        {0, 0, -1, 9, 1},
        {3, 7, 3, 7, 0},
        {2, 100, 3, 1, -1},
        {-2147483647 - 1, 0, 2147483647, 0, -1},
        {7, 2147483647, 7, -2147483647 - 1, 1},
    };
    // Each row gives the expected sign of comparing a to b. The INT_MIN and INT_MAX rows expect
    // the plain signed order, where the difference of the two values would overflow.
    for (const Case& c : cases) {
        U_Location a = U_Location::create(m_main, c.lineA, c.columnA);
        U_Location b = U_Location::create(m_main, c.lineB, c.columnB);
        SCOPED_TRACE(testing::Message()
                     << c.lineA << ":" << c.columnA << " vs " << c.lineB << ":" << c.columnB);
        EXPECT_EQ(U_compareLocations(a, b), c.expected);
        EXPECT_EQ(U_compareLocationsByName(a, b), c.expected);
        EXPECT_EQ(U_locationLess(a, b), c.expected == -1);
        EXPECT_EQ(U_locationEquivalent(a, b), c.expected == 0);
    }
}

TEST(U_LocationOrder, FilesFollowFirstInterningOrByNameTheirPathBytes) {
    // Interned in this order: z before a, the longer prefix path last.
    U_Location z = U_Location::create(file("/order/z.c"), 1, 1);
    U_Location a = U_Location::create(file("/order/a.c"), 9, 9);
    U_Location prefix = U_Location::create(file("/order/a.cc"), 1, 1);
    U_Location high = U_Location::create(file("/order/\xE4.c"), 1, 1);

    EXPECT_EQ(U_compareLocations(z, a), -1);
    EXPECT_EQ(U_compareLocations(a, z), 1);
    // By name, "a.c" comes before "z.c", the reverse of the interning order.
    EXPECT_EQ(U_compareLocationsByName(z, a), 1);
    EXPECT_EQ(U_compareLocationsByName(a, z), -1);

    // "/order/a.c" is a prefix of "/order/a.cc", and the shorter path sorts first.
    EXPECT_EQ(U_compareLocationsByName(a, prefix), -1);
    EXPECT_EQ(U_compareLocationsByName(prefix, a), 1);
    // Bytes compare unsigned: 0xE4 after 'z'.
    EXPECT_EQ(U_compareLocationsByName(z, high), -1);
    EXPECT_EQ(U_compareLocationsByName(high, z), 1);

    EXPECT_FALSE(z.sameFile(a));
    EXPECT_FALSE(U_locationEquivalent(z, a));
}

TEST(U_LocationOrder, UnsetLocationsComeFirstAndEqualEachOther) {
    U_Location unset;
    // Even a negative line and column sort after an unset location.
    U_Location set = U_Location::create(file("/order/unset.c"), -5, -5);
    for (auto compare : {&U_compareLocations, &U_compareLocationsByName}) {
        EXPECT_EQ(compare(unset, set), -1);
        EXPECT_EQ(compare(set, unset), 1);
        EXPECT_EQ(compare(unset, U_Location()), 0);
    }
    EXPECT_TRUE(U_locationLess(unset, set));
    EXPECT_FALSE(U_locationLess(set, unset));
    EXPECT_TRUE(U_locationEquivalent(unset, U_Location()));
    EXPECT_FALSE(U_locationEquivalent(unset, set));
    // Two unset locations count as the same file; an unset and a set one do not.
    EXPECT_TRUE(unset.sameFile(U_Location()));
    EXPECT_FALSE(unset.sameFile(set));
    EXPECT_FALSE(set.sameFile(unset));
}

TEST_F(U_LocationTest, OutermostLocationFollowsIncludesToAnExistingObject) {
    U_Location middle = U_Location::create(m_includeSite, m_header, 20, 1);
    U_Location inner = U_Location::create(middle, file("/loc/inc/inner.h"), 30, 1);
    // Follows include locations outward to the one that has none, and returns that very object, so
    // == holds.
    EXPECT_EQ(U_outermostLocation(inner), m_includeSite);
    EXPECT_EQ(U_outermostLocation(middle), m_includeSite);
    EXPECT_EQ(U_outermostLocation(m_includeSite), m_includeSite);
    // An unset location gives back an unset location.
    EXPECT_EQ(U_outermostLocation(U_Location()), U_Location());
}

TEST_F(U_LocationTest, PartsAreReleasedWithTheLastLocation) {
    int deletions = 0;
    U_Location from = U_Location::create(m_main, 40, 1);
    {
        // derived's instantiated-from part holds the display name, and copy gets a part of its own
        // that shares it.
        U_Location derived =
            U_Location::create(m_main, 1, 1).withInstFromLoc(from, displayName("x", &deletions));
        U_Location copy = derived.withHLLoc(m_header, 2);
        EXPECT_EQ(copy.instFromDisplayName()->referenceCount(), 3u);  // two parts and this one
    }
    // Leaving the block drops derived and copy, the last holders, so the display name is deleted
    // exactly once.
    EXPECT_EQ(deletions, 1);
}

TEST_F(U_LocationTest, LongChainsAreReleasedWithoutDeepRecursion) {
    // A million links, each holding the previous one, in the include chain, the macro history and
    // the instantiated-from chain alike.
    constexpr int kLinks = 1000000;
    U_Location chain = m_includeSite;
    U_RefPtr<U_MacroHistory> history;
    for (int line = 1; line <= kLinks; ++line) {
        chain = U_Location::create(chain, m_header, line, 1);
        // Each history step holds the newest chain location and the previous step, so the two
        // chains share their links.
        history = new U_MacroHistory(chain, U_Identifier("M"), history);
    }
    U_Location instantiated = U_Location::create(m_main, 1, 1);
    for (int line = 1; line <= kLinks; ++line) {
        // A null display name is accepted.
        instantiated = U_Location::create(m_main, line, 1).withInstFromLoc(instantiated, nullptr);
    }
    // The depth counts every instantiation step: one million.
    EXPECT_EQ(instantiated.instFromDepth(), static_cast<std::uint32_t>(kLinks));
    EXPECT_EQ(U_outermostLocation(chain), m_includeSite);
    // Dropping the last references deletes each chain in a loop; recursing
    // once per link would overflow the stack.
    chain = U_Location();
    history = nullptr;
    instantiated = U_Location();
}

using U_LocationDeathTest = U_LocationTest;

TEST_F(U_LocationDeathTest, ReadingAnUnsetLocationIsAnAssertionNotACrash) {
    U_Location unset;
    // The message shows the asserting file, a line number and the failed expression; the regex
    // escapes its parentheses.
    EXPECT_DEATH(unset.line(),
                 "Assertion at U_Location.cpp:[0-9]+: Assertion 'm_data.isSet\\(\\) "
                 "&& \"Dont dereference an unset location.\"' failed.");
    EXPECT_DEATH(unset.hasInclLoc(), "Dont dereference an unset location");
    EXPECT_DEATH(unset.withHLLoc(m_main, 1), "Dont dereference an unset location");
}

TEST_F(U_LocationDeathTest, ReadingAMissingPartIsAnAssertion) {
    U_Location plain = U_Location::create(m_main, 1, 1);
    EXPECT_DEATH(plain.hlLine(), "Location has no HL location");
    EXPECT_DEATH(plain.macroHistory(), "Location has no macro history");
    // Each accessor of an optional part asserts that the part exists, with its own message.
    // withInstFromLoc also refuses an unset from-location.
    EXPECT_DEATH(plain.instFromDepth(), "Location has no instantiated-from location");
    EXPECT_DEATH(plain.withInstFromLoc(U_Location(), nullptr),
                 "Dont instantiate from an unset location");
}

}  // namespace
