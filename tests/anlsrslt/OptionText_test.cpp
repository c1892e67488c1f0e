/*
 * Checks how one option text splits into a name, a value and a boolean state. The split is at its
 * first separator: a blank, '=', '+' or '-'. A value text needs a blank or '=' there. A boolean
 * text needs '+', '-' or no separator. Text of the wrong form prints a fixed message to stderr and
 * falls back to a default.
 */
#include "anlsrslt/OptionText.h"

#include <gtest/gtest.h>

#include <string>

#include "util/U_InternName.h"

namespace {

// These are the exact stderr lines expected when a text is of the wrong form for the value or
// boolean reading.
const char* const kValueMessage = "Value options should be:  option[ |=].*\n";
const char* const kBooleanMessage = "Boolean options should be:  option[+|-]+\n";

struct TextCase {
    const char* text;
    const char* expected;
};

TEST(OptionTextTest, NameIsTheInternedTextBeforeTheFirstSeparator) {
    const TextCase cases[] = {
        {"forwardincludes=yes", "forwardincludes"},
        {"depth 3", "depth"},
        {"flag+", "flag"},
        {"flag-", "flag"},
        {"-flag", ""},
        {"=value", ""},
        {"a=b c", "a"},
        {"a b=c", "a"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        // The name ends at the first blank, '=', '+' or '-'. In "-flag" that separator comes
        // first, so the name is empty.
        const char* name = P_getOptionName(c.text);
        EXPECT_STREQ(name, c.expected);
        EXPECT_EQ(name, internName(c.expected)) << "the name is interned";
    }
}

TEST(OptionTextTest, NameOfATextWithoutSeparatorIsTheGivenPointer) {
    std::string bare = "forwardincludes";
    // A text with no separator, including the empty one, comes back as the same pointer, not an
    // interned copy. Null gives null.
    EXPECT_EQ(P_getOptionName(bare.c_str()), bare.c_str());
    std::string empty;
    EXPECT_EQ(P_getOptionName(empty.c_str()), empty.c_str());
    EXPECT_EQ(P_getOptionName(nullptr), nullptr);
}

TEST(OptionTextTest, ValueIsTheInternedRestAfterABlankOrEquals) {
    const TextCase cases[] = {
        {"name=value", "value"}, {"name value", "value"}, {"name=", ""},       {"name ", ""},
        {"name=a=b", "a=b"},     {"name=a-b+c", "a-b+c"}, {"=value", "value"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        testing::internal::CaptureStderr();
        // The value is everything after a first blank or '='. Later separators stay in it, as with
        // "a=b" and "a-b+c".
        const char* value = P_getOptionValue(c.text);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_STREQ(value, c.expected);
        EXPECT_EQ(value, internName(c.expected));
    }
}

TEST(OptionTextTest, ValueOfATextOutOfFormIsEmptyWithAMessage) {
    // A missing separator, or a first separator of '+' or '-' as in "-x=y", is the wrong form.
    // Each gives the interned empty string and the message.
    for (const char* text : {"name", "", "name+value", "name-", "-x=y"}) {
        SCOPED_TRACE(text);
        testing::internal::CaptureStderr();
        const char* value = P_getOptionValue(text);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), kValueMessage);
        EXPECT_EQ(value, internName(""));
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(P_getOptionValue(nullptr), internName(""));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kValueMessage);
}

TEST(OptionTextTest, BooleanStateFollowsTheFirstSeparator) {
    struct BooleanCase {
        const char* text;
        bool on;
    };
    // Only a first separator of '-' turns the flag off. "-flag+" is off because '-' comes first.
    // No separator, or null, means on, silently.
    const BooleanCase cases[] = {
        {"flag", true}, {"flag+", true},   {"flag-", false}, {"", true},
        {"+", true},    {"-flag+", false}, {nullptr, true},
    };
    for (const BooleanCase& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "(null)" : c.text);
        testing::internal::CaptureStderr();
        EXPECT_EQ(P_isBooleanOptionOn(c.text), c.on);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST(OptionTextTest, BooleanOfAValueTextIsOnWithAMessage) {
    // A first separator of '=' or a blank marks a value text. The answer is still on, but the
    // message is printed.
    for (const char* text : {"flag=no", "flag off", "=", " "}) {
        SCOPED_TRACE(text);
        testing::internal::CaptureStderr();
        EXPECT_TRUE(P_isBooleanOptionOn(text));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), kBooleanMessage);
    }
}

}  // namespace
