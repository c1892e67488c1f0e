/*
 * Tests the handler that records files named on the command line together with the output
 * directory in force when each was handled. Entries keep first-appearance order, and spellings of
 * one file collapse to its first entry. The output directory comes from the outputpath option,
 * else the ZECOUTPATH variable, else the working directory.
 */
#include "app/C_OrphanFileHandler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "CmdArgsTestEnvironment.h"
#include "app/C_CmdArgs.h"
#include "app/C_Options.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Flattens the handler's entries into pairs of file text and output directory for comparison.
Entries entriesOf(const C_OrphanFileHandler& handler) {
    Entries entries;
    for (const C_OrphanFileEntry& entry : handler) {
        entries.emplace_back(entry.file.toString(), entry.outputDirectory);
    }
    return entries;
}

class C_OrphanFileHandlerTest : public CmdArgsTestEnvironment {
protected:
    // Canonical forms, so the expected strings match the resolved paths the handler stores.
    std::string src = std::filesystem::canonical(root.makeDirectory("src")).string();
    std::string out = std::filesystem::canonical(root.makeDirectory("out")).string();
    std::string workingDirectory = std::filesystem::current_path().string();
    C_CmdArgs args{"ZEC"};
    C_OrphanFileHandler handler;
};

TEST_F(C_OrphanFileHandlerTest, RecordsFilesInFirstAppearanceOrderWithTheirOutputDirectory) {
    EXPECT_TRUE(handler.isEmpty());
    handler.handle(args, src + "/b.c");
    // The option set between the two calls applies only to the later file.
    args.options()->outputpath().setValue(out.c_str());
    handler.handle(args, src + "/a.c");

    EXPECT_FALSE(handler.isEmpty());
    EXPECT_EQ(handler.size(), 2u);
    EXPECT_EQ(entriesOf(handler), (Entries{{src + "/b.c", workingDirectory}, {src + "/a.c", out}}));
}

TEST_F(C_OrphanFileHandlerTest, SpellingsOfOneFileAreOneEntryAndTheFirstWins) {
    handler.handle(args, src + "/a.c");
    args.options()->outputpath().setValue(out.c_str());
    // Case, backslash, dot, dot-dot and doubled-slash variants all name the file already recorded,
    // so they are ignored and its first directory is kept.
    for (const std::string& spelling :
         {src + "/A.C", src + "\\a.c", src + "/./a.c", src + "/../src/a.C", src + "//a.c"}) {
        handler.handle(args, spelling);
    }
    EXPECT_EQ(entriesOf(handler), (Entries{{src + "/a.c", workingDirectory}}));
}

TEST_F(C_OrphanFileHandlerTest, OutputDirectoryFallsBackToTheOutpathVariable) {
    setVariable("ZECOUTPATH", out);
    handler.handle(args, src + "/a.c");
    // A relative outputpath is taken against the current directory.
    args.options()->outputpath().setValue("sub");
    handler.handle(args, src + "/b.c");
    EXPECT_EQ(entriesOf(handler),
              (Entries{{src + "/a.c", out}, {src + "/b.c", workingDirectory + "/sub"}}));
}

TEST_F(C_OrphanFileHandlerTest, EmptyWordIsNoFile) {
    // An empty word is not recorded at all.
    handler.handle(args, "");
    EXPECT_TRUE(handler.isEmpty());
    EXPECT_EQ(handler.begin(), handler.end());
}

}  // namespace
