/*
 * Tests the letter each entity kind prints as, and how classifySymbol picks a kind from a define's
 * name space and, for tags, from the type text.
 */
#include "driver/EntityKind.h"

#include <gtest/gtest.h>

#include "support/DefineLineBuilder.h"

namespace {

TEST(EntityKind, LettersOfTheKinds) {
    // Kinds 1 to 6 have letters; 0, 7 and the all-ones value get the empty string instead of
    // failing.
    const char* letters[] = {"", "i", "d", "f", "m", "n", "t", "", ""};
    const EntityKind kinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 0xFFFFFFFFu};
    for (std::size_t i = 0; i < sizeof kinds / sizeof kinds[0]; ++i) {
        EXPECT_EQ(entityKindLetter(kinds[i]), letters[i]) << "kind " << kinds[i];
    }
}

TEST(EntityKind, ClassifiesByTheDefine) {
    struct Case {
        const char* what;
        std::uint8_t space;
        const char* type;
        EntityKind kind;
    };
    // Among tags, class, struct and union become types while an enum tag gets none; enumerators
    // count as types, and typedefs, labels and defines with no name space make no entity.
    const Case cases[] = {
        {"function", P_DefineSpace::kFunction, "{c:A}", EntityKinds::kFunction},
        {"class", P_DefineSpace::kTag, "{c:A}", EntityKinds::kType},
        {"struct", P_DefineSpace::kTag, "{s:A}", EntityKinds::kType},
        {"union", P_DefineSpace::kTag, "{u:A}", EntityKinds::kType},
        {"enumerator", P_DefineSpace::kE, "int", EntityKinds::kType},
        {"macro", P_DefineSpace::kM, "", EntityKinds::kMacro},
        {"variable", P_DefineSpace::kV, "int", EntityKinds::kData},
        {"name space B", P_DefineSpace::kB, "int", EntityKinds::kData},
        {"enum tag", P_DefineSpace::kTag, "{e:A}", EntityKinds::kNone},
        {"typedef", P_DefineSpace::kT, "int", EntityKinds::kNone},
        {"label", P_DefineSpace::kLB, "", EntityKinds::kNone},
        {"no name space", P_DefineSpace::kNone, "", EntityKinds::kNone},
    };
    for (const Case& c : cases) {
        U_RefPtr<P_Define> define =
            makeDefine({"A", "/src/a.c", 1, P_DefineKind::kDefinition, c.space, c.type});
        // The symbol argument is null throughout, so the result here depends only on the define.
        EXPECT_EQ(classifySymbol(nullptr, define.pointer()), c.kind) << c.what;
    }
    // A null define gives no kind.
    EXPECT_EQ(classifySymbol(nullptr, nullptr), EntityKinds::kNone);
}

}  // namespace
