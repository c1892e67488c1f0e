/*
 * Drives one application. It prints the banner, then runs initialise, the signal setup, the
 * command-line stage and run inside one try block that turns every escaping exception into a
 * message and an exit code. Last, it checks that standard output could be written.
 */
#include "app/QL_AppRunner.h"

#include <iostream>
#include <new>

#include "app/C_CommandLineStage.h"
#include "app/C_ConfigurationException.h"
#include "app/QL_App.h"
#include "app/QL_Banner.h"
#include "app/QL_FatalSignals.h"
#include "util/U_Exception.h"

namespace {

constexpr int kOutputFailureExitCode = 19;

void writeContactLines() {
    std::cerr << "Please notify Brindlewick <" << kSupportAddress << ">\n"
              << "attaching a code example that causes the problem, if possible.\n";
}

// app and holder refer to the same application; holder is the counted pointer that
// prepareCommandLine takes.
int runGuarded(int argc, char** argv, QL_App& app, const U_RefPtr<QL_App>& holder) {
    try {
        app.initialise();
        installSignalHandlers(&onFatalSignal);
        prepareCommandLine(argc, argv, holder);
        return app.run();
    } catch (const C_ConfigurationException& error) {
        std::cerr << error.what();
        // An exception carrying its own code, say 12, returns 12; otherwise the application's
        // configuration code applies, 10 by default.
        int code = error.hasExitCode() ? error.exitCode() : app.configurationErrorExitCode();
        std::cerr.flush();
        app.usage();
        return code;
    } catch (const U_AssertException&) {
        return app.userErrorExitCode();
    } catch (const U_UserException& error) {
        std::cerr << error.what() << '\n';
        return app.userErrorExitCode();
    } catch (const U_Exception& error) {
        std::cerr << "An internal exception occured: " << error.what() << '\n';
        return app.userErrorExitCode();
    } catch (const std::bad_alloc& error) {
        std::cerr << "A system allocation exception (: " << error.what() << ") was detected.\n";
        writeContactLines();
        return app.allocationFailureExitCode();
    } catch (const std::exception& error) {
        std::cerr << "A system exception (" << error.what() << ") was detected.\n";
        writeContactLines();
        return app.systemErrorExitCode();
    } catch (...) {
        std::cerr << "An unrecognised exception was detected.\n";
        writeContactLines();
        return app.systemErrorExitCode();
    }
}

}  // namespace

int runApplication(int argc, char** argv, U_RefPtr<QL_App> app) {
    printBannerOnVersionWord(argc, argv, app->name());
    int result = runGuarded(argc, argv, *app, app);
    // The runner's reference is released before standard output is checked, so the application
    // ends here unless another holder keeps it.
    app = nullptr;

    std::cout.flush();
    if (!std::cout) {
        std::cerr << "ERROR: Unable to write to standard output.\n";
        result = kOutputFailureExitCode;
    }
    return result;
}
