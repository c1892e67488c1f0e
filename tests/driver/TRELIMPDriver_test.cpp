// trelimp's driver inside the test process: its run from the process
// arguments to the exit code, the failures of the read driver's run with
// their messages and codes, the usage text, the primary input file and the
// locale.

#include "driver/TRELIMPDriver.h"

#include <gtest/gtest.h>

#include <clocale>
#include <iostream>
#include <new>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "TrellanRunFixture.h"
#include "anlsrslt/P_ReadDriver.h"
#include "app/C_ConfigurationException.h"
#include "app/QL_AppRunner.h"
#include "driver/PrimaryInputFile.h"
#include "util/U_Exception.h"

namespace {

const std::string kUsage =
    "This tool should only be run by trelplug\n"
    "trelimp <product> [-via file] file\n";
const std::string kContact = std::string("Please notify Brindlewick <") + kSupportAddress +
                             ">\n"
                             "attaching a code example that causes the problem, if possible.\n";

class TRELIMPDriverTest : public TrellanRunFixture {
protected:
    // TRELIMPDriver::run over the program name "trelimp" and words, as main
    // calls it; keeps standard output (date masked) and standard error.
    int runProgram(std::vector<std::string> words) {
        words.insert(words.begin(), "trelimp");
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        TRELIMPDriver driver(configure);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int result = driver.run(static_cast<int>(words.size()), argv.data());
        output = maskDate(testing::internal::GetCapturedStdout());
        errors = testing::internal::GetCapturedStderr();
        return result;
    }

    // The words of a ZEC run over src/a.c.
    std::vector<std::string> zecRunWords() const {
        return {"ZEC", "-outputpath", out, src + "/a.c"};
    }
};

// What the configure callback throws, chosen by the case.
enum class Failure {
    kConfiguration,
    kConfigurationWithCode,
    kAssertion,
    kUser,
    kInternal,
    kAllocation,
    kStandard,
    kUnknown,
};

Failure& failureToThrow() {
    static Failure failure = Failure::kUnknown;
    return failure;
}

int throwingConfigure(U_RefPtr<C_CmdArgs>&, int&) {
    switch (failureToThrow()) {
        case Failure::kConfiguration:
            throw C_ConfigurationException("ERROR: Broken setting.");
        case Failure::kConfigurationWithCode:
            throw C_ConfigurationException(12, "ERROR: Broken setting.\n");
        case Failure::kAssertion:
            throw U_AssertException();
        case Failure::kUser:
            throw U_UserException("The user erred.");
        case Failure::kInternal:
            throw U_Exception();
        case Failure::kAllocation:
            throw std::bad_alloc();
        case Failure::kStandard:
            throw std::runtime_error("out of range");
        case Failure::kUnknown:
            throw 7;
    }
    return 0;
}

struct FailureCase {
    const char* name;
    Failure failure;
    std::string errors;
    int exitCode;
};

// The case by its name, in test names and failure messages.
void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

class ReadDriverFailureTest : public TRELIMPDriverTest,
                              public testing::WithParamInterface<FailureCase> {};

// The member run reports what the read driver's run throws and returns the
// code; the runner adds nothing (no usage text), and run returns that code.
TEST_P(ReadDriverFailureTest, IsReportedByTheMemberRunWithItsCode) {
    failureToThrow() = GetParam().failure;
    configure = &throwingConfigure;
    EXPECT_EQ(runProgram(zecRunWords()), GetParam().exitCode);
    EXPECT_EQ(errors, GetParam().errors);
    EXPECT_EQ(output, "");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ReadDriverFailureTest,
    testing::Values(
        // Printed as it is, without a line end of its own.
        FailureCase{"Configuration", Failure::kConfiguration, "ERROR: Broken setting.", 10},
        FailureCase{"ConfigurationWithCode", Failure::kConfigurationWithCode,
                    "ERROR: Broken setting.\n", 12},
        FailureCase{"Assertion", Failure::kAssertion, "don't know cause\n", 18},
        FailureCase{"User", Failure::kUser, "The user erred.\n", 18},
        FailureCase{"Internal", Failure::kInternal,
                    "An internal exception occured: don't know cause\n", 18},
        FailureCase{"Allocation", Failure::kAllocation,
                    "A system allocation exception (: std::bad_alloc) was detected.\n" + kContact,
                    19},
        FailureCase{"Standard", Failure::kStandard,
                    "A system exception (out of range) was detected.\n" + kContact, 19},
        FailureCase{"Unknown", Failure::kUnknown,
                    "An unrecognised exception was detected.\n" + kContact, 19}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

TEST_F(TRELIMPDriverTest, ErrorsTheRunnerReportsAreFollowedByTheUsage) {
    EXPECT_EQ(runProgram({"NOPE", src + "/a.c"}), 10);
    EXPECT_EQ(errors, "ERROR: Invalid product name specified.\n" + kUsage);
    EXPECT_EQ(output, "");
}

TEST_F(TRELIMPDriverTest, RunWithoutProductPrintsTheUsage) {
    EXPECT_EQ(runProgram({}), 10);
    EXPECT_EQ(errors, "ERROR: No product name specified.\n" + kUsage);
}

TEST_F(TRELIMPDriverTest, UsageWritesItsTwoLinesToStandardError) {
    TRELIMPDriver driver;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    driver.printUsage();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kUsage);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

// The locale that the configure callback saw.
std::string& localeDuringTheRun() {
    static std::string name;
    return name;
}

int configureNotingTheLocale(U_RefPtr<C_CmdArgs>& args, int& mode) {
    localeDuringTheRun() = std::setlocale(LC_ALL, nullptr);
    return registerCallbacks(args, mode);
}

TEST_F(TRELIMPDriverTest, RunWritesTheDataUnderTheCLocale) {
    // The Qt application takes the locale from the environment; the run
    // puts "C" back before anything else happens.
    setVariable("LC_ALL", "C.UTF-8");
    configure = &configureNotingTheLocale;
    writeRecords("a.c", "<DEFINE> main() $/a.c 4 N DD OF N X int -\n");
    EXPECT_EQ(runProgram(zecRunWords()), 0);
    EXPECT_EQ(localeDuringTheRun(), "C");
    EXPECT_EQ(output, frame(1) + withSourceDirectory("1\t0\t$/a.c\n"
                                                     "\n"
                                                     "Names\n"
                                                     "1\t main () n\n"
                                                     "\n"
                                                     "Entities\n"
                                                     "1:0\ti\t0\n"
                                                     "1:1\tfhk\t4\n"
                                                     "\t1:1\td\t4\n"));
    EXPECT_EQ(errors, "");
}

// A stream buffer whose every write fails, as on a full disk.
class FailingBuffer : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(TRELIMPDriverTest, FailedWriteToStandardOutputEndsTheRunWith19) {
    writeRecords("a.c", "<DEFINE> main() $/a.c 4 N DD OF N X int -\n");
    FailingBuffer failing;
    std::streambuf* original = std::cout.rdbuf(&failing);
    const int result = runProgram(zecRunWords());
    std::cout.rdbuf(original);
    std::cout.clear();
    EXPECT_EQ(result, 19);
    EXPECT_EQ(errors, "ERROR: Unable to write to standard output.\n");
}

TEST_F(TRELIMPDriverTest, PrimaryInputFileIsTheFirstFileNamed) {
    for (const char* source : {"b.c", "a.c"}) {
        writeRecords(source, "");
    }
    // A file named twice is kept once, where it was first named.
    EXPECT_EQ(run({"b.c", "a.c", "b.c"}), 0);
    EXPECT_EQ(primaryInputFile(), src + "/b.c");
    EXPECT_EQ(errors, "");
}

TEST_F(TRELIMPDriverTest, RunWithoutInputFilesLeavesThePrimaryInputFileAlone) {
    primaryInputFile() = "left alone";
    EXPECT_EQ(run({}), 0);
    EXPECT_EQ(primaryInputFile(), "left alone");
}

}  // namespace
