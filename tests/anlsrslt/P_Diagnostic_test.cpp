/*
 * Checks the client calls around diagnostics. Locations are interned by file, line and column, and
 * diagnostics are made with a message number and position and then take parameters and
 * sub-diagnostics. Posting an equal diagnostic returns the handle posted first, and the accessors
 * assert on a null handle.
 */
#include "anlsrslt/P_Diagnostic.h"

#include <gtest/gtest.h>

#include <memory>

#include "ReadDriverFixture.h"
#include "anlsrslt/P_Location.h"
#include "messages/M_DiagnosticOrder.h"
#include "util/U_Filename.h"

namespace {

class P_DiagnosticTest : public ReadDriverFixture {};

TEST_F(P_DiagnosticTest, InternsOnePositionWhateverItsIncludeLocation) {
    const U_Filename header = U_Filename::fromPath("/src/h.h");
    const U_Location from1 = U_Location::create(U_Filename::fromPath("/src/a.c"), 3, 0);
    const U_Location from2 = U_Location::create(U_Filename::fromPath("/src/b.c"), 7, 0);
    P_Location* first = P_internLocation(U_Location::create(from1, header, 10, 2));
    P_Location* second = P_internLocation(U_Location::create(from2, header, 10, 2));
    EXPECT_EQ(first, second);
    EXPECT_EQ(3, first->location.inclLoc().line());
    EXPECT_NE(first, P_internLocation(U_Location::create(header, 10, 3)));
    // An empty location interns to null.
    EXPECT_EQ(nullptr, P_internLocation(U_Location()));
    EXPECT_STREQ("/src/h.h", P_getLocationFile(first));
    EXPECT_EQ(10u, P_getLocationLine(first));
    EXPECT_EQ(2u, P_getLocationColumn(first));

    const P_Location unset{U_Location()};
    EXPECT_FALSE(unset.file.isSet());
    EXPECT_EQ(0xFFFFFFFFu, unset.line);
    EXPECT_EQ(0xFFFFFFFFu, unset.column);
}

TEST_F(P_DiagnosticTest, CreatesClientDiagnosticsWithParameters) {
    installWords({});
    // Without a column argument the column is 0.
    P_Diagnostic* diagnostic = P_createDiagnostic(17, "/src/a.c", 12);
    EXPECT_EQ(17u, P_getDiagnosticMessageNumber(diagnostic));
    EXPECT_EQ(12u, P_getDiagnosticLine(diagnostic));
    EXPECT_EQ(0u, P_getDiagnosticColumn(diagnostic));
    EXPECT_STREQ("/src/a.c", P_getDiagnosticFile(diagnostic));

    P_Diagnostic* sub = P_createDiagnostic(18, "/src/a.c", 13, 4);
    EXPECT_EQ(4u, P_getDiagnosticColumn(sub));
    P_addDiagnosticParam(diagnostic, "A<int, char>::operator B<C>");
    P_addDiagnosticSubDiagnostic(diagnostic, sub);
    P_addDiagnosticSubDiagnostic(diagnostic, sub);
    // One parameter plus the same sub-diagnostic added twice makes three parameters, so each
    // sub-diagnostic call adds one, repeated or not.
    ASSERT_EQ(3, diagnostic->diagnostic->paramCount());
    EXPECT_EQ("A<int, char>::operator B<C>", diagnostic->diagnostic->param(0)->toString());
    EXPECT_TRUE(diagnostic->diagnostic->hasSubDiagnostics());
    // The test deletes both handles itself, the sub first and the parent last.
    delete sub;
    delete diagnostic;
}

TEST_F(P_DiagnosticTest, PostingAnEqualDiagnosticKeepsTheFirstHandle) {
    installWords({});
    const std::unique_ptr<P_Diagnostic> made(P_createDiagnostic(5, "/src/a.c", 1, 1));
    const std::unique_ptr<P_Diagnostic> equal(P_createDiagnostic(5, "/src/a.c", 1, 1));
    const std::unique_ptr<P_Diagnostic> other(P_createDiagnostic(5, "/src/a.c", 1, 1));
    P_addDiagnosticParam(other.get(), "x");
    // postDiagnostic returns the stored handle together with whether it was newly inserted.
    const auto [first, inserted] = postDiagnostic(made->diagnostic);
    EXPECT_TRUE(inserted);
    EXPECT_EQ(made->diagnostic, first->diagnostic);
    const auto [again, insertedAgain] = postDiagnostic(equal->diagnostic);
    EXPECT_FALSE(insertedAgain);
    EXPECT_EQ(first, again);
    // The extra parameter makes other unequal, so it gets its own handle.
    EXPECT_NE(first, postDiagnostic(other->diagnostic).first);
}

TEST_F(P_DiagnosticTest, AccessorsCheckTheirHandle) {
    // Each pattern carries the source name and line of the assertion that fires.
    EXPECT_DEATH(P_getLocationLine(nullptr),
                 "Location:34: Assertion '0 != loc && \"Dont dereference 0.\"' failed.");
    EXPECT_DEATH(P_getDiagnosticFile(nullptr), "Diagnostic:99: .*Dont dereference 0");
    EXPECT_DEATH(P_getDiagnosticColumn(nullptr), "Diagnostic:117: .*Don't dereference 0");
}

}  // namespace
