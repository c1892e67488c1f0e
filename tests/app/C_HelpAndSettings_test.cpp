/*
 * Tests checkHelpAndSettings, which looks at a parsed ZEC state and returns only when neither a
 * rename, help nor settings applies. In those three cases it throws a C_ConfigurationException
 * with an empty message and no exit code of its own. readArgs builds a state from at most one
 * command-line word and runs processOptions, so the configuration file written by writeConfig is
 * read as well. Help goes to standard error from the configuration help lines. Settings go to
 * standard output, taken from the installed arguments when there are any and from the given ones
 * otherwise.
 */
#include "app/C_HelpAndSettings.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "CmdArgsTestEnvironment.h"
#include "app/C_CmdArgs.h"
#include "app/C_ConfigurationException.h"
#include "app/C_CurrentArgs.h"
#include "app/C_Options.h"
#include "app/C_OrphanHandler.h"

namespace {

class IgnoringHandler : public C_OrphanHandler {
public:
    void handle(C_CmdArgs&, const std::string&) override {}
    bool isEmpty() const override { return true; }
};

class C_HelpAndSettingsTest : public CmdArgsTestEnvironment {
protected:
    // A ZEC state whose sources (the configuration file and the words) are read.
    U_RefPtr<C_CmdArgs> readArgs(const std::string& word) {
        // The constructor takes non-const char pointers; an empty word passes a count of zero, so
        // the array is never read.
        char* words[] = {const_cast<char*>(word.c_str())};
        U_RefPtr<C_CmdArgs> args(new C_CmdArgs("ZEC", word.empty() ? 0 : 1, words));
        IgnoringHandler handler;
        args->processOptions(&handler);
        return args;
    }

    // Runs checkHelpAndSettings; returns the what() text of the exception it
    // threw, or "returned" when it returned.
    static std::string check(const C_CmdArgs& args) {
        try {
            checkHelpAndSettings(args);
        } catch (const C_ConfigurationException& error) {
            // None of these exceptions carries its own exit code, so the run always ends with the
            // default code.
            EXPECT_FALSE(error.hasExitCode());
            return error.what();
        }
        return "returned";
    }
};

TEST_F(C_HelpAndSettingsTest, UnknownProductIsARenamedExecutable) {
    C_CmdArgs args("zecx");
    testing::internal::CaptureStderr();
    // A state for an unknown product prints the rename message and then throws with empty text.
    EXPECT_EQ(check(args), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "\n\nERROR: This executable must not be renamed!\n\n");
}

TEST_F(C_HelpAndSettingsTest, NoRequestReturnsQuietly) {
    U_RefPtr<C_CmdArgs> args = readArgs("-tabstop3");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(check(*args), "returned");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Returning quietly also leaves no arguments installed.
    EXPECT_FALSE(currentArgs().isSet());
}

TEST_F(C_HelpAndSettingsTest, HelpWritesTheConfigurationHelpLinesAndStops) {
    writeConfig("", "#help\nUsage of zec\n\n  -x  an option\n");
    U_RefPtr<C_CmdArgs> args = readArgs("-help");
    testing::internal::CaptureStderr();
    EXPECT_EQ(check(*args), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Usage of zec\n\n  -x  an option\n");
    // Showing help installs the given state, so the help flag can be read back through
    // currentArgs.
    ASSERT_TRUE(currentArgs().isSet()) << "showHelpText installs the arguments";
    EXPECT_TRUE(currentArgs()->options()->help().value());
}

TEST_F(C_HelpAndSettingsTest, SettingsListTheArgumentsEvenBeforeAnyAreInstalled) {
    U_RefPtr<C_CmdArgs> args = readArgs("-settings");
    // Set after reading; the listing shows 3, which proves it comes from the given state.
    args->options()->tabstop().setValue(3);
    ASSERT_FALSE(currentArgs().isSet());
    testing::internal::CaptureStdout();
    EXPECT_EQ(check(*args), "");
    const std::string listing = testing::internal::GetCapturedStdout();
    // The listing starts with a header line followed by the options, -align first. Values start at
    // a fixed column, and on/off switches show "+ (on)".
    EXPECT_EQ(listing.rfind("Current option settings:\n-align", 0), 0u) << listing;
    EXPECT_NE(listing.find("\n-tabstop                 3\n"), std::string::npos) << listing;
    EXPECT_NE(listing.find("\n-settings                + (on)\n"), std::string::npos) << listing;
}

TEST_F(C_HelpAndSettingsTest, SettingsListTheCurrentArgumentsOnceInstalled) {
    U_RefPtr<C_CmdArgs> installed = readArgs("-tabstop5");
    setCurrentArgs(*installed);
    U_RefPtr<C_CmdArgs> args = readArgs("-settings");
    testing::internal::CaptureStdout();
    EXPECT_EQ(check(*args), "");
    const std::string listing = testing::internal::GetCapturedStdout();
    // The installed tabstop of 5 is listed, not the default held by the state that asked for
    // settings.
    EXPECT_NE(listing.find("\n-tabstop                 5\n"), std::string::npos) << listing;
}

TEST_F(C_HelpAndSettingsTest, ShowSettingsInstallsTheArgumentsAndListsThem) {
    U_RefPtr<C_CmdArgs> args = readArgs("-tabstop6");
    testing::internal::CaptureStdout();
    // Called directly, showSettings installs the given state and lists it without the header line
    // that checkHelpAndSettings prints.
    showSettings(*args);
    const std::string listing = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(currentArgs().isSet());
    EXPECT_EQ(currentArgs()->options()->tabstop().value(), 6);
    EXPECT_EQ(listing.rfind("-align", 0), 0u) << listing;
    EXPECT_NE(listing.find("\n-tabstop                 6\n"), std::string::npos) << listing;
}

}  // namespace
