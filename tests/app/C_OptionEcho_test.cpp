/*
 * Tests C_OptionEcho, which writes each value it parses to standard output followed by a line end
 * and keeps no value of its own, so valueText stays empty. Values come from the next word or from
 * inline text, with one leading '=' dropped in both cases. An empty stream throws before anything
 * is written.
 */
#include "app/C_OptionEcho.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/C_OptionErrors.h"

namespace {

TEST(OptionEchoTest, WritesTheValueTextAndALineEndWhenParsed) {
    C_OptionEcho option("echo");
    std::istringstream arguments("hello world\n=x\n");
    testing::internal::CaptureStdout();
    option.set(arguments, false);
    std::istringstream inlineText("=inline");
    option.set(inlineText, true);
    option.set(arguments, false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "hello world\ninline\nx\n");
    EXPECT_EQ(option.valueText(), "");
    EXPECT_TRUE(option.isSet());
}

TEST(OptionEchoTest, NoWordLeftThrowsAndWritesNothing) {
    C_OptionEcho option("echo");
    std::istringstream arguments("");
    testing::internal::CaptureStdout();
    try {
        option.set(arguments, false);
        ADD_FAILURE() << "no exception";
    } catch (const C_ValueExpectedException& error) {
        EXPECT_STREQ(error.what(), "\nERROR: Argument expected after echo\n\n");
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

}  // namespace
