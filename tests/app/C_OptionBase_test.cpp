/*
 * Tests the value reading that C_OptionBase offers its subclasses, through a probe that stores
 * whatever readOptionValue returns. One leading '=' is dropped and the value stops at a line end.
 * An empty stream throws C_ValueExpectedException naming the option, and the option is still
 * marked set.
 */
#include "app/C_OptionBase.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/C_OptionErrors.h"

namespace {

// An option whose parse keeps the value that the base reads for it.
class ValueProbe : public C_OptionBase {
public:
    ValueProbe() : C_OptionBase("tabstop") {}
    std::string valueText() const override { return m_value; }
    bool parse(std::istream& in, const bool& /*inlineValue*/) override {
        m_value = readOptionValue(in);
        return true;
    }

private:
    std::string m_value;
};

TEST(C_OptionBase, ReadsTheRestOfTheLineWithoutOneLeadingEqualsSign) {
    struct Case {
        const char* text;
        const char* value;
    };
    // '==4' keeps its second sign, and '=' alone yields an empty value rather than an error.
    const Case cases[] = {
        {"4", "4"}, {"=4", "4"}, {"==4", "=4"}, {"=", ""}, {"a b\nnext", "a b"}, {"\n", ""},
    };
    for (const Case& c : cases) {
        ValueProbe option;
        std::istringstream in(c.text);
        EXPECT_TRUE(option.set(in, false)) << c.text;
        EXPECT_EQ(option.valueText(), c.value) << c.text;
    }
}

TEST(C_OptionBase, AMissingValueIsReportedWithTheOptionsNameAndLeavesItGiven) {
    ValueProbe option;
    std::istringstream empty("");
    try {
        option.set(empty, false);
        FAIL() << "no value expected";
    } catch (const C_ValueExpectedException& error) {
        EXPECT_STREQ(error.what(), "\nERROR: Argument expected after tabstop\n\n");
    }
    EXPECT_TRUE(option.isSet());
    EXPECT_EQ(option.valueText(), "");
}

}  // namespace
