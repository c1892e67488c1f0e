#include "messages/M_DiagnosticOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MessagesTestSupport.h"

namespace {

// Files interned in this order: the order U_compareLocations gives them,
// which is the reverse of their names' order.
class M_DiagnosticOrderTest : public testing::Test {
protected:
    const U_Filename m_zeta = fileNamed("/ord/zeta.c");
    const U_Filename m_alpha = fileNamed("/ord/alpha.c");
    const U_Filename m_primary = fileNamed("/ord/primary.cpp");
    const U_Filename m_headerB = fileNamed("/ord/inc/b.h");
    const U_Filename m_headerA = fileNamed("/ord/inc/a.h");
    const U_Location m_include10 = at(m_primary, 10, 1);
    const U_Location m_otherInclude10 = at(m_primary, 10, 30);
};

TEST_F(M_DiagnosticOrderTest, CompareValuesGivesMinusOneZeroOrOne) {
    EXPECT_EQ(compareValues(-2147483647 - 1, 2147483647), -1);
    EXPECT_EQ(compareValues(5, 5), 0);
    EXPECT_EQ(compareValues(6, 5), 1);
    EXPECT_EQ(compareValues(std::string("ab"), std::string("abc")), -1);
    EXPECT_EQ(compareValues(std::string("\x80"), std::string("a")), 1);
    EXPECT_EQ(compareValues(std::string("x"), std::string("x")), 0);
}

TEST_F(M_DiagnosticOrderTest, BothOrdersDecideByTheFirstKeyThatDiffers) {
    // Pairs that differ in one key at a time; expected results for the
    // identity order and the source order.
    struct Case {
        U_RefPtr<M_Diagnostic> a, b;
        int identity, source;
    } cases[] = {
        {diagnosticWith(5, at(m_alpha, 3, 4), {"x", "A<int, B>"}),
         diagnosticWith(5, at(m_alpha, 3, 4), {"x", "A<int, C>"}), -1, -1},
        {diagnosticWith(5, at(m_alpha, 3, 4), {"x", "y"}),
         diagnosticWith(5, at(m_alpha, 3, 4), {"x", "y"}), 0, 0},
        {diagnosticWith(12, at(m_alpha, 3, 4)), diagnosticWith(9, at(m_alpha, 3, 4)), 1, 1},
        {diagnosticWith(0x80000000u, at(m_alpha, 3, 4)), diagnosticWith(1, at(m_alpha, 3, 4)), -1,
         -1},
        {diagnosticWith(5, at(m_alpha, 3, 4), {"z"}),
         diagnosticWith(5, at(m_alpha, 3, 4), {"a", "b"}), -1, -1},
        {diagnosticWith(5, at(m_alpha, 3, 5)), diagnosticWith(5, at(m_alpha, 3, 4)), 1, 1},
        {diagnosticWith(5, at(m_alpha, 2, 9)), diagnosticWith(1, at(m_alpha, 3, 1)), -1, -1},
        // Different files, same position: interning order against path text.
        {diagnosticWith(5, at(m_zeta, 3, 4)), diagnosticWith(5, at(m_alpha, 3, 4)), -1, 1},
        // Header included at line 10 against line 10 and line 11 of the
        // primary file, whatever the header's own line.
        {diagnosticWith(1, includedAt(m_include10, m_headerA, 1, 1)),
         diagnosticWith(1, at(m_primary, 10, 50)), 1, 1},
        {diagnosticWith(1, includedAt(m_include10, m_headerA, 900, 1)),
         diagnosticWith(1, at(m_primary, 11, 1)), 1, -1},
        // Two headers included at line 10: by their path texts first.
        {diagnosticWith(1, includedAt(m_include10, m_headerB, 1, 1)),
         diagnosticWith(1, includedAt(m_otherInclude10, m_headerA, 99, 99)), -1, 1},
        {diagnosticWith(1, includedAt(m_include10, m_headerA, 7, 1)),
         diagnosticWith(1, includedAt(m_otherInclude10, m_headerA, 6, 1)), 1, 1},
        // No location: before every located diagnostic.
        {diagnosticWith(9, U_Location()), diagnosticWith(1, at(m_alpha, 1, 1)), -1, -1},
        {diagnosticWith(9, U_Location()), diagnosticWith(1, U_Location()), 1, 1},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& c = cases[index];
        EXPECT_EQ(compareDiagnostics(c.a, c.b), c.identity) << index;
        EXPECT_EQ(compareDiagnostics(c.b, c.a), -c.identity) << index;
        EXPECT_EQ(compareDiagnosticsInSourceOrder(c.a, c.b), c.source) << index;
        EXPECT_EQ(compareDiagnosticsInSourceOrder(c.b, c.a), -c.source) << index;
        EXPECT_EQ(diagnosticBeforeInSourceOrder(c.a, c.b), c.source == -1) << index;
        EXPECT_EQ(diagnosticsSameInSourceOrder(c.a, c.b), c.source == 0) << index;
    }
}

TEST_F(M_DiagnosticOrderTest, FlagsTakeNoPartInEitherOrder) {
    U_RefPtr<M_Diagnostic> a = diagnosticWith(3, at(m_alpha, 1, 1), {"p"});
    U_RefPtr<M_Diagnostic> b = diagnosticWith(3, at(m_alpha, 1, 1), {"p"});
    b->setHiddenByPragma(true);
    b->setReportedAlways(true);
    EXPECT_FALSE(*a == *b);
    EXPECT_EQ(compareDiagnostics(a, b), 0);
    EXPECT_EQ(compareDiagnosticsInSourceOrder(a, b), 0);
}

TEST_F(M_DiagnosticOrderTest, SortAndDuplicateRemovalKeepDiagnosticsOfDifferentPrimaryFiles) {
    // What a file-name record of the older layout produces: diagnostics of two
    // files, neither reached through an include, at the same position.
    std::vector<U_RefPtr<M_Diagnostic>> diagnostics = {
        diagnosticWith(7, at(m_zeta, 4, 2), {"f"}),
        diagnosticWith(7, at(m_alpha, 4, 2), {"f"}),
        diagnosticWith(7, at(m_zeta, 4, 2), {"f"}),
        diagnosticWith(3, at(m_zeta, 1, 1)),
    };
    std::sort(diagnostics.begin(), diagnostics.end(), diagnosticBeforeInSourceOrder);
    diagnostics.erase(
        std::unique(diagnostics.begin(), diagnostics.end(), diagnosticsSameInSourceOrder),
        diagnostics.end());
    std::vector<std::string> texts;
    for (const U_RefPtr<M_Diagnostic>& diagnostic : diagnostics) {
        texts.push_back(diagnostic->toString());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"/ord/zeta.c:1:1: Msg=3 #params=0",
                                               "/ord/alpha.c:4:2: Msg=7 #params=1 {f}",
                                               "/ord/zeta.c:4:2: Msg=7 #params=1 {f}"}));
}

TEST_F(M_DiagnosticOrderTest, ListParametersCompareByTheirTextAndHashAlike) {
    // A list is compared by its text "List={...}", so one text holding the
    // comma and two texts make equal parameters; equal diagnostics, made
    // apart, hash alike.
    const auto withList = [&](std::vector<std::string> values, const U_Location& location) {
        U_RefPtr<M_Diagnostic> diagnostic = diagnosticWith(4, location, {"A<int, B>::operator C<D>"});
        diagnostic->addParam(values);
        return diagnostic;
    };
    const U_RefPtr<M_Diagnostic> joined = withList({"int,char"}, at(m_alpha, 2, 3));
    const U_RefPtr<M_Diagnostic> split = withList({"int", "char"}, at(m_alpha, 2, 3));
    const U_RefPtr<M_Diagnostic> same = withList({"int", "char"}, at(m_alpha, 2, 3));
    const U_RefPtr<M_Diagnostic> other = withList({"int", "short"}, at(m_alpha, 2, 3));
    EXPECT_EQ(compareDiagnostics(joined, split), 0);
    EXPECT_EQ(compareDiagnostics(split, same), 0);
    EXPECT_EQ(compareDiagnostics(split, other), -1);
    EXPECT_EQ(compareDiagnostics(other, split), 1);
    EXPECT_EQ(compareDiagnosticsInSourceOrder(joined, split), 0);
    EXPECT_EQ(hashDiagnostic(*joined), hashDiagnostic(*split));
    EXPECT_EQ(hashDiagnostic(*split), hashDiagnostic(*same));
    const U_RefPtr<M_Diagnostic> included =
        diagnosticWith(4, includedAt(m_include10, m_headerA, 2, 3));
    const U_RefPtr<M_Diagnostic> includedAgain =
        diagnosticWith(4, includedAt(m_otherInclude10, m_headerA, 2, 3));
    ASSERT_EQ(compareDiagnostics(included, includedAgain), 0);
    EXPECT_EQ(hashDiagnostic(*included), hashDiagnostic(*includedAgain));
}

TEST_F(M_DiagnosticOrderTest, SortWithoutDuplicatesGivesWhatStableSortAndUniqueGive) {
    // Diagnostics of two primary files and of headers included at equal and
    // different lines (the headers' path texts order them against their
    // interning), with equal positions, equal and differing parameters,
    // duplicates that differ only in their flags, and no location.
    const U_Filename deepHeader = fileNamed("/ord/inc/deep/c.h");
    const U_Location include11 = at(m_primary, 11, 1);
    const U_Location deepSite = includedAt(m_include10, m_headerB, 40, 1);
    const U_Location places[] = {
        at(m_primary, 10, 1),
        at(m_primary, 10, 50),
        at(m_zeta, 10, 50),
        at(m_alpha, 10, 50),
        at(m_primary, 12, 1),
        includedAt(m_include10, m_headerA, 1, 1),
        includedAt(m_otherInclude10, m_headerA, 1, 1),
        includedAt(m_include10, m_headerB, 900, 2),
        includedAt(include11, m_headerA, 3, 3),
        includedAt(deepSite, deepHeader, 5, 5),
        includedAt(deepSite, deepHeader, 5, 4),
        U_Location(),
    };
    const char* const texts[] = {"f", "g", "std::map<K, V>::insert"};
    std::uint32_t state = 12345;
    const auto next = [&state](std::uint32_t limit) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % limit;
    };
    for (int round = 0; round < 20; ++round) {
        std::vector<U_RefPtr<M_Diagnostic>> made;
        for (int n = 0; n < 60; ++n) {
            U_RefPtr<M_Diagnostic> diagnostic = diagnosticWith(
                1 + next(3), places[next(std::size(places))], {texts[next(std::size(texts))]});
            if (next(4) == 0) {
                diagnostic->addParam(std::vector<std::string>{"int", texts[next(3)]});
            }
            diagnostic->setHiddenByPragma(next(2) == 0);
            made.push_back(diagnostic);
        }
        std::vector<U_RefPtr<M_Diagnostic>> expected = made;
        std::stable_sort(expected.begin(), expected.end(), diagnosticBeforeInSourceOrder);
        expected.erase(std::unique(expected.begin(), expected.end(), diagnosticsSameInSourceOrder),
                       expected.end());
        std::vector<const U_RefPtr<M_Diagnostic>*> sorted;
        for (const U_RefPtr<M_Diagnostic>& diagnostic : made) {
            sorted.push_back(&diagnostic);
        }
        sortInSourceOrderWithoutDuplicates(sorted);
        ASSERT_EQ(sorted.size(), expected.size()) << "round " << round;
        for (std::size_t index = 0; index < sorted.size(); ++index) {
            // The same object: the first of each run of equal ones stays.
            EXPECT_EQ(sorted[index]->pointer(), expected[index].pointer())
                << "round " << round << ", place " << index << ": " << (*sorted[index])->toString()
                << " against " << expected[index]->toString();
        }
    }
}

}  // namespace
