/*
 * Tests compileFormat, which turns format text into tokens and appends them to a list, and its
 * FM_ParseException. compiled() shows a list as tokensText gives it, with the tokens separated by
 * a blank, or shows the caught error's text. Valid formats, failing formats, appending, the
 * exception texts, the show-format debug listing and very deep nesting are each checked.
 */
#include "messages/FM_CompileFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FormatTestSupport.h"
#include "messages/FM_TokenText.h"

namespace {

class FM_CompileFormatTest : public MessagesTest {
protected:
    // Starts each test from an empty option list, so the show-format listing appears only where a
    // test installs it.
    FM_CompileFormatTest() { installOptions({}); }
};

// The token texts of the compiled format, or "error: " and the error text.
std::string compiled(const std::string& format) {
    // A fresh list for each call, since compileFormat appends to the list it is given.
    FM_TokenList tokens;
    try {
        // compileFormat works on a begin and end pointer pair, so the format needs no terminating
        // NUL.
        compileFormat(format.data(), format.data() + format.size(), tokens);
    } catch (const FM_ParseException& error) {
        return "error: " + error.text();
    }
    return tokensText(tokens.begin(), tokens.end());
}

struct CompileCase {
    const char* format;
    std::string expected;
};

}  // namespace

TEST_F(FM_CompileFormatTest, TokensOfValidFormats) {
    // Among the cases: a trailing "%" compiles to the "%%" token, and an unknown letter such as
    // "%z" stays as text. "%i(...)" keeps the blanks inside its parentheses as its text, while a
    // bare "%i" takes the one following character.
    const std::vector<CompileCase> cases = {
        {"Line %l: %t", "Line  %l :  %t"},
        {"%f%F%B%n%N%g%c%C%^%t%v%h%u%q%Q", "%f %F %B %n %N %g %c %C %^ %t %v %h u %q %Q"},
        {"%?F%(%?L<=1%(%?C>=c%(x%)%)%)", "%? F  %( %? L <= 1 %( %? C >= %c %( x %) %) %)"},
        {"%?v!=0%(%:%)", "%? v != 0 %( %: %)"},
        {"%?w==W%(%?s<i%(%)%)", "%? %w == %W %( %? %s < %i %( %) %)"},
        {"%?n>abc%(%)", "%? %n > abc %( %)"},
        {"%?n%(%)", "%? %n  %( %)"},
        {"%w40%W (12)%s3", "%w 40 %W 12 %s 3"},
        {"%i(    )%ix%i)", "%i      %i x %i )"},
        {"%R(3,ab)%R(%C, )%R( 2,)", "%R 3 ab %R %C   %R 2 "},
        {"%R(%R(2,x),y)", "%R %R 2 x y"},
        {"%R(% R(2,x),y)", "%R %R 2 x y"},
        {"100%%", "100 %%"},
        {"end%", "end %%"},
        {"50%z", "50 %z"},
        {"a% zb", "a  zb"},
        {"%(%:%)", "%( %: %)"},
        {"", ""},
    };
    for (const CompileCase& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(compiled(c.format), c.expected);
    }
}

TEST_F(FM_CompileFormatTest, ErrorsCarryTheRestOfTheFormat) {
    // The error text is the rest of the format from the place compiling failed, or "Unexpected
    // end" when the format runs out inside a construct. For example, "%R(3;x)" fails at ";"
    // because a comma must follow the count.
    const std::vector<CompileCase> cases = {
        {"%L rest", "error: L rest"},
        {"abc%  ", "error:   "},
        {"% %x", "error: %x"},
        {"%?", "error: Unexpected end"},
        {"%?n", "error: Unexpected end"},
        {"%?n  ", "error: Unexpected end"},
        {"%?n>%(x%)", "error: %(x%)"},
        {"%?n=5%(", "error: 5%("},
        {"%?n!", "error: "},
        {"%?n#1", "error: #1"},
        {"%?q%(", "error: q%("},
        {"%?R%(", "error: R%("},
        {"%?%n", "error: %n"},
        {"%?<1%(", "error: <1%("},
        {"%?n==", "error: "},
        {"%w", "error: Unexpected end"},
        {"%w ", "error: Unexpected end"},
        {"%wx", "error: x"},
        {"%w(abc)%t", "error: %t"},
        {"%w()", "error: "},
        {"%w(5", "error: (5"},
        {"%t%i", "error: Unexpected end"},
        {"%i(ab", "error: (ab"},
        {"%R", "error: Unexpected end"},
        {"%R3", "error: 3"},
        {"%R(", "error: Unexpected end"},
        {"%R(3", "error: Unexpected end"},
        {"%R(3;x)", "error: ;x)"},
        {"%R(3,x", "error: ,x"},
        {"%R(%R(%R(", "error: Unexpected end"},
        {"%R(x,y)", "error: x,y)"},
    };
    for (const CompileCase& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(compiled(c.format), c.expected);
    }
}

TEST_F(FM_CompileFormatTest, CompilingAppendsToTheList) {
    FM_TokenList tokens;
    const std::string first = "a";
    const std::string second = "%n";
    compileFormat(first.data(), first.data() + first.size(), tokens);
    compileFormat(second.data(), second.data() + second.size(), tokens);
    EXPECT_EQ(tokensText(tokens.begin(), tokens.end()), "a %n");
}

TEST_F(FM_CompileFormatTest, EachErrorHasItsOwnText) {
    const std::string first = "%L1";
    const std::string second = "%?n";
    FM_TokenList tokens;
    std::vector<std::string> texts;
    // Both formats compile into the same list. The first exception's text must survive the second
    // error, so each exception holds its own copy.
    for (const std::string* format : {&first, &second}) {
        try {
            compileFormat(format->data(), format->data() + format->size(), tokens);
        } catch (const FM_ParseException& error) {
            texts.push_back(error.what());
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Error in format string 'L1'",
                                               "Error in format string 'Unexpected end'"}));
    std::ostringstream printed;
    // print() writes a different wording from what(), with "at :" in front of the text.
    FM_ParseException("x y").print(printed);
    EXPECT_EQ(printed.str(), "Error in format string at :x y");
}

TEST_F(FM_CompileFormatTest, ShowFormatListsTheTokens) {
    // With the show-format debug word, compiling also prints the token text and a newline on
    // standard output.
    installOptions({"-debug", "show-format"});
    testing::internal::CaptureStdout();
    EXPECT_EQ(compiled("Line %l: %t"), "Line  %l :  %t");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Line  %l :  %t\n");
}

TEST_F(FM_CompileFormatTest, DeepRepetitionCountsNeedNoStack) {
    std::string format;
    const std::size_t depth = 200000;
    // 200000 nested "%R(" around "1" and ",x)" is 1.2 MB of format. Compiling it must not overflow
    // the stack.
    for (std::size_t i = 0; i < depth; ++i) {
        format += "%R(";
    }
    format += "1";
    for (std::size_t i = 0; i < depth; ++i) {
        format += ",x)";
    }
    FM_TokenList tokens;
    compileFormat(format.data(), format.data() + format.size(), tokens);
    // Each level yields a %R token and an x token, and the innermost "1" adds one more, so the
    // count is 2 × 200000 + 1.
    EXPECT_EQ(tokens.size(), 2 * depth + 1);
}
