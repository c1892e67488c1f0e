/*
 * Checks that the free option accessors read the installed current-arguments copy, not the parsed
 * object. Each product table entry must reach the same member through currentOptionByAccessor and
 * applyOptionAccessor. filenameText must pick the canonical or the given spelling of a file
 * according to expandfilenames. Each test installs arguments with setCurrentArgs before reading
 * through the free functions, and the death test shows that reading before any install stops with
 * a message naming the current arguments.
 */
#include "app/C_OptionAccessors.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "OptionsTestSupport.h"
#include "app/C_CurrentArgs.h"
#include "app/C_FilenameText.h"
#include "app/C_ProductTable.h"
#include "app/U_FilenameConversions.h"

namespace {

class OptionAccessorsTest : public ProductArgsTest {};

TEST_F(OptionAccessorsTest, FreeAccessorsReadTheCurrentArgumentsCopy) {
    C_CmdArgs args("zec");
    // parseWords fills args as a command line would. A list option's valueText ends each entry
    // with ", ", hence "log, ".
    parseWords(args, {"-tabstop", "3", "-debug", "log", "-op", "out"}, work.path());
    // Later changes to args are seen only after calling this again, as the expandfilenames test
    // does.
    setCurrentArgs(args);
    EXPECT_EQ(option_tabstop().value(), 3);
    EXPECT_TRUE(option_tabstop().isSet());
    EXPECT_EQ(option_debug().valueText(), "log, ");
    EXPECT_EQ(option_outputpath().value(), "out");
    // style was not given, so this is its default.
    EXPECT_EQ(option_style().value(), "exdented");
    EXPECT_EQ(option_cplusplus0x().name(), "c++0x");
    EXPECT_EQ(option_kandr().name(), "k+r");
    EXPECT_EQ(&option_heap(), &currentArgs()->options()->heap());
    // The current arguments are a copy: the parsed object is another.
    EXPECT_NE(&option_tabstop(), &args.options()->tabstop());
}

TEST_F(OptionAccessorsTest, TableEntriesLeadThroughApplyAndTheCurrentArguments) {
    C_CmdArgs args("zecpp");
    setCurrentArgs(args);
    // Every parse name of row 0 is checked, so each accessor that row holds must lead to the same
    // member by both routes.
    const C_ProductEntry& zecpp = productTable[0];
    for (int i = 0; i < zecpp.parseNameCount; ++i) {
        EXPECT_EQ(&currentOptionByAccessor(zecpp.parseNames[i]),
                  &applyOptionAccessor(*currentArgs()->options(), zecpp.parseNames[i]));
    }
    C_Options& options = *args.options();
    // The optionOf_ functions take the options explicitly and must return the member itself, as
    // the address comparisons require.
    EXPECT_EQ(&optionOf_crossmoduleanalysisfile(options), &options.crossmoduleanalysisfile());
    EXPECT_EQ(&optionOf_errorinvalidcfgarg(options), &options.errorinvalidcfgarg());
    EXPECT_EQ(&optionOf_errorinvalidcfgvalue(options), &options.errorinvalidcfgvalue());
    EXPECT_EQ(&optionOf_expandfilenames(options), &options.expandfilenames());
    EXPECT_EQ(&optionOf_help(options), &options.help());
    EXPECT_EQ(&optionOf_prodoption(options), &options.prodoption());
    EXPECT_EQ(&optionOf_settings(options), &options.settings());
    EXPECT_EQ(&optionOf_usrfile(options), &options.usrfile());
    EXPECT_EQ(&optionOf_usrpath(options), &options.usrpath());
    EXPECT_EQ(&optionOf_version(options), &options.version());
}

TEST_F(OptionAccessorsTest, FilenameTextFollowsExpandfilenames) {
    const std::string header = work.writeFile("src/a.c", "");
    C_CmdArgs args("zec");
    const U_Filename file = fromInternalPath(work.path() + "/src/../src/a.c");
    // true gives the canonical path, with "../" resolved to match what writeFile returned. false
    // keeps the spelling as given.
    EXPECT_EQ(filenameText(true, file), header);
    EXPECT_EQ(filenameText(false, file), work.path() + "/src/../src/a.c");
    // Fresh arguments have expandfilenames on, so the options overload gives the canonical form.
    EXPECT_EQ(filenameText(*args.options(), file), header);
    setCurrentArgs(args);
    EXPECT_EQ(filenameText(file), header);

    // The trailing '-' turns the boolean off.
    parseWords(args, {"-expandfilenames-"}, work.path());
    EXPECT_EQ(filenameText(*args.options(), file), work.path() + "/src/../src/a.c");
    setCurrentArgs(args);
    EXPECT_EQ(filenameText(file), work.path() + "/src/../src/a.c");
}

TEST(OptionAccessorsDeathTest, ReadingBeforeTheCurrentArgumentsAreInstalledIsAnInternalFault) {
    // Both the plain accessor and the table route stop with the same message when nothing was
    // installed.
    EXPECT_DEATH(option_tabstop(), "current arguments");
    EXPECT_DEATH(currentOptionByAccessor(productTable[1].parseNames[0]), "current arguments");
}

}  // namespace
