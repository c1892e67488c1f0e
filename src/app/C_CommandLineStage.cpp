#include "app/C_CommandLineStage.h"

#include "app/C_CmdArgs.h"
#include "app/C_ConfigurationException.h"
#include "app/C_Options.h"
#include "app/C_OrphanHandler.h"
#include "app/C_ProductEnvironment.h"
#include "app/C_ProductTable.h"
#include "app/QL_App.h"
#include "app/QL_Banner.h"
#include "util/U_Path.h"

// Turns the process arguments into the application's command-line state, checking the product word
// and the BIN variable before any option source is read.
void prepareCommandLine(int argc, char** argv, const U_RefPtr<QL_App>& app) {
    if (argc < 1) {
        throw C_ConfigurationException("ERROR: No product name specified.\n");
    }
    const std::string product = U_Path::stem(U_Path::toSlashes(argv[0]));
    // argv[0] is left out of the words: argc - 1 words starting at argv + 1.
    U_RefPtr<C_CmdArgs> args(new C_CmdArgs(product.c_str(), argc - 1, argv + 1));
    if (!args->isValid()) {
        throw C_ConfigurationException("ERROR: Invalid product name specified.\n");
    }
    if (binDirectoryOf(*args).empty()) {
        throw C_ConfigurationException("\nERROR: " + binVariableName(*args) +
                                       " environment variable not found\n");
    }
    C_OrphanHandler* handler = app->orphanHandler();
    args->processOptions(handler);
    // options() is set here because args is valid, so the version check needs no null test.
    if (args->options()->version().value()) {
        printBannerOnce(app->name());
    }
    app->setCmdArgs(args);
}
