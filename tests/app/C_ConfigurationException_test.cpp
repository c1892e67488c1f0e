/*
 * Checks C_ConfigurationException and the option error types derived from it. A plain exception
 * has exit code 10 and hasExitCode is false; an explicit code is kept and marked, and a copy keeps
 * both. Each option error builds its full message, framed by ERROR and blank lines, so what() and
 * print() give the same text. C_InvalidViaException can be caught as C_InvalidArgValueException.
 */
#include "app/C_ConfigurationException.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/C_OptionErrors.h"

namespace {

TEST(C_ConfigurationException, ExitCodeIsTenUnlessGiven) {
    C_ConfigurationException plain("message");
    EXPECT_EQ(plain.exitCode(), 10);
    EXPECT_FALSE(plain.hasExitCode());
    C_ConfigurationException own(3, "message");
    EXPECT_EQ(own.exitCode(), 3);
    EXPECT_TRUE(own.hasExitCode());
    C_ConfigurationException copy(own);
    EXPECT_EQ(copy.exitCode(), 3);
    EXPECT_TRUE(copy.hasExitCode());
    EXPECT_STREQ(copy.what(), "message");
}

TEST(C_OptionErrors, TextsAndPrint) {
    struct Case {
        // A reference member lets each error be checked through the base class without slicing.
        const C_ConfigurationException& error;
        const char* text;
    };
    C_ValueExpectedException valueExpected("tabstop");
    C_InvalidArgException invalidArg("-bogus");
    C_InvalidArgValueException invalidValue("tabstop", "x");
    C_InvalidViaException invalidVia("opts.lnt");
    const Case cases[] = {
        {valueExpected, "\nERROR: Argument expected after tabstop\n\n"},
        {invalidArg, "\nERROR: Unknown argument: -bogus\n\n"},
        {invalidValue, "\nERROR: x is not a valid argument for option: tabstop\n\n"},
        {invalidVia, "\nERROR: Unable to open opts.lnt\n\n"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.error.what(), c.text);
        EXPECT_EQ(c.error.exitCode(), 10);
        EXPECT_FALSE(c.error.hasExitCode());
        std::ostringstream printed;
        c.error.print(printed);
        EXPECT_EQ(printed.str(), c.text);
    }
}

TEST(C_OptionErrors, ViaErrorIsCaughtAsInvalidValue) {
    // Returning from the handler passes the test; reaching FAIL means the exception was not caught
    // as C_InvalidArgValueException.
    try {
        throw C_InvalidViaException("missing.lnt");
    } catch (const C_InvalidArgValueException& error) {
        EXPECT_STREQ(error.what(), "\nERROR: Unable to open missing.lnt\n\n");
        return;
    }
    FAIL() << "not caught as C_InvalidArgValueException";
}

}  // namespace
