/*
 * Tests the default and given texts of the exceptions and print's output. It also tests assertion
 * reports, which have the one-line form "<kind> at <location>:<line>: Assertion '<condition>'
 * failed.", go to the hook, and come before a throw or an ending of the process.
 */
#include "util/U_Exception.h"

#include <gtest/gtest.h>

#include <sstream>

#include "util/U_Assert.h"

namespace {

TEST(U_Exception, DefaultTexts) {
    EXPECT_STREQ(U_Exception().what(), "don't know cause");
    EXPECT_STREQ(U_UserException().what(), "UserException: don't know cause");
    EXPECT_STREQ(U_AssertException().what(), "don't know cause");
    EXPECT_STREQ(U_UserException("bad input").what(), "bad input");
}

TEST(U_Exception, PrintWritesTheMessageWithoutLineEnd) {
    std::ostringstream out;
    U_UserException("two\nlines").print(out) << "|";
    EXPECT_EQ(out.str(), "two\nlines|");
}

// Set by the hook, so a test can read what the hook was given.
std::string lastHookText;
void recordHook(const std::string& text) {
    lastHookText = text;
}

TEST(U_Assert, ReportIsOneLineOnStandardErrorAndGoesToTheHook) {
    // The hook is reset at the end so later tests do not keep recording.
    U_setAssertionHook(&recordHook);
    testing::internal::CaptureStderr();
    U_reportAssertion("Location", 88, "Assertion", "0 != loc");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Assertion at Location:88: Assertion '0 != loc' failed.\n");
    // The hook receives the report without the line end that standard error gets.
    EXPECT_EQ(lastHookText, "Assertion at Location:88: Assertion '0 != loc' failed.");
    U_setAssertionHook(nullptr);
}

TEST(U_Assert, ThrowingEntriesReportThenThrow) {
    testing::internal::CaptureStderr();
    // A negative line number is printed as given.
    EXPECT_THROW(U_assertThrow("P_Symbol", -3, "def.isSet ()"), U_AssertException);
    EXPECT_THROW(U_assertThrowWithKind("Unit", 7, "Check", "x"), U_AssertException);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Assertion at P_Symbol:-3: Assertion 'def.isSet ()' failed.\n"
              "Check at Unit:7: Assertion 'x' failed.\n");
}

TEST(U_Assert, CheckMacroReportsTheConditionAsWritten) {
    const int* def = nullptr;
    // def is null, so the condition fails; EXPECT_EXIT runs this in a child process and matches
    // its standard error.
    EXPECT_EXIT(U_CHECK("DefineRecord", 12, 0 != def && "Dont dereference 0."),
                testing::KilledBySignal(SIGABRT),
                "Assertion at DefineRecord:12: Assertion '0 != def && \"Dont dereference 0.\"' "
                "failed.");
    testing::internal::CaptureStderr();
    // A check that holds writes nothing.
    U_CHECK("DefineRecord", 13, def == nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

void ignoreSignal(int) {}

// Even with SIGABRT ignored or handled, the abort entries must still end the process after the
// report, here with exit code 19.
TEST(U_Assert, FailedCheckNeverReturnsEvenWhenAbortIsHandled) {
    EXPECT_EXIT(
        {
            signal(SIGABRT, &ignoreSignal);
            U_assertAbort("Unit", 1, "false", true);
        },
        testing::ExitedWithCode(19), "Assertion at Unit:1: Assertion 'false' failed.");
    EXPECT_EXIT(
        {
            signal(SIGABRT, SIG_IGN);
            U_assertAbortWithKind("Unit", 2, "Precondition", "x");
        },
        testing::ExitedWithCode(19), "Precondition at Unit:2: Assertion 'x' failed.");
}

}  // namespace
