// Whole-program tests of the runner's command-line stage: cmdline_app runs as
// a child process in a temporary directory with an environment of its own
// (nothing of the machine's user is read) and prints what the stage made of
// its sources; standard output, standard error and exit code are compared
// exactly.

#include "app/C_CommandLineStage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

// Added to standard error in each case here that ends with exit code 10; runs ending with exit
// code 0 or 18 print no usage line.
const std::string kUsage = "usage: cmdline_app <product> [options] files\n";
// The banner has no newline of its own, so the next printed text follows it on the same line.
const std::string kBanner = "Cmdline test 1.0 ";

// The application prints resolved paths, so expected paths are resolved too;
// std::filesystem::canonical throws for a path that does not exist, so only existing directories
// are passed.
std::string canonical(const std::string& path) {
    return std::filesystem::canonical(path).string();
}

class CommandLineStage : public ::testing::Test {
protected:
    // The child receives only this map, so nothing of the user's environment is seen; tests add or
    // erase entries before calling run.
    CommandLineStage() { environment = {{"ZECBIN", bin}, {"HOME", home}, {"TMP", tmp}}; }

    // The configuration file: head (the sections before "options"), then the
    // header of "options" and the option words.
    void writeConfig(const std::string& optionWords, const std::string& head = "") {
        // ZECBIN points at the bin directory, so this is the file the child reads as its
        // configuration.
        root.writeFile("bin/zec.cfg", head + "#options\n" + optionWords);
    }

    // The environment is copied per run, so a change made after one run applies only to later
    // runs.
    ChildResult run(const std::vector<std::string>& words) {
        ChildOptions options;
        options.environment = environment;
        options.workingDirectory = work;
        return runChild(CMDLINE_APP_PATH, words, options);
    }

    // The line the application prints for an input file (path relative to
    // the working directory) and its output directory (absolute).
    std::string input(const std::string& file, const std::string& outputDirectory) const {
        // workPath is resolved once, so it matches the absolute paths the application prints.
        return "input " + workPath + "/" + file + " output " + outputDirectory + "\n";
    }

    // The defaults are the lines printed when no source sets an option; the Shift-JIS test passes
    // its own encoding value.
    static std::string optionLines(const std::string& tabstop = "8", const std::string& debug = "",
                                   const std::string& outputpath = "",
                                   const std::string& encoding = "2") {
        return "tabstop " + tabstop + "\ndebug " + debug + "\noutputpath " + outputpath +
               "\nencoding " + encoding + "\n";
    }

    // Declared first so the directories below can be made in it; workPath must follow work,
    // because canonical needs an existing path.
    TempDir root;
    std::string bin = root.makeDirectory("bin");
    std::string home = root.makeDirectory("home");
    std::string tmp = root.makeDirectory("tmp");
    std::string work = root.makeDirectory("work");
    std::string workPath = canonical(work);
    std::map<std::string, std::string> environment;
};

TEST_F(CommandLineStage, ProductWordAndBinVariableErrorsStopBeforeTheRun) {
    writeConfig("");
    struct Case {
        const char* name;
        std::vector<std::string> words;
        const char* binValue;  // null: ZECBIN unset
        std::string standardError;
    };
    // Every case expects empty output and exit code 10. An empty ZECBIN counts as unset. "zec++"
    // needs ZECPPBIN, which is never set, so it fails even with ZECBIN present.
    const Case cases[] = {
        {"no words", {}, "bin", "ERROR: No product name specified.\n"},
        {"unknown product", {"zecx", "a.c"}, "bin", "ERROR: Invalid product name specified.\n"},
        {"ten characters", {"zeczeczecz"}, "bin", "ERROR: Invalid product name specified.\n"},
        {"BIN unset", {"ZEC", "a.c"}, nullptr, "\nERROR: ZECBIN environment variable not found\n"},
        {"BIN empty", {"ZEC", "a.c"}, "", "\nERROR: ZECBIN environment variable not found\n"},
        {"other product's BIN",
         {"zec++"},
         "bin",
         "\nERROR: ZECPPBIN environment variable not found\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        environment.erase("ZECBIN");
        if (c.binValue != nullptr) {
            // "bin" in the table stands for the fixture's bin directory; any other value,
            // including the empty one, is passed as written.
            environment["ZECBIN"] = std::string(c.binValue) == "bin" ? bin : c.binValue;
        }
        ChildResult result = run(c.words);
        EXPECT_EQ(result.standardOutput, "");
        EXPECT_EQ(result.standardError, c.standardError + kUsage);
        EXPECT_EQ(result.exitCode, 10);
    }
}

TEST_F(CommandLineStage, ProductWordIsTheStemOfAPathInAnyLetterCase) {
    writeConfig("");
    // Letter case, a Windows or POSIX directory prefix and the extension are all ignored, so each
    // of these words names zec.
    for (const char* word : {"ZEC", "zec", "Zec", "C:\\tools\\zec.exe", "/opt/tools/ZEC.EXE"}) {
        SCOPED_TRACE(word);
        ChildResult result = run({word, "a.c"});
        EXPECT_EQ(result.standardError, "");
        EXPECT_EQ(result.standardOutput, input("a.c", workPath) + optionLines());
        EXPECT_EQ(result.exitCode, 0);
    }
}

TEST_F(CommandLineStage, MissingConfigurationFileIsReportedAndTheRunGoesOn) {
    // No configuration file was written. The missing file is reported, but the command-line
    // -tabstop3 still applies and the run exits with 0.
    ChildResult result = run({"ZEC", "-tabstop3", "a.c"});
    EXPECT_EQ(result.standardError,
              "\nERROR: Unable to open configuration file " + bin + "/zec.cfg\n\n");
    EXPECT_EQ(result.standardOutput, input("a.c", workPath) + optionLines("3"));
    EXPECT_EQ(result.exitCode, 0);
}

TEST_F(CommandLineStage, SourcesAreReadConfigurationFileThenRcFileThenCommandLine) {
    // Later settings win: -tabstop4 and -tabstop5 from the configuration file give way to the rc
    // file's -tabstop6, while each -debug value is appended. The help section before "#options" is
    // not read as options.
    writeConfig("-debug cfg cfg.c -tabstop4\n-tabstop5\n", "#help\nsome help\n");
    root.writeFile("home/.zecrc", "-debug rc rc.c\n-tabstop6\n");

    ChildResult result = run({"ZEC", "-debug", "cmd", "cmd.c"});
    EXPECT_EQ(result.standardError, "");
    EXPECT_EQ(result.standardOutput, input("cfg.c", workPath) + input("rc.c", workPath) +
                                         input("cmd.c", workPath) +
                                         optionLines("6", "cfg, rc, cmd, "));
    EXPECT_EQ(result.exitCode, 0);

    // With the same files, the command-line -tabstop7 overrides the rc file's 6.
    result = run({"ZEC", "-tabstop7"});
    EXPECT_EQ(result.standardOutput,
              input("cfg.c", workPath) + input("rc.c", workPath) + optionLines("7", "cfg, rc, "));
}

TEST_F(CommandLineStage, RcFileIsSearchedInRcPathThenWorkingDirectoryThenHome) {
    writeConfig("");
    std::string rcDirectory = root.makeDirectory("rc");
    struct Case {
        const char* name;
        bool inRcPath, inWork, inHome;
        std::string debug;
    };
    // Only the first rc file found is read, in the order ZECRCPATH, then the working directory,
    // then home; with none, nothing is reported and debug stays empty.
    const Case cases[] = {
        {"all three", true, true, true, "rcpath, "},
        {"work and home", false, true, true, "work, "},
        {"home only", false, false, true, "home, "},
        {"none", false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(rcDirectory + "/.zecrc");
        std::filesystem::remove(work + "/.zecrc");
        std::filesystem::remove(home + "/.zecrc");
        if (c.inRcPath)
            root.writeFile("rc/.zecrc", "-debug rcpath\n");
        if (c.inWork)
            root.writeFile("work/.zecrc", "-debug work\n");
        if (c.inHome)
            root.writeFile("home/.zecrc", "-debug home\n");
        // The semicolon-separated list starts with a directory that does not exist, which is
        // skipped without any error.
        environment["ZECRCPATH"] = root.path() + "/nothing-here;" + rcDirectory;
        ChildResult result = run({"ZEC"});
        EXPECT_EQ(result.standardError, "");
        EXPECT_EQ(result.standardOutput, optionLines("8", c.debug));
    }
}

TEST_F(CommandLineStage, EachFileKeepsTheOutputPathInForceWhereItIsNamed) {
    writeConfig("");
    std::string absolute = canonical(root.makeDirectory("absolute-out"));
    ChildResult result =
        run({"ZEC", "f1.c", "-outputpath", "out", "f2.c", "-outputpath=" + absolute, "f3.c",
             "-outputpath", "sub\\dir", "f4.c"});
    EXPECT_EQ(result.standardError, "");
    // f1.c comes before any -outputpath, so it gets the working directory. "out" is resolved
    // against it. The absolute path stays as given. "sub\\dir" is printed as "sub/dir" with no
    // directory in front. The option's final value is the last one named.
    EXPECT_EQ(result.standardOutput, input("f1.c", workPath) + input("f2.c", workPath + "/out") +
                                         input("f3.c", absolute) + input("f4.c", "sub/dir") +
                                         optionLines("8", "", "sub/dir"));

    // ZECOUTPATH sets the output path for files named before any -outputpath; "out" then replaces
    // it for f2.c.
    environment["ZECOUTPATH"] = "from-environment";
    result = run({"ZEC", "f1.c", "-outputpath", "out", "f2.c"});
    EXPECT_EQ(result.standardOutput, input("f1.c", workPath + "/from-environment") +
                                         input("f2.c", workPath + "/out") +
                                         optionLines("8", "", "out"));
}

TEST_F(CommandLineStage, DuplicatesByCanonicalPathKeepTheFirstMention) {
    writeConfig("");
    root.makeDirectory("work/src");
    // Ignoring case and separators, "./src/A.C", "src\\a.c" and the "/src/../src/a.C" path all
    // name src/a.c, so only the first mention is kept, with the output path in force then. "B.C"
    // repeats b.c. The empty word is dropped without an error.
    ChildResult result = run({"ZEC", "src/a.c", "-outputpath", "later", "./src/A.C", "src\\a.c",
                              "b.c", "B.C", workPath + "/src/../src/a.C", "", "c.c"});
    EXPECT_EQ(result.standardError, "");
    EXPECT_EQ(result.standardOutput,
              input("src/a.c", workPath) + input("b.c", workPath + "/later") +
                  input("c.c", workPath + "/later") + optionLines("8", "", "later"));
}

TEST_F(CommandLineStage, ViaFilesAreReadWhereTheyAreNamed) {
    writeConfig("");
    // v1.txt names v2.txt partway through, so v2.c comes between v1a.c and v1b.c. The "*" line of
    // v2.txt is not a word. self.txt refers to itself: that inner -via is refused, but s.c is
    // still read.
    root.writeFile("work/v1.txt", "v1a.c -via v2.txt\nv1b.c\n");
    root.writeFile("work/v2.txt", "* a comment line\nv2.c\n");
    root.writeFile("work/self.txt", "-via self.txt s.c\n");

    ChildResult result = run({"ZEC", "first.c", "-via", "v1.txt", "mid.c", "-viaself.txt", "-via",
                              "missing.txt", "last.c"});
    // Both refusals are reported in the order they happen, and the run still exits with 0.
    EXPECT_EQ(result.standardError,
              "\nERROR: Unable to open self.txt\n\n\nERROR: Unable to open missing.txt\n\n");
    EXPECT_EQ(result.standardOutput, input("first.c", workPath) + input("v1a.c", workPath) +
                                         input("v2.c", workPath) + input("v1b.c", workPath) +
                                         input("mid.c", workPath) + input("s.c", workPath) +
                                         input("last.c", workPath) + optionLines());
    EXPECT_EQ(result.exitCode, 0);

    // With -errorinvalidcfgvalue, the refused self.txt stops the run: usage, no file or option
    // lines, and exit code 10.
    writeConfig("-errorinvalidcfgvalue\n");
    result = run({"ZEC", "first.c", "-via", "self.txt", "last.c"});
    EXPECT_EQ(result.standardError, "\nERROR: Unable to open self.txt\n\n" + kUsage);
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_EQ(result.exitCode, 10);
}

TEST_F(CommandLineStage, ErrorPolicyOfTheConfigurationFileCoversTheCommandLine) {
    writeConfig("");
    // A lone "-" is an unknown argument, and a final -tabstop without a value is reported; each
    // error is printed and parsing continues.
    ChildResult result = run({"ZEC", "-gone", "a.c", "-", "-tabstop"});
    EXPECT_EQ(result.standardError,
              "\nERROR: Unknown argument: -gone\n\n\nERROR: Unknown argument: -\n\n"
              "\nERROR: Argument expected after tabstop\n\n");
    EXPECT_EQ(result.standardOutput, input("a.c", workPath) + optionLines());
    EXPECT_EQ(result.exitCode, 0);

    // The policy set in the configuration file makes the first bad command-line word stop the run,
    // so a.c is never printed.
    writeConfig("-errorinvalidcfgarg\n");
    result = run({"ZEC", "-gone", "a.c"});
    EXPECT_EQ(result.standardError, "\nERROR: Unknown argument: -gone\n\n" + kUsage);
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_EQ(result.exitCode, 10);
}

TEST_F(CommandLineStage, BannerIsWrittenOnceAfterParsingWhenVersionIsOn) {
    struct Case {
        const char* name;
        std::string optionWords;
        std::vector<std::string> words;
        std::string standardOutput;
        std::string standardError;
    };
    const Case cases[] = {
        // The echo of the configuration file comes first: the banner follows
        // the parse.
        {"version in configuration",
         "-echo hello\n-version\n",
         {"ZEC"},
         "hello\n" + kBanner + optionLines(),
         ""},
        // Written by the runner's scan before anything else, and not again.
        {"version on command line",
         "-echo hello\n",
         {"ZEC", "-VERSION"},
         kBanner + "hello\n" + optionLines(),
         ""},
        {"verbose",
         "",
         {"ZEC", "-verbose"},
         kBanner + optionLines(),
         "\nERROR: b is not a valid argument for option: version\n\n"},
        {"version off", "-version\n", {"ZEC", "-forgetallversion"}, optionLines(), ""},
    };
    // Each case rewrites the configuration file before its run, so no case sees options left by an
    // earlier one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeConfig(c.optionWords);
        ChildResult result = run(c.words);
        EXPECT_EQ(result.standardOutput, c.standardOutput);
        EXPECT_EQ(result.standardError, c.standardError);
        EXPECT_EQ(result.exitCode, 0);
    }
}

TEST_F(CommandLineStage, ShiftJisConfigurationIsTranslatedAndLeavesNoTemporaryFile) {
    // 0x95 0x5C is one Shift-JIS character whose second byte is a backslash:
    // read untranslated, the line would continue on the next one.
    writeConfig("-echo \x95\x5C\n-tabstop4\n\x82\xA0.c\n", "#help\n\x82\xA0\n");
    // LANG selects Shift-JIS for the configuration file, which also changes the printed encoding
    // line from its default.
    environment["LANG"] = "ja_JP.SJIS";
    ChildResult result = run({"ZEC", "-debug", "always-first"});
    EXPECT_EQ(result.standardError, "");
    // The input file's name is held in the internal encoding (EUC-JP).
    EXPECT_EQ(result.standardOutput, "\x95\x5C\n" + input("\xA4\xA2.c", workPath) +
                                         optionLines("4", "always-first, ", "", "8"));
    EXPECT_EQ(result.exitCode, 0);
    // TMP points at this directory for the child, and it must be empty once the run ends.
    EXPECT_TRUE(std::filesystem::is_empty(tmp)) << "a temporary translation was left behind";
}

TEST_F(CommandLineStage, UnusableTemporaryFilesDirectoryStopsTheRun) {
    writeConfig("");
    // A temporary-files directory that does not exist ends the run with exit code 18 and a message
    // naming the directory tried, with no usage line.
    environment["ZECTEMPFILES"] = root.path() + "/missing";
    ChildResult result = run({"ZEC", "a.c"});
    EXPECT_EQ(result.standardError,
              "Error finding temporary directory:\n"
              "\tTried directory from environment variable ZECTEMPFILES: " +
                  root.path() + "/missing\n\n");
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_EQ(result.exitCode, 18);
}

TEST_F(CommandLineStage, HelpAndSettingsRequestsStopTheRun) {
    writeConfig("", "#help\nfirst help line\n\nlast help line\n");
    // -help prints the help section to standard error, empty line included, followed by usage, and
    // exits with 10 without printing a.c.
    ChildResult result = run({"ZEC", "-help", "a.c"});
    EXPECT_EQ(result.standardError, "first help line\n\nlast help line\n" + kUsage);
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_EQ(result.exitCode, 10);

    // The listing shows tabstop 3 although -tabstop3 comes after -settings, so the settings are
    // printed only after parsing; rfind at position 0 checks that the output starts with the
    // header.
    result = run({"ZEC", "-settings", "-tabstop3"});
    EXPECT_EQ(result.standardError, kUsage);
    EXPECT_EQ(result.standardOutput.rfind("Current option settings:\n-", 0), 0u)
        << result.standardOutput;
    EXPECT_NE(result.standardOutput.find("\n-tabstop                 3\n"), std::string::npos)
        << result.standardOutput;
    EXPECT_EQ(result.exitCode, 10);
}

}  // namespace
