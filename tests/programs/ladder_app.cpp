// An application that fails on request, so that tests can watch the runner's
// failure ladder from outside the process. The first command-line word after
// the product word that does not begin with '-' names what its run does.

#include <csignal>
#include <iostream>
#include <map>
#include <new>
#include <stdexcept>
#include <string>

#include "app/C_CmdArgs.h"
#include "app/C_ConfigurationException.h"
#include "app/C_OrphanHandler.h"
#include "app/QL_App.h"
#include "app/QL_AppRunner.h"
#include "platform/Signals.h"
#include "util/U_Assert.h"
#include "util/U_Exception.h"

namespace {

// Keeps only the first word that does not begin with '-'; the empty check on m_word makes that
// first match stick and ignores later ones.
class FirstWord : public C_OrphanHandler {
public:
    void handle(C_CmdArgs&, const std::string& word) override {
        if (m_word.empty() && word[0] != '-') {
            m_word = word;
        }
    }
    // Stays true until a word has been kept, and options alone leave it true.
    bool isEmpty() const override { return m_word.empty(); }
    const std::string& word() const { return m_word; }

private:
    std::string m_word;
};

class LadderApp : public QL_App {
public:
    LadderApp() : QL_App("Ladder 1.0") {}

    // "running" is printed without a line end before acting, so a test can see that run was
    // reached whatever way the process ends.
    int run() override {
        const std::string& action = m_words.word();
        std::cout << "running";
        if (action == "ok")
            return 0;
        if (action == "return-7")
            return 7;
        if (action == "config")
            throw C_ConfigurationException("ERROR: configured badly\n");
        if (action == "config-code3")
            throw C_ConfigurationException(3, "ERROR: own code\n");
        if (action == "user")
            throw U_UserException("user failure");
        // As the assertion tests show, this reports on standard error and then throws
        // U_AssertException.
        if (action == "assert-throw")
            U_assertThrow("Ladder", 5, "0 != x && \"why\"");
        if (action == "assert-exception")
            throw U_AssertException();
        if (action == "internal")
            throw U_Exception();
        if (action == "bad-alloc")
            throw std::bad_alloc();
        if (action == "std")
            throw std::runtime_error("boom");
        if (action == "unknown")
            throw 42;
        // The action is "check", so it is not empty and the condition is false; the check fails,
        // and the assertion tests show this ends the process with SIGABRT.
        if (action == "check")
            U_CHECK("Ladder", 9, action.empty() && "Check failed here.");
        // Maps signal names to their numbers; a matching action raises that signal.
        static const std::map<std::string, int> signals = {
            {"SIGINT", SIGINT}, {"SIGABRT", SIGABRT}, {"SIGILL", SIGILL},
            {"SIGFPE", SIGFPE}, {"SIGSEGV", SIGSEGV}, {"SIGTERM", SIGTERM}};
        auto signal = signals.find(action);
        if (signal != signals.end()) {
            platform::raiseSignal(signal->second);
        }
        // An unknown or missing action, or a raised signal that lets run go on, returns 1.
        return 1;
    }

    C_OrphanHandler* orphanHandler() override { return &m_words; }
    void usage() override { std::cerr << "usage printed\n"; }

private:
    FirstWord m_words;
};

}  // namespace

int main(int argc, char** argv) {
    // Skipping argv[0] hands the runner the product word first, followed by the remaining words.
    return runApplication(argc - 1, argv + 1, U_RefPtr<QL_App>(new LadderApp));
}
