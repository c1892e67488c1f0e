/*
 * Supplies an application's defaults. initialise succeeds and usage prints nothing. The exit codes
 * are 0 for success, 18 for user errors, 19 for system and allocation failures, and 10 for
 * configuration and both spare codes. The command-line state is kept as a counted pointer.
 */
#include "app/QL_App.h"

#include <utility>

#include "app/C_CmdArgs.h"

QL_App::QL_App(const char* name) : m_name(name) {}

QL_App::~QL_App() = default;

bool QL_App::initialise() {
    return true;
}

const char* QL_App::codeText() const {
    return "NOP";
}

void QL_App::usage() {}

int QL_App::successExitCode() const {
    return 0;
}

int QL_App::systemErrorExitCode() const {
    return 19;
}

int QL_App::userErrorExitCode() const {
    return 18;
}

int QL_App::configurationErrorExitCode() const {
    return 10;
}

int QL_App::spareExitCode1() const {
    return 10;
}

int QL_App::spareExitCode2() const {
    return 10;
}

int QL_App::allocationFailureExitCode() const {
    return 19;
}

U_RefPtr<C_CmdArgs> QL_App::cmdArgs() const {
    return m_cmdArgs;
}

void QL_App::setCmdArgs(U_RefPtr<C_CmdArgs> args) {
    m_cmdArgs = args;
}
