#pragma once

#include "util/U_Ref.h"

class QL_App;

// The command-line stage of the application runner: builds the command-line
// state from the process arguments after the program name (argv[0] is the
// product word), hands every word that is not an option to the application's
// orphan handler and installs the state in the application.
//
// Throws C_ConfigurationException with "ERROR: No product name specified.\n"
// when there is no argument at all.
void prepareCommandLine(int argc, char** argv, const U_RefPtr<QL_App>& app);
