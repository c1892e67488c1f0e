/*
 * Tests printSettings, which writes one line for each listed name of a product row: a dash and the
 * name padded to 24 columns, then a space and the value. The row is that of the current product
 * index when one is set, otherwise that of the arguments. With no product, nothing is written. The
 * form taking only a stream lists the arguments installed by setCurrentArgs.
 */
#include "app/C_Settings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "OptionsTestSupport.h"
#include "app/C_CurrentArgs.h"
#include "app/C_OptionNameTables.h"
#include "app/C_Options.h"
#include "app/C_ProductTable.h"

namespace {

class SettingsTest : public ProductArgsTest {
protected:
    static std::vector<std::string> lines(const std::string& text) {
        std::vector<std::string> result;
        std::istringstream in(text);
        // getline drops the final newline, so a listing ending in "\n" gives no empty last line.
        for (std::string line; std::getline(in, line);) {
            result.push_back(line);
        }
        return result;
    }

    static std::string listing(const C_CmdArgs& args) {
        std::ostringstream out;
        printSettings(args, out);
        return out.str();
    }

    // The listing line of name in text, "" when there is none.
    static std::string lineOf(const std::string& text, const std::string& name) {
        for (const std::string& line : lines(text)) {
            // The space after the name keeps "d" from matching a longer name that starts with d.
            if (line.compare(0, name.size() + 2, "-" + name + " ") == 0) {
                return line;
            }
        }
        return "";
    }
};

TEST_F(SettingsTest, ListsTheProductsListedOptionsInOrderWithPaddedNames) {
    const C_CmdArgs args("zec");
    const std::string text = listing(args);
    const std::vector<std::string> all = lines(text);
    ASSERT_EQ(static_cast<int>(all.size()), productTable[1].listNameCount);
    EXPECT_EQ(text.back(), '\n');
    for (int i = 0; i < productTable[1].listNameCount; ++i) {
        // Line i starts with a dash and the i-th listed name, so the order is that of listNames.
        EXPECT_EQ(all[i].compare(0, std::string(productTable[1].listNames[i].name).size() + 1,
                                 std::string("-") + productTable[1].listNames[i].name),
                  0);
    }
    // "-tabstop" is 8 wide and gets 16 spaces to fill 24 columns, then a space and the value.
    // Switches show "+ (on)" or "- (off)".
    EXPECT_EQ(lineOf(text, "tabstop"), "-tabstop" + std::string(16, ' ') + " 8");
    EXPECT_EQ(lineOf(text, "metrics"), "-metrics" + std::string(16, ' ') + " + (on)");
    EXPECT_EQ(all.back(), "-heap" + std::string(19, ' ') + " 512");
    EXPECT_EQ(lineOf(text, "debug"), "");  // accepted, not listed
}

TEST_F(SettingsTest, ALongNameIsWrittenWhole) {
    const std::string text = listing(C_CmdArgs("zecpp"));
    // A name that already fills 24 columns gets no padding, only the single space before the
    // value.
    EXPECT_EQ(lineOf(text, "maxrecursivetemplatenestingdepth"),
              "-maxrecursivetemplatenestingdepth 200");
    EXPECT_EQ(lineOf(text, "alwaysusedirectinitializer"), "-alwaysusedirectinitializer - (off)");
    EXPECT_EQ(lineOf(text, "allowconstconvdeduction"), "-allowconstconvdeduction - (off)");
}

TEST_F(SettingsTest, ShowsTheValuesOfTheListedArgumentsBeforeAnyAreInstalled) {
    C_CmdArgs args("zec");
    const std::string file = work.writeFile("inc/a.h", "");
    // Values come from the given args while the current arguments stay unset. The ranges "1-3,5"
    // print as "1-3 5", and each repeated -d or -i value is followed by ", ".
    parseWords(args, {"-tabstop4", "-nomsg", "1-3,5", "-d", "A=1", "-d", "B", "-i", file},
               work.path());
    ASSERT_FALSE(currentArgs().isSet());
    ASSERT_EQ(currentProductIndex(), -1);
    const std::string text = listing(args);
    EXPECT_EQ(lineOf(text, "tabstop"), "-tabstop" + std::string(16, ' ') + " 4");
    EXPECT_EQ(lineOf(text, "nomsg"), "-nomsg" + std::string(18, ' ') + " 1-3 5");
    EXPECT_EQ(lineOf(text, "d"), "-d" + std::string(22, ' ') + " A=1, B, ");
    EXPECT_EQ(lineOf(text, "i"), "-i" + std::string(22, ' ') + " " + file + ", ");
    // An option that was not given shows its default.
    EXPECT_EQ(lineOf(text, "style"), "-style" + std::string(18, ' ') + " exdented");
}

TEST_F(SettingsTest, TheCurrentProductChoosesTheRow) {
    const C_CmdArgs zec("zec");
    // The current product index overrides the ZEC row of the arguments.
    setCurrentProductIndex(2);  // ZEY
    const std::vector<std::string> all = lines(listing(zec));
    ASSERT_EQ(static_cast<int>(all.size()), productTable[2].listNameCount);
    // ZEY's first listed name fills the 24 columns by itself.
    EXPECT_EQ(all.front().substr(0, 24), "-crossmoduleanalysisfile");
}

TEST_F(SettingsTest, TheStreamFormListsTheCurrentArguments) {
    C_CmdArgs args("zej");
    parseWords(args, {"-maxerrors", "17"}, work.path());
    setCurrentArgs(args);
    std::ostringstream out;
    printSettings(out);
    EXPECT_EQ(static_cast<int>(lines(out.str()).size()), productTable[3].listNameCount);
    EXPECT_EQ(lineOf(out.str(), "maxerrors"), "-maxerrors" + std::string(14, ' ') + " 17");
}

TEST_F(SettingsTest, ListsNothingWithoutAProduct) {
    EXPECT_EQ(listing(C_CmdArgs("nothing")), "");
}

}  // namespace
