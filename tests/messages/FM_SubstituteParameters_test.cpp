/*
 * Checks that substituteParameters builds a message from a text and a diagnostic. Each %Ns
 * placeholder becomes the text of parameter N, and a missing parameter becomes "{parameter N not
 * available}". Backslash escapes are resolved. Other % sequences are kept, but leading zeros are
 * dropped.
 */
#include "messages/FM_SubstituteParameters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MessagesTestSupport.h"

TEST(FM_SubstituteParametersTest, PlacesAndEscapes) {
    const U_RefPtr<M_Diagnostic> one = diagnosticWith(1, U_Location(), {"x"});
    const U_RefPtr<M_Diagnostic> two =
        diagnosticWith(1, U_Location(), {"x", "operator<<(A<B,C>&)"});
    struct Case {
        std::string text;
        U_RefPtr<M_Diagnostic> diagnostic;
        std::string expected;
    };
    // Index 0 or no index means parameter 1, so "%0s and %s" gives "x and x". An index too big for
    // 32 bits keeps its written digits: 4294967297 does not become 1. A trailing "%", "%12" or a
    // lone backslash yields nothing.
    const std::vector<Case> cases = {
        {"Missing %1s", one, "Missing x"},
        {"%2s in %1s", two, "operator<<(A<B,C>&) in x"},
        {"Value %2s", one, "Value {parameter 2 not available}"},
        {"Value %0s and %s", one, "Value x and x"},
        {"Value %s", diagnosticWith(1, U_Location()), "Value {parameter 1 not available}"},
        {"%002s", two, "operator<<(A<B,C>&)"},
        {"%99999999999s", one, "{parameter 99999999999 not available}"},
        {"%000000000000000000000001s", one, "x"},
        {"%4294967297s", one, "{parameter 4294967297 not available}"},
        {"50%d", one, "50%d"},
        {"%05d %0d", one, "%5d %d"},
        {"100%", one, "100"},
        {"100%12", one, "100"},
        {"end\\", one, "end"},
        {"a\\nb\\tc\\\\d\\%1s\\q", one, "a\nb\tc\\d%1sq"},
        {"", one, ""},
    };
    for (const Case& c : cases) {
        // Labels any failure with the input text, so the failing row is named.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(substituteParameters(c.text, c.diagnostic), c.expected);
    }
}

// A list parameter is inserted as its debug text "List={a,b}", and an int as its decimal digits.
TEST(FM_SubstituteParametersTest, ListParametersShowTheirText) {
    U_RefPtr<M_Diagnostic> diagnostic(new M_Diagnostic(3));
    diagnostic->addParam(std::vector<std::string>{"a", "b"});
    diagnostic->addParam(7);
    EXPECT_EQ(substituteParameters("%1s %2s", diagnostic), "List={a,b} 7");
}
