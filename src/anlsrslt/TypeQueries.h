#pragma once

// Queries of the post-analysis interface about a type text as the analyser
// writes it into the record files (unit "TypeQueries"). An array type text
// is '[', the dimension, ',', the element type and ']': "[10,char]" is an
// array of 10 char, "[3,[4,int]]" an array of 3 arrays of 4 int. The
// dimension is decimal digits, or '0' or '?' for an array without one. Texts
// are NUL-terminated.
//
// P_isTypeArray answers any text. The other three require an array type text
// (and P_getArrayDimension one with a dimension): a caller that asks them of
// another text ends the process through the assertion report of unit
// "TypeQueries". They answer every text that P_isTypeArray accepts, and read
// nothing outside it.

// Whether type is an array type text: five or more characters beginning with
// '['. An empty or null text, or a shorter one beginning with '[', is not.
bool P_isTypeArray(const char* type);

// Whether the array type text has no dimension: its second character is '0'
// or '?' (so "[05,int]" has none either). Asserts
// "P_isTypeArray (type) && \"We should only ask array types if they are
// undimensioned\"".
bool P_isUndimArray(const char* type);

// The element type of an array type text: the text after its first ',' up to
// its last ']' (a nested array keeps its brackets: "[3,[4,int]]" gives
// "[4,int]"), interned (the same pointer for the same text, valid for the
// run). The empty text when there is no ',' after the '[', or no ']' after
// that ','. Asserts "P_isTypeArray (type) && \"We should only ask array
// types for their element types\"". Throws std::bad_alloc.
const char* P_getArrayElementType(const char* type);

// The dimension of an array type text with one: the leading decimal number
// after the '[' (U_stringToInt; 0 when there is none or it does not fit in an
// int). Asserts "P_isTypeArray (type)" and "! P_isUndimArray (type) && \"We
// should only ask dimensioned arrays for their dimensions\"".
int P_getArrayDimension(const char* type);
