/*
 * Tests C_OptionI8NString, which converts text from the current encoding into the internal
 * encoding when it gets a default, is parsed or is set, and converts back for valueText. With the
 * default encoding the text passes through unchanged. A null setter gives an empty value, and
 * reset restores the converted default.
 */
#include "app/C_OptionI8NString.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/C_CurrentArgs.h"
#include "app/QL_Encoding.h"

namespace {

// Hiragana A in Shift-JIS and in EUC-JP, the internal encoding.
const std::string sjisA = "\x82\xA0";
const std::string eucA = "\xA4\xA2";

TEST(OptionI8NStringTest, HoldsTheValueInTheInternalEncoding) {
    setCurrentEncoding(QL_Encoding(kEncodingSjis));
    C_OptionI8NString option("format", "x" + sjisA);
    EXPECT_EQ(option.value(), "x" + eucA);
    std::istringstream in("=%f" + sjisA);
    option.set(in, true);
    EXPECT_EQ(option.value(), "%f" + eucA);
    EXPECT_EQ(option.valueText(), "%f" + sjisA);
    option.setValue(sjisA.c_str());
    EXPECT_EQ(option.value(), eucA);
    option.setValue(nullptr);
    EXPECT_EQ(option.value(), "");
    option.reset();
    EXPECT_EQ(option.value(), "x" + eucA);
}

TEST(OptionI8NStringTest, LeavesTextUnchangedInTheDefaultEncoding) {
    setCurrentEncoding(QL_Encoding(kEncodingDefault));
    C_OptionI8NString option("format");
    std::istringstream arguments(sjisA + "\n");
    option.set(arguments, false);
    EXPECT_EQ(option.value(), sjisA);
    EXPECT_EQ(option.valueText(), sjisA);
    // With no default given, reset empties the value.
    option.reset();
    EXPECT_EQ(option.value(), "");
}

}  // namespace
