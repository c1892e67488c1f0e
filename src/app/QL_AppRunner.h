#pragma once

#include "util/U_Ref.h"

class QL_App;

// Support address of the contact lines written after a system failure.
inline constexpr const char* kSupportAddress = "support@brindlewick.example";

// Runs one application from start to end and returns the process exit code.
// argv holds the process arguments after the program name (argv[0] is the
// product word). In order: the banner when a later word begins with "-ver"
// (outside the failure guard), then under the guard the application's
// initialise step, the fatal-signal handlers, the command-line stage and the
// application's run, whose result is the exit code.
//
// Every exception that escapes is written to standard error and mapped to an
// exit code by its class: configuration errors 10 or their own code (the
// usage printer follows), U_AssertException (nothing written), other user
// and internal errors 18, allocation failures, other standard exceptions and
// unknown exceptions 19. Standard output is flushed at the end; when it
// cannot be written the run ends with a message on standard error and 19.
int runApplication(int argc, char** argv, U_RefPtr<QL_App> app);
