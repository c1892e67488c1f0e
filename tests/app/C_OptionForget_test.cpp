/*
 * Tests C_OptionForget, the forgetall option, whose value names another option of its owning
 * C_CmdArgs to reset to its default and mark unset. The text is matched against the product's
 * accepted names with case ignored, and the longest name that is a prefix of it wins. A text that
 * no name prefixes throws C_InvalidArgValueException. Copies and assignments drop the owner, and
 * an ownerless forgetall rejects even a valid name.
 */
#include "app/C_OptionForget.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "OptionsTestSupport.h"
#include "app/C_OptionErrors.h"
#include "app/C_Options.h"

namespace {

class OptionForgetTest : public ProductArgsTest {
protected:
    // Parses text as the value of args' forgetall.
    static void forget(C_CmdArgs& args, const std::string& text) {
        // The line end makes the text one whole word for set.
        std::istringstream arguments(text + "\n");
        args.options()->forgetall().set(arguments, false);
    }
};

TEST_F(OptionForgetTest, ResetsTheOptionThatTheLongestAcceptedNamePrefixes) {
    struct Case {
        const char* product;
        const char* text;
    };
    // 'tabstop8' works because the accepted name 'tabstop' prefixes it, and 'TAB' shows that case
    // is ignored.
    const Case cases[] = {{"zec", "tabstop"}, {"zec", "tabstop8"}, {"zey", "TAB"}, {"zej", "t"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " " + c.text);
        C_CmdArgs args(c.product);
        EXPECT_EQ(parseWords(args, {"-tabstop", "4"}, work.path()).size(), 0u);
        ASSERT_EQ(args.options()->tabstop().value(), 4);
        forget(args, c.text);
        // 8 is tabstop's default.
        EXPECT_EQ(args.options()->tabstop().value(), 8);
        EXPECT_FALSE(args.options()->tabstop().isSet());
    }
}

TEST_F(OptionForgetTest, AOneLetterNameTakesAnyTextItPrefixes) {
    C_CmdArgs args("zec");
    parseWords(args, {"-nomsg", "5", "-only", "6"}, work.path());
    forget(args, "nosuch");  // "n" names nomsg
    EXPECT_TRUE(args.options()->nomsg().isEmpty());
    EXPECT_FALSE(args.options()->nomsg().isSet());
    // Only the reached option is reset.
    EXPECT_EQ(args.options()->only().valueText(), "6");
}

TEST_F(OptionForgetTest, ATextThatNamesNoOptionOfTheProductThrows) {
    struct Case {
        const char* product;
        const char* text;
    };
    // No name is a prefix of the empty text, and zey accepts no name 'd'.
    const Case cases[] = {{"zec", "bogus"}, {"zey", "d"}, {"zecpp", "zzz"}, {"zec", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.product) + " " + c.text);
        C_CmdArgs args(c.product);
        try {
            forget(args, c.text);
            ADD_FAILURE() << "no exception";
        } catch (const C_InvalidArgValueException& error) {
            EXPECT_EQ(error.what(), std::string("\nERROR: ") + c.text +
                                        " is not a valid argument for option: forgetall\n\n");
        }
    }
}

TEST_F(OptionForgetTest, TheOwnerIsTheCommandLineStateAndACopyHasNone) {
    C_CmdArgs args("zec");
    EXPECT_EQ(args.options()->forgetall().owner(), &args);
    C_Options copy(*args.options());
    EXPECT_EQ(copy.forgetall().owner(), nullptr);
    std::istringstream arguments("tabstop\n");
    // Without an owner, even a name zec accepts throws.
    EXPECT_THROW(copy.forgetall().set(arguments, false), C_InvalidArgValueException);

    C_OptionForget assigned("forgetall");
    assigned.setOwner(&args);
    // Assignment from an owned option still leaves the target with no owner.
    assigned = args.options()->forgetall();
    EXPECT_EQ(assigned.owner(), nullptr);
    EXPECT_EQ(assigned.valueText(), "");
}

TEST_F(OptionForgetTest, WorksFromTheParseLoopInReadingOrder) {
    C_CmdArgs args("zec");
    // Words take effect in order. 'tab' forgets tabstop after it was set. '-f metrics' forgets the
    // earlier '-metrics-', returning metrics to its default true and unset.
    parseWords(args, {"-tabstop", "2", "-forgetall", "tab", "-metrics-", "-f", "metrics"},
               work.path());
    EXPECT_EQ(args.options()->tabstop().value(), 8);
    EXPECT_TRUE(args.options()->metrics().value());
    EXPECT_FALSE(args.options()->metrics().isSet());
    EXPECT_TRUE(args.options()->forgetall().isSet());
}

}  // namespace
