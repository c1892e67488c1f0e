/*
 * Checks that changing a define's kind and attributes moves it to its new sorted place in every
 * set that holds that very object. Those sets are the ones passed to the change and any set
 * registered for tracking. The tests also cover a set that already holds an equivalent define, a
 * set holding the last reference to the changing define, and a set holding only an equivalent
 * twin.
 */
#include "anlsrslt/P_DefineCodeChange.h"
#include "support/DefineLineBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<const P_Define*> membersOf(const P_DefineSet& set) {
    std::vector<const P_Define*> members;
    for (const auto& def : set) {
        members.push_back(def.pointer());
    }
    return members;
}

TEST(P_DefineCodeChange, MovesTheDefineToItsNewPlaceInEverySetHoldingIt) {
    // Being static, the set outlives the test while it is registered for tracking. It is not
    // passed to the change below, so only that registration can reorder it.
    static P_DefineSet tracked;
    P_trackDefineSet(tracked);
    P_trackDefineSet(tracked);
    auto a = defineFrom("<DEFINE> a /chg/a.c 1 D DI VF C X i -");  // kind 0x10
    auto b = defineFrom("<DEFINE> b /chg/a.c 1 D DR VF C X i -");  // kind 0x04
    auto c = defineFrom("<DEFINE> c /chg/a.c 1 D DS VF C X i -");  // kind 0x08
    // With all other fields equal, kind decides the order, so the set starts as b (0x04), c
    // (0x08), a (0x10). After a becomes 0x01 it must read a, b, c.
    tracked = {a, b, c};
    P_DefineSet own{a, c};
    P_DefineSet unrelated{b};

    // unrelated does not hold a, so it must keep its one member untouched.
    P_changeDefineCodes(*a, 0x01, 0x10000, {&own, &unrelated});

    EXPECT_EQ(0x01, a->kind());
    EXPECT_EQ(0x10000u, a->attributes());
    EXPECT_EQ((std::vector<const P_Define*>{a.pointer(), b.pointer(), c.pointer()}),
              membersOf(tracked));
    EXPECT_EQ((std::vector<const P_Define*>{a.pointer(), c.pointer()}), membersOf(own));
    EXPECT_EQ((std::vector<const P_Define*>{b.pointer()}), membersOf(unrelated));
    // The sets stay searchable under the new order.
    EXPECT_EQ(1u, tracked.count(a));
    EXPECT_EQ(1u, own.count(a));
}

TEST(P_DefineCodeChange, SetKeepsTheEquivalentDefineItAlreadyHolds) {
    auto changing = defineFrom("<DEFINE> x /chg/k.c 5 D DC VF C X i -");
    auto resident = defineFrom("<DEFINE> y /chg/k.c 5 D DD VF C X i -");  // kind 0x02
    P_DefineSet set{changing, resident};
    ASSERT_EQ(2u, set.size());

    // x starts as kind 0x01. At 0x02 it equals y in every compared field, so the set keeps y and
    // drops x rather than holding both.
    P_changeDefineKind(*changing, 0x02, {&set});

    EXPECT_EQ(0x02, changing->kind());
    EXPECT_EQ((std::vector<const P_Define*>{resident.pointer()}), membersOf(set));
}

TEST(P_DefineCodeChange, KeepsTheDefineAliveWhenTheSetsHeldItsLastReference) {
    P_DefineSet set;
    P_Define* raw = nullptr;
    {
        auto def = defineFrom("<DEFINE> z /chg/z.c 5 D DC VF C X i -");
        raw = def.pointer();
        set.insert(def);
    }
    ASSERT_EQ(1u, raw->referenceCount());
    // Only the set holds the define here, so the change must keep it alive while taking it out and
    // putting it back.
    P_changeDefineKind(*raw, 0x03, {&set});
    EXPECT_EQ(0x03, raw->kind());
    ASSERT_EQ(1u, set.size());
    EXPECT_EQ(raw, set.begin()->pointer());
    EXPECT_EQ(1u, raw->referenceCount());
}

TEST(P_DefineCodeChange, LeavesSetsThatDoNotHoldTheDefineAlone) {
    auto changing = defineFrom("<DEFINE> p /chg/p.c 5 D DC VF C X i -");
    auto twin = defineFrom("<DEFINE> q /chg/p.c 5 D DC VF C X i -");
    P_DefineSet set{twin};
    // twin is equivalent to changing but not the same object, so it stays in the set and keeps its
    // own kind.
    P_changeDefineKind(*changing, 0x40, {&set});
    EXPECT_EQ((std::vector<const P_Define*>{twin.pointer()}), membersOf(set));
    EXPECT_EQ(0x01, twin->kind());
}

}  // namespace
