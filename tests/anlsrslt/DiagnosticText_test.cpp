#include "anlsrslt/DiagnosticText.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "ReadDriverFixture.h"
#include "messages/M_Diagnostic.h"
#include "util/U_Filename.h"

namespace {

class DiagnosticTextTest : public ReadDriverFixture {};

struct LayoutCase {
    std::uint32_t mode;
    std::int32_t width;
    const char* indent;
    const char* text;
    const char* expected;
};

TEST_F(DiagnosticTextTest, LaysOutByMode) {
    installWords({"-tabstop", "8"});
    const LayoutCase cases[] = {
        {1, 10, "", "abcdefghijklmnop", "abcdefghij\nklmnop"},
        {2, 10, "", "aaaa bbbb cccc", "aaaa bbbb\ncccc"},
        {2, 4, "", "abcdefgh", "abcd\nefgh"},
        {2, 10, "  ", "aaaa bbbb cccc dddd", "aaaa bbbb\n  cccc\n  dddd"},
        {1, 4, "", "ab\ncdefg", "ab\ncdef\ng"},
        {1, 10, "", "abc\tdefghij", "abc\tde\nfghij"},
        {1, 0, "", "abcdefghijkl", "abcdefghijkl"},
        {3, 5, "", "abcdefgh", "abcde"},
        {3, 0, "", "abc", ""},
        {3, -1, "", "abc", "abc"},
        {0, 2, "", "abcdef", "abcdef"},
        {7, 2, "", "abcdef", "abcdef"},
        // An indent as long as the width: each character after a break is
        // placed, so the walk ends.
        {1, 2, "  ", "abcdef", "ab\n  c\n  d\n  e\n  f"},
        {2, 2, "  ", "ab cd", "ab\n   \n  c\n  d"},
        // Tabs count more columns than characters: the blank is still looked
        // for only in the current line's text, not in its indent (which would
        // be broken at without end) nor in the line before.
        {2, 10, " ", "aaaaaaaaaab\tccc", "aaaaaaaaaa\n b\tcc\n c"},
        {2, 10, "", "abcdefg h\nabcdefgh\n\t\tx", "abcdefg h\nabcdefgh\n\t\t\nx"},
        // Counted back as characters, the columns of a line that began with
        // a tab reach before the text: no blank is looked for, the break is
        // hard.
        {2, 10, "", "\tab cdefgh", "\tab\n cdefgh"},
        {2, 10, "", "\ta bcdefgh", "\ta \nbcdefgh"},
        {2, 10, "  ", "\tab cdefgh", "\tab\n   cdefgh"},
    };
    for (const LayoutCase& c : cases) {
        FM_Context context(0, U_RefPtr<M_Diagnostic>(new M_Diagnostic(1)), U_Location());
        context.layout().wrapMode = c.mode;
        context.layout().wrapWidth = c.width;
        context.layout().indent = c.indent;
        std::string text = c.text;
        EXPECT_EQ(c.expected, layoutMessageText(text, context))
            << "mode " << c.mode << " width " << c.width << " text " << c.text;
    }
}

TEST_F(DiagnosticTextTest, TabWidthIsOneWithoutPositiveTabstop) {
    installWords({"-tabstop", "0"});
    FM_Context context(0, U_RefPtr<M_Diagnostic>(new M_Diagnostic(1)), U_Location());
    context.layout().wrapMode = 1;
    context.layout().wrapWidth = 4;
    EXPECT_EQ("a\t\tb\nc", layoutMessageText("a\t\tbc", context));
}

TEST_F(DiagnosticTextTest, RemembersAndForgetsTheLocation) {
    installWords({});
    const U_Location location = U_Location::create(U_Filename::fromPath("/src/a.c"), 4, 2);
    const U_RefPtr<M_Diagnostic> diagnostic(new M_Diagnostic(9, location));
    EXPECT_EQ("9", formatDiagnostic("%n%q", diagnostic, 0));
    ASSERT_TRUE(previousDiagnosticLocation().isSet());
    EXPECT_EQ(4, previousDiagnosticLocation().line());
    formatDiagnostic("%q%Q%n", diagnostic, 0);
    EXPECT_FALSE(previousDiagnosticLocation().isSet());
}

TEST_F(DiagnosticTextTest, ResetLeavesNoPreviousLocationForTheNextRendering) {
    installWords({});
    const U_Location location = U_Location::create(U_Filename::fromPath("/src/a.c"), 4, 2);
    const U_RefPtr<M_Diagnostic> diagnostic(new M_Diagnostic(9, location));
    // "%?L" is 1 when the line differs from the previous location's.
    const std::string format = "%?L%(new%:same%)%q";
    EXPECT_EQ("new", formatDiagnostic(format, diagnostic, 0));
    EXPECT_EQ("same", formatDiagnostic(format, diagnostic, 0));
    resetPreviousDiagnosticLocation();
    EXPECT_FALSE(previousDiagnosticLocation().isSet());
    EXPECT_EQ("new", formatDiagnostic(format, diagnostic, 0));
}

TEST_F(DiagnosticTextTest, MalformedFormatGivesTheExceptionText) {
    installWords({});
    const U_RefPtr<M_Diagnostic> diagnostic(new M_Diagnostic(9));
    const std::string text = formatDiagnostic("%?n", diagnostic, 0);
    EXPECT_EQ(0u, text.rfind("Error in format string '", 0)) << text;
}

// Under "show-format" the compiled format's tokens come first, then the
// rendered text as laid out; a rendering that fails after compiling shows
// only the tokens, one that fails in compiling shows nothing.
TEST_F(DiagnosticTextTest, ShowFormatEchoesTheTokensAndTheRenderedText) {
    struct Case {
        const char* format;
        const char* shown;
        const char* result;
    };
    const Case cases[] = {
        {"%n %t", "%n   %t\n9 Unknown error\n", "9 Unknown error"},
        {"%w4%n %t", "%w 4 %n   %t\n9 Un\nknow\nn er\nror\n", "9 Un\nknow\nn er\nror"},
        {"%?n%(x", "%? %n  %( x\n", "Error in format string 'Unexpected end'"},
        {"%L", "", "Error in format string 'L'"},
    };
    const U_RefPtr<M_Diagnostic> diagnostic(new M_Diagnostic(9));
    for (const bool show : {true, false}) {
        installWords(show ? std::vector<std::string>{"-debug", "show-format"}
                          : std::vector<std::string>{});
        // Each format twice in a row: the second rendering shows as much.
        for (const Case& c : cases) {
            for (int round = 0; round < 2; ++round) {
                testing::internal::CaptureStdout();
                const std::string result = formatDiagnostic(c.format, diagnostic, 0);
                EXPECT_EQ(show ? c.shown : "", testing::internal::GetCapturedStdout())
                    << c.format << (show ? " shown" : "") << " round " << round;
                EXPECT_EQ(c.result, result) << c.format << " round " << round;
            }
        }
    }
}

TEST_F(DiagnosticTextTest, RendersEachDiagnosticWithTheFormatGiven) {
    installWords({});
    const U_Filename file = U_Filename::fromPath("/src/a.c");
    const U_RefPtr<M_Diagnostic> first(new M_Diagnostic(9, U_Location::create(file, 4, 2)));
    const U_RefPtr<M_Diagnostic> second(new M_Diagnostic(10, U_Location::create(file, 5, 3)));
    // Formats repeat and alternate, so that a compiled format kept from the
    // rendering before is reused for its own text only.
    const struct {
        const char* format;
        const U_RefPtr<M_Diagnostic>& diagnostic;
        const char* expected;
    } cases[] = {
        {"%n:%c", first, "9:2"}, {"%n:%c", second, "10:3"},  {"%n\\t%l", second, "10\t5"},
        {"%n:%c", first, "9:2"}, {"%n\\t%l", first, "9\t4"}, {"%n\\t%l", first, "9\t4"},
        {"%n:%l", first, "9:4"}, {"%n:%c", second, "10:3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, formatDiagnostic(c.format, c.diagnostic, 0)) << c.format;
    }
}

TEST_F(DiagnosticTextTest, ColumnTooLargeToRenderGivesTheExceptionText) {
    installWords({});
    const U_Location earlier = U_Location::create(U_Filename::fromPath("/src/a.c"), 1, 1);
    formatDiagnostic("%q", U_RefPtr<M_Diagnostic>(new M_Diagnostic(9, earlier)), 0);
    const U_RefPtr<M_Diagnostic> diagnostic(
        new M_Diagnostic(9, U_Location::create(U_Filename::fromPath("/src/a.c"), 4, INT_MAX)));
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"%q%^", "Error in format string '%^'"},
        {"%q%R(%c,-)", "Error in format string '%R %c -'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, formatDiagnostic(c.format, diagnostic, 0)) << c.format;
        EXPECT_EQ(1, previousDiagnosticLocation().line()) << c.format;
    }
}

}  // namespace
