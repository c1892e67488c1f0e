#pragma once

#include "util/U_Ref.h"

class QL_App;

// The command-line stage of the application runner: builds the command-line
// state from the process arguments after the program name (argv[0] is the
// product word, reduced to its stem: a path such as C:\tools\zec.exe names
// ZEC), reads every option source into it (the configuration file's options
// part, the rc file, then the command line; option files where they are
// named), hands every word that is not an option to the application's orphan
// handler, writes the banner when the version option is on and installs the
// state in the application.
//
// Throws C_ConfigurationException with
// - "ERROR: No product name specified.\n" when there is no argument at all;
// - "ERROR: Invalid product name specified.\n" when the word names no product;
// - "\nERROR: <BIN variable> environment variable not found\n" when the
//   product's BIN variable is unset or empty;
// and whatever reading the option sources throws under the error policy.
void prepareCommandLine(int argc, char** argv, const U_RefPtr<QL_App>& app);
