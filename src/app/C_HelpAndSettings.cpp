/*
 * Checks a parsed command line for a missing product, a help request or a settings request. It
 * prints the matching output and ends the run by throwing C_ConfigurationException. The show
 * functions install args as the current arguments before printing.
 */
#include "app/C_HelpAndSettings.h"

#include <iostream>

#include "app/C_CmdArgs.h"
#include "app/C_ConfigFile.h"
#include "app/C_ConfigurationException.h"
#include "app/C_CurrentArgs.h"
#include "app/C_Options.h"
#include "app/C_Settings.h"

void checkHelpAndSettings(const C_CmdArgs& args) {
    if (args.productIndex() == -1) {
        std::cerr << "\n\nERROR: This executable must not be renamed!\n\n";
        throw C_ConfigurationException("");
    }
    // A command-line state that names a product always holds options.
    U_RefPtr<C_Options> options = args.options();
    if (options->help().value()) {
        showHelpText(args);
        throw C_ConfigurationException("");
    }
    if (options->settings().value()) {
        std::cout << "Current option settings:\n";
        U_RefPtr<C_CmdArgs> current = currentArgs();
        // The listing prefers the installed current arguments; args is used only while none are
        // installed.
        printSettings(current.isSet() ? *current : args, std::cout);
        throw C_ConfigurationException("");
    }
}

void showHelpText(const C_CmdArgs& args) {
    setCurrentArgs(args);
    printHelpText();
}

void showSettings(const C_CmdArgs& args) {
    setCurrentArgs(args);
    printSettings(std::cout);
}
