// The message catalogue, its levels and the report filters of a whole run, as
// a program shows them on standard output.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

class MessageCatalogueApp : public ::testing::Test {
protected:
    MessageCatalogueApp() {
        root.writeFile("bin/zec.cfg", "#options\n");
        // "*" opens a comment line, #define gives a level name a number and an optional
        // description, and #levelname names a level. "@@" splits a message text from its second
        // text. A trailing backslash joins the next line, so "Unused " plus "  variable" becomes
        // 'Unused   variable'.
        root.writeFile("bin/zec.msg",
                       "* system messages\n"
                       "#define fatal 1 Fatal error\n"
                       "#define warn 3\n"
                       "#levelname 1 Fatal\n"
                       "10 warn Missing %1s@@in %2s\n"
                       "11 warn Unused \\\n"
                       "  variable\n"
                       "12 fatal Cannot open\n");
        // ZECBIN points the program at the bin folder that holds zec.msg.
        environment = {{"ZECBIN", bin}, {"HOME", home}, {"TMP", tmp}, {"LANG", "C"}};
    }

    ChildResult run(const std::vector<std::string>& words) {
        ChildOptions options;
        options.environment = environment;
        options.workingDirectory = work;
        return runChild(MESSAGE_CATALOGUE_APP_PATH, words, options);
    }

    // The tests count TMP entries to check that the program leaves nothing behind there.
    std::size_t tmpEntries() const {
        std::size_t count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(tmp)) {
            ++count;
        }
        return count;
    }

    TempDir root;
    std::string bin = root.makeDirectory("bin");
    std::string home = root.makeDirectory("home");
    std::string tmp = root.makeDirectory("tmp");
    std::string work = root.makeDirectory("work");
    std::map<std::string, std::string> environment;
};

}  // namespace

TEST_F(MessageCatalogueApp, SystemFileAloneAndTheFilters) {
    const ChildResult result = run({"ZEC", "-suppresslvl", "99", "-hdrsuppress", "10@main.c:4",
                                    "11@h.h:2<main.c:1", "77", "13"});
    // "warn" has no #levelname and no description, so it shows an empty name and falls back to
    // 'warn'. Under -hdrsuppress the 11 reached through main.c:1 from h.h is not reported, and the
    // unknown 77 and 13 get level 1 with 'Unknown error'.
    EXPECT_EQ(result.standardOutput,
              "highest 12\n"
              "10@main.c:4: level 3 '' warn 'warn'\n"
              "  text 'Missing %1s'\n"
              "  text2 'in %2s'\n"
              "  reported\n"
              "11@h.h:2<main.c:1: level 3 '' warn 'warn'\n"
              "  text 'Unused   variable'\n"
              "  text2 ''\n"
              "  not reported\n"
              "77: level 1 'Fatal' fatal 'Fatal error'\n"
              "  text 'Unknown error'\n"
              "  text2 ''\n"
              "  reported\n"
              "13: level 1 'Fatal' fatal 'Fatal error'\n"
              "  text 'Unknown error'\n"
              "  text2 ''\n"
              "  reported\n");
    EXPECT_EQ(result.standardError, "");
    EXPECT_EQ(result.exitCode, 0);
}

TEST_F(MessageCatalogueApp, ShiftJisUserFileWithJapaneseLevels) {
    environment["LANG"] = "ja_JP.SJIS";
    // The level "warn" described and named in Japanese ("keikoku"), message
    // 11 redefined at a new level with a Japanese text ("chimeiteki"); CR LF
    // line ends, an unknown directive and a last line without line feed.
    root.writeFile("bin/zec.usr.jp.sj.mine",
                   "#define warn 4 \x8c\x78\x8d\x90\r\n"
                   "#levelname 4 \x8c\x78\x8d\x90\x95\x5c\r\n"
                   "#bogus 1\r\n"
                   "11 note \x92\x76\x96\xbd\x93\x49");
    const ChildResult result =
        run({"ZEC", "-usrfile", "mine", "-suppresslvl", "4", "10@main.c:4", "11@main.c:5"});
    // The user file moves warn to level 4, which -suppresslvl 4 hides. "note" names no defined
    // level, so message 11 gets level 99 with description 'note' and stays reported.
    EXPECT_EQ(result.standardOutput,
              "highest 12\n"
              "10@main.c:4: level 4 '\xb7\xd9\xb9\xf0\xc9\xbd' warn '\xb7\xd9\xb9\xf0'\n"
              "  text 'Missing %1s'\n"
              "  text2 'in %2s'\n"
              "  not reported\n"
              "11@main.c:5: level 99 '' note 'note'\n"
              "  text '\xc3\xd7\xcc\xbf\xc5\xaa'\n"
              "  text2 ''\n"
              "  reported\n");
    // The unknown directive only warns, and reading goes on.
    EXPECT_EQ(result.standardError, "Warning - Unknown directive '#bogus'\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(tmpEntries(), 0u) << "the temporary translation is removed";
}

TEST_F(MessageCatalogueApp, MissingUserFileIsReported) {
    const ChildResult result = run({"ZEC", "-usrfile", "absent", "12"});
    // When the user file is missing, the system catalogue still answers: 12 keeps its 'Cannot
    // open' text.
    EXPECT_EQ(result.standardOutput,
              "highest 12\n"
              "12: level 1 'Fatal' fatal 'Fatal error'\n"
              "  text 'Cannot open'\n"
              "  text2 ''\n"
              "  reported\n");
    // Under LANG C the user file is looked for as zec.usr.<name> in bin. A missing file only
    // warns, and the run still exits with 0.
    EXPECT_EQ(result.standardError,
              "Warning - Can't open user defined message file " + bin + "/zec.usr.absent\n");
    EXPECT_EQ(result.exitCode, 0);
}
