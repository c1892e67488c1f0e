/*
 * Builds a one-line assertion report, writes it to standard error and passes it to an optional
 * process-wide hook. Then it either ends the process or throws U_AssertException. Every entry
 * calls U_reportAssertion first, so the report is out before the abort or the throw.
 */
#include "util/U_Assert.h"

#include <csignal>
#include <iostream>
#include <sstream>

#include "platform/Process.h"
#include "platform/Signals.h"
#include "util/U_Exception.h"

namespace {

constexpr int kExitAfterFailedCheck = 19;

U_AssertionHook& assertionHook() {
    static U_AssertionHook hook = nullptr;
    return hook;
}

[[noreturn]] void abortProcess() {
    platform::raiseSignal(SIGABRT);
    // Reached only when the raise returns, so the function never returns to its caller.
    platform::exitImmediately(kExitAfterFailedCheck);
}

}  // namespace

void U_setAssertionHook(U_AssertionHook hook) {
    assertionHook() = hook;
}

void U_reportAssertion(const char* file, int line, const char* kind, const char* expression) {
    std::ostringstream text;
    // The classic locale keeps the line number free of digit grouping, so 1234 is written as 1234,
    // not 1,234.
    text.imbue(std::locale::classic());
    text << kind << " at " << file << ":" << line << ": Assertion '" << expression << "' failed.";
    std::string report = text.str();
    std::cerr << report << '\n' << std::flush;
    if (assertionHook() != nullptr) {
        assertionHook()(report);
    }
}

void U_assertAbort(const char* file, int line, const char* expression, bool) {
    U_assertAbortWithKind(file, line, "Assertion", expression);
}

void U_assertThrow(const char* file, int line, const char* expression) {
    U_assertThrowWithKind(file, line, "Assertion", expression);
}

void U_assertAbortWithKind(const char* file, int line, const char* kind, const char* expression) {
    U_reportAssertion(file, line, kind, expression);
    abortProcess();
}

void U_assertThrowWithKind(const char* file, int line, const char* kind, const char* expression) {
    U_reportAssertion(file, line, kind, expression);
    throw U_AssertException();
}
