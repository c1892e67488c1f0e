#pragma once

class C_CmdArgs;

// The help and settings requests of a command line. The runner does not call
// them; a host may call checkHelpAndSettings once the options are read.

// Stops the run when args asks for help or settings:
// - no product (index -1): writes "\n\nERROR: This executable must not be
//   renamed!\n\n" to standard error and throws C_ConfigurationException with
//   an empty message;
// - option help on: showHelpText, then throws C_ConfigurationException with an
//   empty message;
// - option settings on: writes "Current option settings:\n" and the settings
//   listing of the current arguments (of args while none are installed) to
//   standard output, then throws C_ConfigurationException with an empty
//   message.
// Otherwise it returns.
void checkHelpAndSettings(const C_CmdArgs& args);

// Installs a copy of args as the current arguments and writes the help lines
// of the product's configuration file to standard error.
void showHelpText(const C_CmdArgs& args);

// Installs a copy of args as the current arguments and writes the settings
// listing to standard output.
void showSettings(const C_CmdArgs& args);
