// The helper programs of the whole-run benchmark answer --help and -h as a
// command-line tool does: the usage on standard output, exit code 0, nothing
// read or written besides.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace {

struct HelpCase {
    const char* program;
    const char* usageStart;
    std::vector<std::string> arguments;
};

TEST(WholeRunPrograms, HelpPrintsTheUsageOnStandardOutputAndSucceeds) {
    const HelpCase cases[] = {
        {GEN_CORPUS_PATH, "usage: gen-corpus ", {"--help"}},
        {GEN_CORPUS_PATH, "usage: gen-corpus ", {"-h"}},
        {RECORD_SCAN_PATH, "usage: record-scan ", {"--help"}},
        {RECORD_SCAN_PATH, "usage: record-scan ", {"-h"}},
        // Help wins over the words around it: nothing is opened.
        {RECORD_SCAN_PATH, "usage: record-scan ", {"no-such.met", "--help", "--list"}},
    };
    for (const HelpCase& help : cases) {
        SCOPED_TRACE(std::string(help.program) + " " + help.arguments.front());
        const ChildResult result = runChild(help.program, help.arguments, ChildOptions{});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.standardError, "");
        EXPECT_EQ(result.standardOutput.rfind(help.usageStart, 0), 0u) << result.standardOutput;
    }
}

TEST(WholeRunPrograms, RecordScanReportsAMissingValueAsAUsageError) {
    const ChildResult result = runChild(RECORD_SCAN_PATH, {"--list"}, ChildOptions{});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_NE(result.standardError.find("record-scan: --list needs a value\nusage: record-scan "),
              std::string::npos)
        << result.standardError;
}

}  // namespace
