/*
 * Runs the read driver end to end over a temporary tree. Words are parsed into command arguments,
 * and the configure callback registers a source callback, a record handler for "<T>" lines and a
 * post-analysis function. The run then reads each source's record file, its name plus .met in the
 * output directory in force for it, calling the source callback before its records and the
 * post-analysis functions at the end. Events go into one list, so their order can be compared. A
 * second group drives the base driver through its mode rules, its report of missing files and a
 * mode error that stops the run before configure.
 */
#include "anlsrslt/P_ReadDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "ReadDriverFixture.h"
#include "anlsrslt/CrossModuleAnalysisFile.h"
#include "anlsrslt/P_FileOpenException.h"
#include "anlsrslt/P_Source.h"
#include "anlsrslt/PostAnalysisFunctions.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/SourceFileReader.h"
#include "app/C_ConfigurationException.h"
#include "app/U_FilenameConversions.h"

namespace {

// What the client callbacks of a run saw, in order.
std::vector<std::string>& events() {
    // Function-local static, so callbacks with fixed signatures can append to it.
    static std::vector<std::string> list;
    return list;
}

void recordSource(P_Source* source) {
    // Formats index/total and the source name, with cmaf appended for the cross-module source.
    events().push_back("source " + std::to_string(source->index()) + "/" +
                       std::to_string(source->total()) + " " + P_getSourceName(source) +
                       (P_isCrossModuleAnalysisSource(source) ? " cmaf" : ""));
}

void recordLine(const std::string& line) {
    events().push_back("record " + line);
}

void recordEnd() {
    events().push_back("end");
}

// These let tests see whether configure ran and which analysis mode it was given.
int configureCalls = 0;
int configureMode = 0;

// The configure callback of the tests: registers a source callback, a record
// handler for "<T>" lines and a post-analysis function.
int configure(U_RefPtr<C_CmdArgs>& args, int& mode) {
    ++configureCalls;
    configureMode = mode;
    EXPECT_TRUE(args.isSet());
    registerSourceCallback(recordSource);
    registerRecordHandler("T", recordLine);
    P_registerPostAnalysisFunction(recordEnd);
    return 0;
}

// Throws at the first source, to show that the exception leaves the run.
void throwingSource(P_Source*) {
    throw std::runtime_error("from a source callback");
}

int configureThrowing(U_RefPtr<C_CmdArgs>&, int&) {
    registerSourceCallback(throwingSource);
    P_registerPostAnalysisFunction(recordEnd);
    return 0;
}

class P_ReadDriverTest : public ReadDriverFixture {
protected:
    // Runs a read driver with the configure callback over the words; returns
    // the run's result and keeps its standard error.
    int run(const std::vector<std::string>& words, P_ConfigureCallback callback = configure) {
        // The run takes the same orphan-file handler that parsing used.
        C_OrphanFileHandler files;
        U_RefPtr<P_ReadDriver> driver(new P_ReadDriver("1.0", callback));
        driver->setCmdArgs(parseWords(words, files));
        // Standard error is captured only around run, so anything printed while parsing stays out
        // of errors.
        testing::internal::CaptureStderr();
        int result = driver->run(files);
        errors = testing::internal::GetCapturedStderr();
        return result;
    }

    std::string source(const std::string& name) const { return src + "/" + name; }

    // Both directories are made under the fixture's root when the fixture is built.
    std::string src = root.makeDirectory("src");
    std::string out = root.makeDirectory("out");
    std::string errors;
};

TEST_F(P_ReadDriverTest, ARunWithoutFilesStillConfiguresAndEnds) {
    const std::string log = root.path() + "/progress.log";
    // Two -debug words turn on the log and name its file.
    EXPECT_EQ(run({"-debug", "log", "-debug", "log-file=" + log}), 0);
    EXPECT_EQ(configureCalls, 1);
    EXPECT_EQ(configureMode, kMultiFileAnalysis) << "multi-file analysis even without cmaf";
    // With no sources, only the post-analysis function runs.
    EXPECT_EQ(events(), std::vector<std::string>{"end"});
    EXPECT_EQ(errors, "");
    EXPECT_FALSE(std::filesystem::exists(log)) << "no log is opened without files";
}

TEST_F(P_ReadDriverTest, AMissingRecordFileIsReportedAndTheRunGoesOn) {
    // Lines not starting with "<T>" are skipped, and the last line of c.c.met has no newline yet
    // is still read.
    root.writeFile("out/a.c.met", "<T> a one\nnot a record\n<T> a two\n");
    root.writeFile("out/c.c.met", "<T> c one");
    const std::string log = root.path() + "/progress.log";
    EXPECT_EQ(run({"-outputpath", out, "-debug", "log", "-debug", "log-file=" + log, source("a.c"),
                   source("b.c"), source("c.c")}),
              0);

    // b.c.met is missing, so its full path goes to standard error, and b.c still gets its source
    // callback with no records.
    EXPECT_EQ(errors, out + "/b.c.met\n") << "one line holding only the record file's path";
    EXPECT_EQ(events(), (std::vector<std::string>{
                            "source 1/3 " + source("a.c"),
                            "record <T> a one",
                            "record <T> a two",
                            "source 2/3 " + source("b.c"),
                            "source 3/3 " + source("c.c"),
                            "record <T> c one",
                            "end",
                        }));
    // The log has one progress line per source, whether its record file exists or not.
    EXPECT_EQ(readWholeFile(log), "File: 1/3 Name: " + source("a.c") + "\n" +
                                      "File: 2/3 Name: " + source("b.c") + "\n" +
                                      "File: 3/3 Name: " + source("c.c") + "\n");
}

TEST_F(P_ReadDriverTest, EachSourceIsReadFromItsOwnOutputDirectory) {
    const std::string other = root.makeDirectory("other");
    root.writeFile("out/a.c.met", "<T> from out\n");
    root.writeFile("other/a.c.met", "<T> wrong directory\n");
    root.writeFile("other/b.c.met", "<T> from other\n");
    // Each -outputpath applies to the sources after it: a.c reads from out and b.c from other, so
    // other/a.c.met is never read.
    EXPECT_EQ(run({"-outputpath", out, source("a.c"), "-outputpath", other, source("b.c")}), 0);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(events(), (std::vector<std::string>{
                            "source 1/2 " + source("a.c"),
                            "record <T> from out",
                            "source 2/2 " + source("b.c"),
                            "record <T> from other",
                            "end",
                        }));
}

TEST_F(P_ReadDriverTest, TheCrossModuleAnalysisFileIsReadLastBesideItsRecordFile) {
    const std::string cmafDirectory = root.makeDirectory("cmaf");
    root.writeFile("cmaf/all.cmaf.met", "<T> cross module\n");
    for (const char* name : {"a.c", "b.c", "c.c"}) {
        // Empty record files give source callbacks but no records.
        root.writeFile(std::string("out/") + name + ".met", "");
    }
    EXPECT_EQ(run({"-outputpath", out, "-crossmoduleanalysisfile", cmafDirectory + "/all.cmaf",
                   source("a.c"), source("b.c"), source("c.c")}),
              0);
    EXPECT_EQ(errors, "");
    // The cross-module file counts in the total and comes fourth. Its record file is its own path
    // plus .met in its own directory, not in out.
    EXPECT_EQ(events(), (std::vector<std::string>{
                            "source 1/4 " + source("a.c"),
                            "source 2/4 " + source("b.c"),
                            "source 3/4 " + source("c.c"),
                            "source 4/4 " + cmafDirectory + "/all.cmaf cmaf",
                            "record <T> cross module",
                            "end",
                        }));
    // The run also records the cross-module file and its directory, where later queries can read
    // them.
    EXPECT_EQ(crossModuleAnalysisFile().toString(), cmafDirectory + "/all.cmaf");
    EXPECT_EQ(crossModuleAnalysisDirectory(), cmafDirectory);
}

TEST_F(P_ReadDriverTest, AnEmptyCrossModuleAnalysisNameAddsNoSource) {
    root.writeFile("out/a.c.met", "");
    // An empty name after the equals sign is no error for this driver, unlike the base driver's
    // mode check below.
    EXPECT_EQ(run({"-outputpath", out, "-crossmoduleanalysisfile=", source("a.c")}), 0);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(events(), (std::vector<std::string>{"source 1/1 " + source("a.c"), "end"}));
    // No cross-module file is set.
    EXPECT_FALSE(crossModuleAnalysisFile().fullPathHandle().isSet());
}

TEST_F(P_ReadDriverTest, ExceptionsOfClientCallbacksLeaveTheRun) {
    root.writeFile("out/a.c.met", "");
    C_OrphanFileHandler files;
    U_RefPtr<P_ReadDriver> driver(new P_ReadDriver("1.0", configureThrowing));
    driver->setCmdArgs(parseWords({"-outputpath", out, source("a.c")}, files));
    // The exception escapes run unchanged.
    EXPECT_THROW(driver->run(files), std::runtime_error);
    EXPECT_TRUE(events().empty()) << "the post-analysis functions do not run";
}

TEST_F(P_ReadDriverTest, TheOwnCollectorServesTheVirtualRun) {
    root.writeFile("out/a.c.met", "<T> own\n");
    U_RefPtr<P_ReadDriver> driver(new P_ReadDriver("1.0", configure));
    // Parsing with the driver's own handler lets run() without arguments use it.
    U_RefPtr<C_CmdArgs> args =
        parseWords({"-outputpath", out, source("a.c")}, driver->orphanFileHandler());
    EXPECT_EQ(driver->orphanHandler(), &driver->orphanFileHandler());
    driver->setCmdArgs(args);
    EXPECT_EQ(driver->run(), 0);
    EXPECT_EQ(events(),
              (std::vector<std::string>{"source 1/1 " + source("a.c"), "record <T> own", "end"}));
    // name() returns the text passed first to the constructor.
    EXPECT_STREQ(driver->name(), "1.0");
}

TEST(P_FileOpenExceptionTest, CarriesTheFileAndItsText) {
    const U_Filename file = fromInternalPath("/no/such/dir/a.c.met");
    const P_FileOpenException error(file);
    const P_FileOpenException copy(error);
    // what() is a fixed text, whatever the file.
    EXPECT_STREQ(copy.what(), "PostAnalysis FileOpenException");
    EXPECT_EQ(copy.file(), file);
    EXPECT_EQ(copy.file().givenName(), file.givenName());
}

// The base driver's own steps: its mode rules and a run whose mode is single
// file analysis.
class TestDriver : public P_DriverBase {
public:
    // Uses the test's configure callback, so the shared event list sees this driver's sources and
    // records.
    TestDriver() : P_DriverBase("base", configure) {}
    // Records a missing record file as an event instead of writing to standard error, so it can be
    // placed in order.
    void reportFileOpenError(const P_FileOpenException& error) override {
        events().push_back("missing " + error.file().toString());
    }
};

class P_DriverBaseTest : public P_ReadDriverTest {
protected:
    // The mode that the base driver settles for words, or the message of the
    // configuration error it throws.
    std::string modeOf(const std::vector<std::string>& words) {
        U_RefPtr<TestDriver> driver(new TestDriver);
        U_RefPtr<C_CmdArgs> args = parseWords(words, driver->orphanFileHandler());
        try {
            // The mode comes back as its number: 1 for one source without a cross-module file, 2
            // for a cross-module file with several sources.
            return std::to_string(driver->determineAnalysisMode(args, driver->orphanFileHandler()));
        } catch (const C_ConfigurationException& error) {
            // The error carries exit code 10, although hasExitCode reports false.
            EXPECT_EQ(error.exitCode(), 10);
            EXPECT_FALSE(error.hasExitCode());
            return error.what();
        }
    }
};

TEST_F(P_DriverBaseTest, ModeFollowsTheCrossModuleOptionAndTheFiles) {
    const std::string cmaf = "-crossmoduleanalysisfile=" + root.path() + "/all.cmaf";
    EXPECT_EQ(modeOf({source("a.c")}), "1");
    EXPECT_EQ(modeOf({source("a.c"), source("b.c")}),
              "ERROR: Single file analysis must have exactly one input file.\n\n");
    EXPECT_EQ(modeOf({}), "ERROR: Single file analysis must have exactly one input file.\n\n");
    // A cross-module file with no source is refused.
    EXPECT_EQ(modeOf({cmaf}), "ERROR: Multi file analysis requires at least one input file.\n\n");
    EXPECT_EQ(modeOf({"-crossmoduleanalysisfile=", source("a.c")}),
              "ERROR: CrossModuleAnalysisFile (cmaf) must specify a filename\n\n");
    // These are the same words the run below uses, where the mode reaches configure as
    // kMultiFileAnalysis.
    EXPECT_EQ(modeOf({cmaf, source("a.c"), source("b.c")}), "2");
}

TEST_F(P_DriverBaseTest, TheBaseRunReadsItsSourcesWithoutTheCrossModuleFile) {
    root.writeFile("out/a.c.met", "<T> base\n");
    const std::string cmafDirectory = root.makeDirectory("cmaf");
    root.writeFile("cmaf/all.cmaf.met", "<T> cross module\n");
    U_RefPtr<TestDriver> driver(new TestDriver);
    U_RefPtr<C_CmdArgs> args =
        parseWords({"-outputpath", out, "-crossmoduleanalysisfile=" + cmafDirectory + "/all.cmaf",
                    source("a.c"), source("b.c")},
                   driver->orphanFileHandler());
    driver->setCmdArgs(args);
    // The base run reads only a.c and b.c; the cross-module file is neither counted nor read.
    EXPECT_EQ(driver->run(), 0);
    EXPECT_EQ(configureMode, kMultiFileAnalysis);
    // b.c.met is missing, so the override reports it right after b.c's source callback.
    EXPECT_EQ(events(), (std::vector<std::string>{
                            "source 1/2 " + source("a.c"),
                            "record <T> base",
                            "source 2/2 " + source("b.c"),
                            "missing " + out + "/b.c.met",
                            "end",
                        }));
    EXPECT_TRUE(currentArgs().isSet()) << "the base run installs the arguments";
}

TEST_F(P_DriverBaseTest, AModeErrorLeavesBeforeAnythingIsRead) {
    U_RefPtr<TestDriver> driver(new TestDriver);
    driver->setCmdArgs(parseWords({source("a.c"), source("b.c")}, driver->orphanFileHandler()));
    // Two sources without a cross-module file break the single file rule, so run throws.
    EXPECT_THROW(driver->run(), C_ConfigurationException);
    // configure never ran, and no source or post-analysis callback fired.
    EXPECT_EQ(configureCalls, 0);
    EXPECT_TRUE(events().empty());
}

}  // namespace
