/*
 * Tests the rendering of compiled formats against a diagnostic with its message number, location
 * and parameters, a counter, and a previous location. FormatTest::render turns each one into text,
 * or into "error: " and the exception text when evaluation fails. FM_Context carries the layout
 * settings that a render leaves behind, such as wrap mode, width, indent and the remember and
 * forget flags, and the tests read them back afterwards. A wrong format fails at evaluation with
 * the texts of the tokens from the failing one on.
 */
#include "messages/FM_EvaluateFormat.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "FormatTestSupport.h"
#include "messages/FM_TokenText.h"

namespace {

class FM_EvaluateFormatTest : public FormatTest {
protected:
    // No options are installed, so %f and %F print backslashes unless a test installs the
    // os-independent-slash debug word.
    FM_EvaluateFormatTest() { installOptions(""); }

    // %f renders the given name "a/b.c" and %F the full path, both with backslashes, while %B
    // renders only the base name "b.c".
    U_Filename source = fileNamed("/src/a/b.c", "a/b.c");
    U_Filename header = fileNamed("/src/inc/h.h", "inc/h.h");
};

struct RenderCase {
    const char* format;
    std::uint32_t number;
    std::string expected;
};

// Runs every case at the same location and parameters, so only the format and the message number
// vary.
void expectRenders(const std::vector<RenderCase>& cases, const U_Location& location,
                   std::initializer_list<const char*> params) {
    for (const RenderCase& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " for message " + std::to_string(c.number));
        EXPECT_EQ(FormatTest::render(c.format, diagnosticWith(c.number, location, params)),
                  c.expected);
    }
}

}  // namespace

TEST_F(FM_EvaluateFormatTest, ValuesOfTheDiagnostic) {
    // Worked values at column 5: %C is the column minus one (4), and %^ gives four blanks, a caret
    // and a newline. %N pads to four digits, so 12 becomes 0012 while 12345 is unchanged. Message
    // 4294967295 prints as -1. Since %g is 3 here, "%R(%g,-)" gives three dashes. "%R(%R(2,x),y)"
    // compiles but fails at evaluation because its count is not a plain value.
    expectRenders(
        {
            {"%n %t", 12, "12 Missing x"},
            {"%N", 12, "0012"},
            {"%N", 12345, "12345"},
            {"%n", 4294967295u, "-1"},
            {"%g %n", 12, "3 12"},
            {"%g", 200, "99"},
            {"%g %t", 77, "1 Unknown error"},
            {"%v|", 12, "in {parameter 2 not available}|"},
            {"%v|", 13, "|"},
            {"%f:%l:%c", 12, "a\\b.c:7:5"},
            {"%F", 12, "\\src\\a\\b.c"},
            {"%B", 12, "b.c"},
            {"%C", 12, "4"},
            {"[%u]", 12, "[0]"},
            {"%?n>100%(big%:small%)", 101, "big"},
            {"%?n>100%(big%:small%)", 100, "small"},
            {"%?n%(set%)", 5, "set"},
            {"%?n%(set%)", 0, ""},
            {"%t%?v%( [%v]%)", 12, "Missing x [in {parameter 2 not available}]"},
            {"%t%?v%( [%v]%)", 13, "Plain text"},
            {"%t%?v%( [%v]%)", 14, "Empty second"},
            {"%?n==abc%(minus one%)", 4294967295u, "minus one"},
            {"%?n!=12%(a%:b%)", 12, "b"},
            {"%?n<=12%(a%:b%)", 12, "a"},
            {"%?n<12%(a%:b%)", 12, "b"},
            {"%?n>=13%(a%:b%)", 12, "b"},
            {"%?c==5%(col%)", 12, "col"},
            {"%?  n %(blanks%)", 12, "blanks"},
            {"%?h%(always%)", 12, ""},
            {"%?w%(w%:none%)", 12, "none"},
            {"%?L%(x%)", 12, "x"},
            {"50%z", 12, "50%z"},
            {"a% zb", 12, "a zb"},
            {"a%)b", 12, "a"},
            {"a%:b", 12, "a"},
            {"100%%", 12, "100%%"},
            {"end%", 12, "end%%"},
            {"%R(%C, )^", 12, "    ^"},
            {"%R(3,ab)", 12, "ababab"},
            {"%R(0,ab)", 12, ""},
            {"%R(%R(2,x),y)", 12, "error: Error in format string '%R 2 x y'"},
            {"%R(%g,-)", 12, "---"},
            {"%^", 12, "    ^\n"},
            {"%?n%(a%?n%(b%:c%)d%:e%)f", 12, "abdf"},
            {"%?n%(a%:b%:c%)d", 12, "ac"},
            {"%?n%(a%:b%?n==0%(c%)%)d", 0, "bcd"},
        },
        U_Location::create(source, 7, 5), {"x"});
}

TEST_F(FM_EvaluateFormatTest, ErrorsGiveTheTokenTexts) {
    // "a %h b" names "%h  b", the failing token and the text token after it, so text rendered
    // before the error is dropped. The last case shows that "%?F" with an empty body is no error.
    expectRenders(
        {
            {"%h", 12, "error: Error in format string '%h'"},
            {"a %h b", 12, "error: Error in format string '%h  b'"},
            {"%?n%(x", 12, "error: Error in format string 'Unexpected end'"},
            {"%?n%(x", 0, "error: Error in format string 'Unexpected end'"},
            {"%?n%(x%:y", 12, "error: Error in format string 'Unexpected end'"},
            {"%?n x", 12, "error: Error in format string 'x'"},
            {"%?n", 12, "error: Error in format string 'Unexpected end'"},
            {"%?v%(%h%)", 0, "error: Error in format string '%h %)'"},
            {"%R(%t,x)", 12, "error: Error in format string '%t x'"},
            {"%R(3,x)%?F%(%)", 12, "xxx"},
            {"%t%i", 12, "error: Error in format string 'Unexpected end'"},
        },
        U_Location::create(source, 7, 5), {"x"});
}

// Settings changed in the branch not taken do not survive the render, while those of the taken
// branch do.
TEST_F(FM_EvaluateFormatTest, TheBranchNotTakenIsEvaluatedOnACopy) {
    const U_RefPtr<M_Diagnostic> diagnostic = diagnosticWith(12, U_Location::create(source, 1, 1));
    struct Case {
        const char* format;
        bool remember;
        std::uint32_t wrapMode;
        std::string indent;
    };
    const std::vector<Case> cases = {
        {"%?n%(%q%)", true, 0, ""},           {"%?n%(x%:%q%)", false, 0, ""},
        {"%?n==0%(%q%:%w5%)", false, 1, ""},  {"%?n==0%(%w5%:%i(ab)%)", false, 0, "ab"},
        {"%w5%?n%(%W3%:%s2%)", false, 2, ""}, {"%?n%(%^%:%)", true, 0, ""},
        {"%?n==0%(%^%)", false, 0, ""},       {"%?n==0%(%?n%(%q%)%:%?w%(%:%i-%)%)", false, 0, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        FM_Context context(0, diagnostic, U_Location());
        render(c.format, context);
        EXPECT_EQ(context.rememberLocation(), c.remember);
        EXPECT_EQ(context.wrapMode(), c.wrapMode);
        EXPECT_EQ(context.indent(), c.indent);
    }
    // The branch not taken sees the settings as they were at the "%?".
    FM_Context context(0, diagnostic, U_Location());
    // The first conditional is true and %W2 sets mode 2. Its else part, not taken, still sees the
    // mode-1 setting of %w1 and outputs nothing. The second conditional is false, and its else
    // branch sees mode 2 through %?W, so the output is "two".
    EXPECT_EQ(render("%w1%?n%(%W2%:%?w%(one%:two%)%)%?n==0%(%:%?W%(two%)%)", context), "two");
}

TEST_F(FM_EvaluateFormatTest, LayoutSettings) {
    const U_RefPtr<M_Diagnostic> diagnostic = diagnosticWith(12, U_Location::create(source, 1, 1));
    struct Case {
        const char* format;
        std::uint32_t mode;
        std::int32_t width;
        std::string indent;
        bool forget;
    };
    // %w, %W and %s set wrap modes 1, 2 and 3 together with the width. A number too large for the
    // width leaves it 0 but still sets the mode. "%w(7x)" reads the 7 and ignores the rest.
    const std::vector<Case> cases = {
        {"%w40%i(    )%t", 1, 40, "    ", false},
        {"%s10%t", 3, 10, "", false},
        {"%W 8", 2, 8, "", false},
        {"%w7", 1, 7, "", false},
        {"%w(7)", 1, 7, "", false},
        {"%w(7x)", 1, 7, "", false},
        {"%w99999999999", 1, 0, "", false},
        {"%i-%Q", 0, 0, "-", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        FM_Context context(0, diagnostic, U_Location());
        render(c.format, context);
        EXPECT_EQ(context.wrapMode(), c.mode);
        EXPECT_EQ(context.wrapWidth(), c.width);
        EXPECT_EQ(context.indent(), c.indent);
        EXPECT_EQ(context.forgetLocation(), c.forget);
    }
}

TEST_F(FM_EvaluateFormatTest, CaretLine) {
    const U_Location previous = U_Location::create(source, 3, 1);
    struct Case {
        std::int32_t line;
        std::int32_t column;
        std::uint32_t counter;
        std::string expected;
        bool remember;
    };
    const std::vector<Case> cases = {
        {3, 1, 0, "^\n", true},  {3, 4, 0, "   ^\n", true},  {3, 0, 0, "", false},
        {3, -5, 0, "", false},   {3, INT_MIN, 0, "", false}, {4, 2, 1, "", false},
        {3, 2, 1, " ^\n", true}, {4, 2, 0, " ^\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ":" + std::to_string(c.column) + " counter " +
                     std::to_string(c.counter));
        FM_Context context(
            c.counter, diagnosticWith(12, U_Location::create(source, c.line, c.column)), previous);
        EXPECT_EQ(render("%^", context), c.expected);
        EXPECT_EQ(context.rememberLocation(), c.remember);
    }
}

TEST_F(FM_EvaluateFormatTest, ColumnBeforeTheFirstDoesNotOverflow) {
    const U_RefPtr<M_Diagnostic> diagnostic =
        diagnosticWith(12, U_Location::create(source, 1, INT_MIN));
    // %C of INT_MIN renders INT_MIN itself rather than a wrapped column minus one. A repetition
    // counted by it repeats nothing.
    EXPECT_EQ(render("%C", diagnostic), std::to_string(INT_MIN));
    EXPECT_EQ(render("%R(%C,x)|", diagnostic), "|");
}

// A column read from an error file may be any 32-bit number: a caret line or
// a repetition past 1 MiB fails as an evaluation error at its token, before
// any text of that size is made.
TEST_F(FM_EvaluateFormatTest, OneValueAddsAtMostOneMebibyte) {
    constexpr std::int32_t kMebibyte = 1 << 20;
    const auto repeated = [](const std::string& text, std::int32_t count) {
        std::string out;
        for (std::int32_t i = 0; i < count; ++i) {
            out += text;
        }
        return out;
    };
    struct Case {
        const char* format;
        std::int32_t column;
        std::uint32_t counter;
        std::string expected;
    };
    // Each size bound is checked from both sides. A caret line for column kMebibyte - 1 is
    // kMebibyte - 2 blanks, a caret and a newline, exactly 1 MiB, so it passes, while column
    // kMebibyte would add one byte more. For "ab", a count of kMebibyte / 2 makes exactly 1 MiB,
    // and one more makes 2 bytes too many.
    const std::vector<Case> cases = {
        {"%^", INT_MAX, 0, "error: Error in format string '%^'"},
        {"a%^b", INT_MAX, 0, "error: Error in format string '%^ b'"},
        {"%R(%c,x)|", INT_MAX, 0, "error: Error in format string '%R %c x |'"},
        {"%R(%c,ab)", INT_MAX / 2 + 1, 0, "error: Error in format string '%R %c ab'"},
        // The branch not taken is evaluated, so its error is raised.
        {"%?n==0%(%^%)", INT_MAX, 0, "error: Error in format string '%^ %)'"},
        // Values that add nothing are not bounded.
        {"%R(%c,)|", INT_MAX, 0, "|"},
        {"%^|", INT_MAX, 1, "|"},
        // The bound itself: the caret line of a column is one byte longer
        // than the column.
        {"%^", kMebibyte, 0, "error: Error in format string '%^'"},
        {"%^", kMebibyte - 1, 0, std::string(kMebibyte - 2, ' ') + "^\n"},
        {"%R(%c,x)|", kMebibyte + 1, 0, "error: Error in format string '%R %c x |'"},
        {"%R(%c,x)|", kMebibyte, 0, repeated("x", kMebibyte) + "|"},
        {"%R(%c,ab)|", kMebibyte / 2 + 1, 0, "error: Error in format string '%R %c ab |'"},
        {"%R(%c,ab)|", kMebibyte / 2, 0, repeated("ab", kMebibyte / 2) + "|"},
    };
    const U_Location previous = U_Location::create(source, 2, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + " at column " + std::to_string(c.column) +
                     " counter " + std::to_string(c.counter));
        const std::string text =
            render(c.format, diagnosticWith(12, U_Location::create(source, 1, c.column)), c.counter,
                   previous);
        // The sizes are compared first, and the equality check prints only the first 80 bytes, so
        // a failure with a megabyte of text is not printed in full.
        EXPECT_EQ(text.size(), c.expected.size());
        EXPECT_TRUE(text == c.expected) << text.substr(0, 80);
    }
}

TEST_F(FM_EvaluateFormatTest, ChangesAgainstThePreviousLocation) {
    const U_Location here = U_Location::create(source, 7, 5);
    struct Case {
        const char* what;
        U_Location previous;
        std::string expected;
    };
    // F, L and C are set when the file, line or column differs from the previous location. A
    // change of file sets all three, even on the same line and column, and so does a missing
    // previous location.
    const std::vector<Case> cases = {
        {"no previous location", U_Location(), "FLC"},
        {"same position", U_Location::create(source, 7, 5), ""},
        {"other column", U_Location::create(source, 7, 6), "C"},
        {"other line", U_Location::create(source, 8, 5), "LC"},
        {"other file, same line", U_Location::create(header, 7, 5), "FLC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(render("%?F%(F%)%?L%(L%)%?C%(C%)", diagnosticWith(12, here), 0, c.previous),
                  c.expected);
    }
}

TEST_F(FM_EvaluateFormatTest, HLLocationStandsInForFileAndLine) {
    const U_Location location = U_Location::create(source, 7, 5).withHLLoc(header, 40);
    // The hl file and line replace the location's own file and line in %f, %l, %B and conditions,
    // while %c still comes from the location.
    EXPECT_EQ(render("%f:%l:%c %B", diagnosticWith(12, location)), "inc\\h.h:40:5 h.h");
    EXPECT_EQ(render("%?l==40%(hl%)", diagnosticWith(12, location)), "hl");
}

TEST_F(FM_EvaluateFormatTest, SlashesStayUnderTheDebugWord) {
    installOptions("-debug\nos-independent-slash\n");
    EXPECT_EQ(render("%f %F", diagnosticWith(12, U_Location::create(source, 1, 1))),
              "a/b.c /src/a/b.c");
}

TEST_F(FM_EvaluateFormatTest, AlwaysReportedAndCounter) {
    U_RefPtr<M_Diagnostic> diagnostic = diagnosticWith(12, U_Location::create(source, 1, 1));
    // %?h is false by default; setting reported-always makes it true. %u is the counter, and
    // 4294967295 prints as -1 just as %n does.
    diagnostic->setReportedAlways(true);
    EXPECT_EQ(render("%?h%(always%)", diagnostic), "always");
    EXPECT_EQ(render("%u %?u==7%(seven%)", diagnostic, 7), "7 seven");
    EXPECT_EQ(render("%u", diagnostic, 4294967295u), "-1");
}

TEST_F(FM_EvaluateFormatTest, LocationValuesWithoutLocationAreFormatErrors) {
    const U_RefPtr<M_Diagnostic> diagnostic = diagnosticWith(12, U_Location(), {"x"});
    // Values that need no location still render, while each location value fails at its token.
    // Inside a false conditional it fails too, because the branch not taken is evaluated as well.
    const std::vector<RenderCase> cases = {
        {"%n %t %v %g %N %u|", 12, "12 Missing x in {parameter 2 not available} 3 0012 0|"},
        {"%f:%l", 12, "error: Error in format string '%f : %l'"},
        {"%F", 12, "error: Error in format string '%F'"},
        {"%B", 12, "error: Error in format string '%B'"},
        {"%l", 12, "error: Error in format string '%l'"},
        {"%c", 12, "error: Error in format string '%c'"},
        {"%C", 12, "error: Error in format string '%C'"},
        {"%^", 12, "error: Error in format string '%^'"},
        {"%?F%(x%)", 12, "error: Error in format string 'F  %( x %)'"},
        {"%?L%(x%)", 12, "error: Error in format string 'L  %( x %)'"},
        {"%?C%(x%)", 12, "error: Error in format string 'C  %( x %)'"},
        {"%?n==0%(%c%)", 12, "error: Error in format string '%c %)'"},
    };
    for (const RenderCase& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(render(c.format, diagnostic), c.expected);
    }
}

TEST_F(FM_EvaluateFormatTest, ConditionalsNestToAnyDepth) {
    const U_RefPtr<M_Diagnostic> diagnostic = diagnosticWith(12, U_Location::create(source, 1, 1));
    // 200000 levels of "%?n%(" at 5 bytes each must be evaluated without the stack growing with
    // the depth.
    const std::size_t depth = 200000;  // a format of 1 MB
    std::string open;
    std::string close;
    for (std::size_t i = 0; i < depth; ++i) {
        open += "%?n%(";
        close += "%)";
    }
    EXPECT_EQ(render(open + "deep" + close, diagnostic), "deep");
    // Without the closing tokens, evaluation fails with "Unexpected end" instead of rendering the
    // open body.
    EXPECT_EQ(render(open + "deep", diagnostic), "error: Error in format string 'Unexpected end'");
    std::string notTaken;
    for (std::size_t i = 0; i < depth; ++i) {
        notTaken += "%?n==0%(";
    }
    // The same depth in false conditionals renders nothing until the closes and then the "y" after
    // them.
    EXPECT_EQ(render(notTaken + "x" + close + "y", diagnostic), "y");
}

TEST_F(FM_EvaluateFormatTest, EvaluationStopsInFrontOfAnUnmatchedClose) {
    const std::string format = "a%:b";
    FM_TokenList tokens;
    compileFormat(format.data(), format.data() + format.size(), tokens);
    FM_Context context(0, diagnosticWith(12, U_Location()), U_Location());
    FM_TokenList::const_iterator it = tokens.begin();
    // evaluateFormat stops in front of the unmatched "%:", leaving the iterator on it so that a
    // caller can handle it.
    EXPECT_EQ(evaluateFormat(it, tokens.end(), context), "a");
    ASSERT_NE(it, tokens.end());
    EXPECT_EQ(tokenText(**it), "%:");
    ++it;
    // evaluateVariable evaluates the single token at the iterator, here the text "b", and moves
    // the iterator past it to the end.
    EXPECT_EQ(evaluateVariable(it, tokens.end(), context), "b");
    EXPECT_EQ(it, tokens.end());
}
