/*
 * Runs a ladder program as a child process, with its environment pinned to a private temporary
 * home, and checks the standard error text, exit code and standard output the runner gives for
 * each way a run can end. Each case puts an action word after the product word. The expected codes
 * show the classes: 10 for configuration errors that carry no code of their own, 18 for user,
 * assertion and internal failures, and 19 for system exceptions, fatal signals and failed writes.
 * The one home is built on the first run and shared by all later runs.
 */
#include "app/QL_AppRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

// Contact text appended after each system exception message; the signal path uses the shorter text
// below instead.
const std::string kContact =
    "Please notify Brindlewick <support@brindlewick.example>\n"
    "attaching a code example that causes the problem, if possible.\n";
const std::string kSignalContact = "Please contact Brindlewick.\n";

// A temporary home for the ladder: a BIN folder with an empty configuration
// file, and empty folders for HOME, TMP and the working directory, so that no
// file of the machine's user is read.
struct LadderHome {
    // Members are initialised in declaration order, so root must stay first: the folders below
    // call makeDirectory on it.
    TempDir root;
    std::string bin = root.makeDirectory("bin");
    std::string home = root.makeDirectory("home");
    std::string tmp = root.makeDirectory("tmp");
    std::string work = root.makeDirectory("work");
    LadderHome() { root.writeFile("bin/zec.cfg", "#options\n"); }
};

// Settings the caller passes, such as a redirected standard output, are kept, while ZECBIN, HOME,
// TMP and the working directory are always overwritten with the private home.
ChildResult runLadder(const std::vector<std::string>& words, ChildOptions options = {}) {
    // Function-local static: built on the first call and kept, folders and all, until the test
    // process ends.
    static LadderHome ladderHome;
    options.environment["ZECBIN"] = ladderHome.bin;
    options.environment["HOME"] = ladderHome.home;
    options.environment["TMP"] = ladderHome.tmp;
    options.workingDirectory = ladderHome.work;
    return runChild(LADDER_APP_PATH, words, options);
}

struct LadderCase {
    const char* action;
    std::string standardError;
    int exitCode;
};

TEST(QL_AppRunner, FailureLadderWritesTheClassTextAndExitCode) {
    // The config cases print the usage text after the error, and config-code3 shows that a
    // configuration error's own code replaces 10; assert-exception ends with 18 but writes
    // nothing.
    const LadderCase cases[] = {
        {"ok", "", 0},
        {"return-7", "", 7},
        {"config", "ERROR: configured badly\nusage printed\n", 10},
        {"config-code3", "ERROR: own code\nusage printed\n", 3},
        {"user", "user failure\n", 18},
        {"assert-throw", "Assertion at Ladder:5: Assertion '0 != x && \"why\"' failed.\n", 18},
        {"assert-exception", "", 18},
        {"internal", "An internal exception occured: don't know cause\n", 18},
        {"bad-alloc", "A system allocation exception (: std::bad_alloc) was detected.\n" + kContact,
         19},
        {"std", "A system exception (boom) was detected.\n" + kContact, 19},
        {"unknown", "An unrecognised exception was detected.\n" + kContact, 19},
    };
    for (const LadderCase& c : cases) {
        SCOPED_TRACE(c.action);
        ChildResult result = runLadder({"ZEC", c.action});
        EXPECT_EQ(result.standardError, c.standardError);
        EXPECT_EQ(result.exitCode, c.exitCode);
        // Unlike the signal cases, output written before a thrown failure still reaches standard
        // output.
        EXPECT_EQ(result.standardOutput, "running");
    }
}

// A caught signal writes its name and the short contact text, exits with 19 and drops output still
// in the buffer.
TEST(QL_AppRunner, FatalSignalsEndAtOnceWithNineteen) {
    for (const char* name : {"SIGINT", "SIGABRT", "SIGILL", "SIGFPE", "SIGSEGV", "SIGTERM"}) {
        SCOPED_TRACE(name);
        ChildResult result = runLadder({"ZEC", name});
        EXPECT_EQ(result.standardError,
                  std::string("Caught signal: (") + name + ")\n" + kSignalContact);
        EXPECT_EQ(result.exitCode, 19);
        EXPECT_EQ(result.standardOutput, "") << "buffered output must be lost";
    }
}

// The failed check writes its assertion text and then ends through SIGABRT, so the signal report
// follows it.
TEST(QL_AppRunner, FailedCheckEndsThroughTheAbortHandler) {
    ChildResult result = runLadder({"ZEC", "check"});
    EXPECT_EQ(result.standardError,
              "Assertion at Ladder:9: Assertion 'action.empty() && \"Check failed here.\"' "
              "failed.\nCaught signal: (SIGABRT)\n" +
                  kSignalContact);
    EXPECT_EQ(result.exitCode, 19);
}

// Without even a product word the run fails as a configuration error before the action runs, so
// nothing reaches standard output.
TEST(QL_AppRunner, NoArgumentsIsAConfigurationError) {
    ChildResult result = runLadder({});
    EXPECT_EQ(result.standardError, "ERROR: No product name specified.\nusage printed\n");
    EXPECT_EQ(result.exitCode, 10);
    EXPECT_EQ(result.standardOutput, "");
}

// The banner follows from words that start with -ver in any case, so -VERbose, -verify and -VER
// count but -ve is too short; two such words still print it once, with no line end, so "running"
// follows at once.
TEST(QL_AppRunner, BannerIsWrittenOnceWithoutLineEndForVerWords) {
    struct BannerCase {
        std::vector<std::string> words;
        std::string standardOutput;
    };
    const BannerCase cases[] = {
        {{"ZEC", "-VERbose", "ok"}, "Ladder 1.0running"},
        {{"ZEC", "-version", "-verify", "ok"}, "Ladder 1.0running"},
        {{"ZEC", "-ve", "ok"}, "running"},
        // The product word is not looked at: no banner, and the stage then
        // fails on the invalid product before the run.
        {{"-version", "ok"}, ""},
        {{"ZEC", "-VER", "config"}, "Ladder 1.0running"},
    };
    for (const BannerCase& c : cases) {
        // The second word is the first option here, or the action in the case with no product
        // word.
        SCOPED_TRACE(c.words[1]);
        EXPECT_EQ(runLadder(c.words).standardOutput, c.standardOutput);
    }
}

// Every write to /dev/full fails, so writing standard output fails and the runner reports it with
// code 19.
TEST(QL_AppRunner, FailedWriteToStandardOutputEndsWithNineteen) {
    ChildOptions options;
    options.standardOutputFile = "/dev/full";
    ChildResult result = runLadder({"ZEC", "ok"}, options);
    EXPECT_EQ(result.standardError, "ERROR: Unable to write to standard output.\n");
    EXPECT_EQ(result.exitCode, 19);
}

}  // namespace
