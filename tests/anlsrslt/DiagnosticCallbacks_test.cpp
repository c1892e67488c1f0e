/*
 * Tests how callbacks are registered and fired; the tests never read a diagnostic. Each callback
 * set has two registration functions, one with the P_ prefix and one without. The parameterized
 * suite checks that both feed the same set and that one function given through both counts once.
 * The argumentless test checks three things: such callbacks fire only from
 * fireArgumentlessCallbacks, they fire in the order of first registration, and the error-file step
 * does not run them. Every callback body appends a line to the shared calls() list, which the
 * tests compare against.
 */
#include "anlsrslt/DiagnosticCallbacks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReadDriverFixture.h"
#include "anlsrslt/ErrorFileReader.h"
#include "app/U_FilenameConversions.h"

namespace {

// A function-local static, so every template instance appends to the same list and it exists
// before its first use.
std::vector<std::string>& calls() {
    static std::vector<std::string> list;
    return list;
}

// Each distinct Name gives a separate function with its own address, so argumentless<'b'>
// registered twice is one function.
template <char Name>
void argumentless() {
    calls().push_back(std::string(1, Name));
}

// Callbacks of each set; distinct bodies keep their addresses distinct.
template <char Name>
void unsuppressed(P_Diagnostic*, bool) {
    calls().push_back(std::string("unsuppressed ") + Name);
}
template <char Name>
void diagnostic(P_Diagnostic*, bool, bool) {
    calls().push_back(std::string("diagnostic ") + Name);
}
template <char Name>
void hit(P_SuppressionRecord*, P_Diagnostic*) {
    calls().push_back(std::string("hit ") + Name);
}
template <char Name>
void record(P_SuppressionRecord*) {
    calls().push_back(std::string("record ") + Name);
}

// A set with its two registration functions, given the same function and
// then another one.
struct TwinCase {
    // PrintTo prints it, so each instantiated case shows by set name in test output.
    const char* title;
    void (*registerTwice)();  // one function through each entry
    void (*registerOther)();  // a second function through the library's twin
    std::size_t (*setSize)();
};

// Found by argument-dependent lookup in this namespace; googletest uses it to print the parameter
// instead of its raw bytes.
void PrintTo(const TwinCase& twinCase, std::ostream* out) {
    *out << twinCase.title;
}

class DiagnosticCallbackTwins : public testing::TestWithParam<TwinCase> {};

TEST_P(DiagnosticCallbackTwins, BothEntriesFillOneSet) {
    GetParam().registerTwice();
    // The same function through both entries adds only one entry to the set.
    EXPECT_EQ(GetParam().setSize(), 1U);
    GetParam().registerOther();
    EXPECT_EQ(GetParam().setSize(), 2U);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, DiagnosticCallbackTwins,
    testing::Values(TwinCase{"unsuppressed",
                             [] {
                                 // The cases alternate which entry comes first, so both orders are
                                 // checked against the duplicate rule.
                                 P_registerDiagnosticCallback1(unsuppressed<'a'>);
                                 registerDiagnosticCallback1(unsuppressed<'a'>);
                             },
                             [] { registerDiagnosticCallback1(unsuppressed<'b'>); },
                             [] { return unsuppressedDiagnosticCallbacks().size(); }},
                    TwinCase{"diagnostic",
                             [] {
                                 registerDiagnosticCallback2(diagnostic<'a'>);
                                 P_registerDiagnosticCallback2(diagnostic<'a'>);
                             },
                             [] { registerDiagnosticCallback2(diagnostic<'b'>); },
                             [] { return diagnosticCallbacks().size(); }},
                    TwinCase{"suppression hit",
                             [] {
                                 P_registerDiagnosticCallback3(hit<'a'>);
                                 registerDiagnosticCallback3(hit<'a'>);
                             },
                             [] { registerDiagnosticCallback3(hit<'b'>); },
                             [] { return suppressionHitCallbacks().size(); }},
                    TwinCase{"suppression record",
                             [] {
                                 registerSuppressionRecordCallback(record<'a'>);
                                 P_registerSuppressionRecordCallback(record<'a'>);
                             },
                             [] { registerSuppressionRecordCallback(record<'b'>); },
                             [] { return suppressionRecordCallbacks().size(); }},
                    TwinCase{"message",
                             [] {
                                 P_registerMessageCallback(5, diagnostic<'a'>);
                                 registerMessageCallback(5, diagnostic<'a'>);
                             },
                             [] { registerMessageCallback(5, diagnostic<'b'>); },
                             [] {
                                 // Reads 0 unless exactly one message number holds callbacks, so
                                 // an entry under any number other than 5 also fails the count.
                                 return messageCallbacks().size() == 1
                                            ? messageCallbacks().at(5).size()
                                            : 0U;
                             }}));

class ArgumentlessCallbacksTest : public ReadDriverFixture {};

TEST_F(ArgumentlessCallbacksTest, FiredInRegistrationOrderOnceEachAndNeverByTheErrorFileStep) {
    installWords({});
    fireArgumentlessCallbacks();
    EXPECT_TRUE(calls().empty());
    registerArgumentlessCallback(argumentless<'b'>);
    registerArgumentlessCallback(argumentless<'a'>);
    registerArgumentlessCallback(argumentless<'b'>);
    // With nothing asking for it, the error file is not read and the call gives 2 even though no
    // such file exists.
    EXPECT_EQ(readErrorFile(fromInternalPath(root.path()), fromInternalPath(root.path() + "/a.c")),
              2)
        << "no error file is wanted for argumentless callbacks";
    EXPECT_TRUE(calls().empty());
    fireArgumentlessCallbacks();
    // The second registration of 'b' added nothing, and 'b' keeps its first place ahead of 'a'.
    EXPECT_EQ(calls(), (std::vector<std::string>{"b", "a"}));
}

}  // namespace
