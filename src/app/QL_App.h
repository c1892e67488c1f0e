#pragma once

#include <string>

#include "util/U_Ref.h"

class C_CmdArgs;
class C_OrphanHandler;

// An application of this frame: supplies the work (run), the receiver of the
// words that are not options (orphanHandler), a usage printer and the exit
// code of each class of failure. Always held by U_RefPtr<QL_App>; the runner
// (runApplication) drives it from start to end.
class QL_App : public U_Ref {
public:
    // The name is copied; it is the banner text.
    explicit QL_App(const char* name);
    ~QL_App() override;

    // Called once by the runner before the signal handlers are installed;
    // the result is ignored.
    virtual bool initialise();
    // The application's work; the result is the exit code (0 is success).
    virtual int run() = 0;
    // The receiver of the non-option words of the command line.
    virtual C_OrphanHandler* orphanHandler() = 0;
    virtual const char* codeText() const;
    // Called by the runner after it has reported a configuration error.
    virtual void usage();
    virtual int successExitCode() const;
    virtual int systemErrorExitCode() const;
    virtual int userErrorExitCode() const;
    virtual int configurationErrorExitCode() const;
    virtual int spareExitCode1() const;
    virtual int spareExitCode2() const;
    virtual int allocationFailureExitCode() const;

    // A counted copy of the command-line state; unset until the runner's
    // command-line stage has installed it.
    U_RefPtr<C_CmdArgs> cmdArgs() const;
    // Installs the state: the new one is counted before the old is released.
    void setCmdArgs(U_RefPtr<C_CmdArgs> args);
    const char* name() const { return m_name.c_str(); }

    // Two applications are equal when their names are.
    bool operator==(const QL_App& other) const { return m_name == other.m_name; }

private:
    std::string m_name;
    U_RefPtr<C_CmdArgs> m_cmdArgs;
};
