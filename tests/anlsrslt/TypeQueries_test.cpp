/*
 * Table-driven tests for the array type queries over type texts such as "[10,char]", a dimension
 * and an element type in brackets. P_isTypeArray is checked first, because the other three queries
 * assert on non-array texts, and P_getArrayDimension also on undimensioned ones. Element types
 * come back interned, so equal texts compare as equal pointers.
 */
#include "anlsrslt/TypeQueries.h"

#include <gtest/gtest.h>

#include "util/U_InternName.h"

namespace {

// What each query answers for a type text; element and dimension only where
// the text allows the question ("-" for a question not asked).
struct Case {
    const char* type;
    bool array;
    bool undimensioned;
    const char* element;
    int dimension;
};

// "?" and the dimensions "0" and "05" count as undimensioned. A dimension too large to read, as in
// "[99999999999,int]", gives 0 but still counts as dimensioned.
const Case kCases[] = {
    {"int", false, false, "-", 0},
    {"", false, false, "-", 0},
    {"char*", false, false, "-", 0},
    {"std::map<int,[3,int]>", false, false, "-", 0},
    {"[", false, false, "-", 0},
    {"[3,]", false, false, "-", 0},
    {"[?,int]", true, true, "int", 0},
    {"[0,int]", true, true, "int", 0},
    {"[05,int]", true, true, "int", 0},
    {"[10,char]", true, false, "char", 10},
    {"[1,x]", true, false, "x", 1},
    {"[3,[4,int]]", true, false, "[4,int]", 3},
    {"[2,std::pair<int,long>]", true, false, "std::pair<int,long>", 2},
    {"[7,Outer::Inner*]", true, false, "Outer::Inner*", 7},
    // Texts without their ',' or their closing ']': no element type, and the
    // dimension read from after the '['.
    {"[12int]", true, false, "", 12},
    {"[12,int", true, false, "", 12},
    {"[]3,in", true, false, "", 0},
    {"[12]x,y", true, false, "", 12},
    {"[99999999999,int]", true, false, "int", 0},
};

TEST(TypeQueriesTest, AnswersEveryTextAsItsFormAllows) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        // If the array answer is wrong, the other answers of the case are not meaningful, so the
        // check is an ASSERT.
        ASSERT_EQ(P_isTypeArray(c.type), c.array);
        if (!c.array) {
            continue;
        }
        EXPECT_EQ(P_isUndimArray(c.type), c.undimensioned);
        // Both sides are interned pointers; malformed texts yield the interned empty string.
        EXPECT_EQ(P_getArrayElementType(c.type), internName(c.element));
        if (!c.undimensioned) {
            // Only dimensioned arrays are asked, because asking an undimensioned one ends the
            // process.
            EXPECT_EQ(P_getArrayDimension(c.type), c.dimension);
        }
    }
    // A null type text counts as no array.
    EXPECT_FALSE(P_isTypeArray(nullptr));
}

TEST(TypeQueriesTest, EqualElementTypesAreOnePointer) {
    // The element of "[2,[3,unsigned]]" is itself an array whose element is the same interned
    // pointer as that of "[10,unsigned]".
    const char* first = P_getArrayElementType("[10,unsigned]");
    EXPECT_EQ(P_getArrayElementType("[?,unsigned]"), first);
    EXPECT_EQ(P_getArrayElementType(P_getArrayElementType("[2,[3,unsigned]]")), first);
}

TEST(TypeQueriesTest, QuestionsOutsideTheContractEndTheProcess) {
    // Parentheses in the expected assertion text are escaped because EXPECT_DEATH reads it as a
    // regular expression.
    EXPECT_DEATH(P_isUndimArray("int"),
                 "Assertion at TypeQueries:31: Assertion 'P_isTypeArray \\(type\\) && \"We should "
                 "only ask array types if they are undimensioned\"' failed.");
    EXPECT_DEATH(P_getArrayElementType("[1]"),
                 "Assertion at TypeQueries:52: Assertion 'P_isTypeArray \\(type\\) && \"We should "
                 "only ask array types for their element types\"' failed.");
    EXPECT_DEATH(P_getArrayDimension(""),
                 "Assertion at TypeQueries:64: Assertion 'P_isTypeArray \\(type\\)' failed.");
    EXPECT_DEATH(P_getArrayDimension("[?,int]"),
                 "Assertion at TypeQueries:65: Assertion '! P_isUndimArray \\(type\\) && \"We "
                 "should only ask dimensioned arrays for their dimensions\"' failed.");
}

}  // namespace
