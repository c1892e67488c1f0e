#include "app/C_CommandLineStage.h"

#include "app/C_CmdArgs.h"
#include "app/C_ConfigurationException.h"
#include "app/C_OrphanHandler.h"
#include "app/QL_App.h"

void prepareCommandLine(int argc, char** argv, const U_RefPtr<QL_App>& app) {
    if (argc < 1) {
        throw C_ConfigurationException("ERROR: No product name specified.\n");
    }
    U_RefPtr<C_CmdArgs> args(new C_CmdArgs(argv[0], argc - 1, argv + 1));
    C_OrphanHandler* handler = app->orphanHandler();
    for (const std::string& word : args->words()) {
        if (!word.empty()) {
            handler->handle(*args, word);
        }
    }
    app->setCmdArgs(args);
}
