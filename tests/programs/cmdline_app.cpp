// An application that shows what the runner's command-line stage made of its
// environment, configuration file, rc file, option files and command line, so
// that tests can watch the whole stage from outside the process. Its run
// installs the current arguments, answers the help and settings requests, and
// prints one line per input file (in order, with its output directory) and
// one line per option of interest.

#include <iostream>

#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/C_HelpAndSettings.h"
#include "app/C_OptionAccessors.h"
#include "app/C_Options.h"
#include "app/C_OrphanFileHandler.h"
#include "app/QL_App.h"
#include "app/QL_AppRunner.h"
#include "app/QL_Encoding.h"

namespace {

class CmdlineApp : public QL_App {
public:
    CmdlineApp() : QL_App("Cmdline test 1.0 ") {}

    int run() override {
        U_RefPtr<C_CmdArgs> args = cmdArgs();
        setCurrentArgs(*args);
        checkHelpAndSettings(*args);
        for (const C_OrphanFileEntry& entry : m_files) {
            std::cout << "input " << entry.file.toString() << " output " << entry.outputDirectory
                      << '\n';
        }
        std::cout << "tabstop " << option_tabstop().valueText() << '\n'
                  << "debug " << option_debug().valueText() << '\n'
                  << "outputpath " << option_outputpath().valueText() << '\n'
                  << "encoding " << currentEncoding().code() << '\n';
        return 0;
    }

    C_OrphanHandler* orphanHandler() override { return &m_files; }
    void usage() override { std::cerr << "usage: cmdline_app <product> [options] files\n"; }

private:
    C_OrphanFileHandler m_files;
};

}  // namespace

int main(int argc, char** argv) {
    return runApplication(argc - 1, argv + 1, U_RefPtr<QL_App>(new CmdlineApp));
}
