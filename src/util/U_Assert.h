#pragma once

#include <string>

// Assertion reports. Every internal check of the system ends here when its
// condition fails. A check site passes the name of its source unit and the
// line as the texts the system has always reported (not __FILE__/__LINE__),
// and the text of the failed condition exactly as it is written.
//
// The report is one line on standard error:
//   <kind> at <file>:<line>: Assertion '<expression>' failed.
// and the same text, without the line end, goes to the assertion hook when
// one is set.

using U_AssertionHook = void (*)(const std::string& report);

// Sets the process-wide hook; null switches it off (the start state).
void U_setAssertionHook(U_AssertionHook hook);

// The report alone; returns to the caller.
void U_reportAssertion(const char* file, int line, const char* kind, const char* expression);

// Reports with kind "Assertion", then raises SIGABRT, which the fatal-signal
// handler turns into exit code 19. Never returns to its site: should the raise
// come back (the signal ignored or handled elsewhere), the process ends at
// once with exit code 19. The last argument is accepted for callers that pass
// it; it has no effect.
[[noreturn]] void U_assertAbort(const char* file, int line, const char* expression,
                                bool unused = true);
// Reports with kind "Assertion", then throws U_AssertException.
[[noreturn]] void U_assertThrow(const char* file, int line, const char* expression);

// The same two entries with a caller-given kind text in place of "Assertion".
[[noreturn]] void U_assertAbortWithKind(const char* file, int line, const char* kind,
                                        const char* expression);
[[noreturn]] void U_assertThrowWithKind(const char* file, int line, const char* kind,
                                        const char* expression);

// Checks a condition; on failure reports the condition's source text under
// the given unit name and line and ends the process. Write an explanation as
// `condition && "text"` so that it stands in the report with its quotes.
#define U_CHECK(unit, line, condition) \
    ((condition) ? static_cast<void>(0) : U_assertAbort((unit), (line), #condition))

// As U_CHECK, but throws U_AssertException instead of ending the process.
#define U_CHECK_THROW(unit, line, condition) \
    ((condition) ? static_cast<void>(0) : U_assertThrow((unit), (line), #condition))
