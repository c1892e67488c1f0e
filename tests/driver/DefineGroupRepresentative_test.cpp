/*
 * Tests how defineGroupLevel ranks a define by its kind bits and how groupRepresentative picks one
 * define from a list: the highest level wins, the earliest in the list breaks ties, and level 0 or
 * an empty list gives null.
 */
#include "driver/DefineGroupRepresentative.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/DefineLineBuilder.h"

namespace {

// Every define made here has the same name, file and line, so only the kind bits tell them apart.
U_RefPtr<P_Define> ofKind(std::uint8_t kind) {
    return makeDefine({"Box<T>", "/src/a.h", 1, kind});
}

TEST(DefineGroupRepresentative, LevelsFollowTheFirstKindThatHolds) {
    struct Case {
        std::uint8_t kind;
        int level;
    };
    // The bits are tried in the order I, C, definition, then S or P, and the first one present
    // decides; so C together with the definition bit stays at 2, and R or X alone give 0.
    const Case cases[] = {
        {P_DefineKind::kI, 1},
        {P_DefineKind::kC, 2},
        {P_DefineKind::kDefinition, 3},
        {P_DefineKind::kS, 4},
        {P_DefineKind::kP, 4},
        {P_DefineKind::kR, 0},
        {P_DefineKind::kX, 0},
        // A copy of a "DX" define has kind bits X and C: level 2.
        {P_DefineKind::kX | P_DefineKind::kC, 2},
        {P_DefineKind::kC | P_DefineKind::kDefinition, 2},
        {P_DefineKind::kI | P_DefineKind::kS, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(defineGroupLevel(ofKind(c.kind).pointer()), c.level) << int(c.kind);
    }
}

TEST(DefineGroupRepresentative, FirstDefineOfTheHighestLevelStands) {
    U_RefPtr<P_Define> declaration = ofKind(P_DefineKind::kC);
    U_RefPtr<P_Define> firstS = ofKind(P_DefineKind::kS);
    U_RefPtr<P_Define> secondS = ofKind(P_DefineKind::kS);
    U_RefPtr<P_Define> redeclaration = ofKind(P_DefineKind::kR);
    EXPECT_EQ(groupRepresentative({declaration.pointer(), firstS.pointer(), secondS.pointer()}),
              firstS.pointer());
    // With the two S defines swapped, the one listed first stands, so ties go by list order.
    EXPECT_EQ(groupRepresentative({secondS.pointer(), declaration.pointer(), firstS.pointer()}),
              secondS.pointer());
    EXPECT_EQ(groupRepresentative({redeclaration.pointer(), declaration.pointer()}),
              declaration.pointer());
    // A level-0 define is never chosen, even when it is the only one.
    EXPECT_EQ(groupRepresentative({redeclaration.pointer()}), nullptr);
    EXPECT_EQ(groupRepresentative({}), nullptr);
}

}  // namespace
