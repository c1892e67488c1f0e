#pragma once

#include "app/QL_App.h"
#include "util/U_Ref.h"

class C_CmdArgs;
class C_OrphanHandler;

// An application object of the frame (QL_App) whose work is done by member
// functions of another object: the application runner (runApplication) calls
// this object's operations and it forwards them to app. App is the class of
// that object; Handler the receiver of the input files (a C_OrphanHandler),
// which this object embeds and hands to the run member.
//
// Held by U_RefPtr<QL_App> like every application object. app is not owned
// and must outlive this object's use by the runner. Not copyable.
template <class App, class Handler>
class QL_AppMbrCall : public QL_App {
public:
    // The run member: takes a counted copy of the arguments and the embedded
    // handler; its result is the exit code.
    using RunMember = int (App::*)(U_RefPtr<C_CmdArgs>, Handler*);
    // The initialise member (may be null); its answer is initialise's.
    using InitialiseMember = bool (App::*)();
    // The usage printer (may be null).
    using UsageMember = void (App::*)();

    // name is the application name (the banner text, copied). runMember must
    // be set; the other members may be null. The embedded handler starts
    // empty.
    QL_AppMbrCall(const char* name, App* app, RunMember runMember,
                  InitialiseMember initialiseMember, UsageMember usageMember)
        : QL_App(name),
          m_app(app),
          m_runMember(runMember),
          m_initialiseMember(initialiseMember),
          m_usageMember(usageMember) {}
    QL_AppMbrCall(const QL_AppMbrCall&) = delete;
    QL_AppMbrCall& operator=(const QL_AppMbrCall&) = delete;
    ~QL_AppMbrCall() override = default;

    // The initialise member's answer when one is set, else QL_App's (true).
    bool initialise() override {
        return m_initialiseMember != nullptr ? (m_app->*m_initialiseMember)()
                                             : QL_App::initialise();
    }
    // Calls the run member with a counted copy of the arguments (cmdArgs) and
    // the embedded handler; returns its result. Exceptions pass through.
    int run() override {
        U_RefPtr<C_CmdArgs> args = cmdArgs();
        return (m_app->*m_runMember)(args, &m_orphanHandler);
    }
    // The embedded handler.
    C_OrphanHandler* orphanHandler() override { return &m_orphanHandler; }
    // The usage member when one is set, else QL_App's usage (nothing).
    void usage() override {
        if (m_usageMember != nullptr) {
            (m_app->*m_usageMember)();
        } else {
            QL_App::usage();
        }
    }

    // The embedded handler, as the runner filled it.
    Handler& inputFiles() { return m_orphanHandler; }

private:
    App* m_app;
    RunMember m_runMember;
    InitialiseMember m_initialiseMember;
    UsageMember m_usageMember;
    Handler m_orphanHandler;
};
