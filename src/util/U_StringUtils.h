#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Small text operations shared by the whole system. None depends on a locale.

// The integer a standard input stream reads from text: leading white space
// (blank, tab, line feed, vertical tab, form feed, carriage return) skipped,
// an optional '+' or '-', then the decimal digits up to the first other byte.
// Returns 0 when no digit follows, and 0 when the number lies outside the
// signed 32-bit range. Never throws.
int U_stringToInt(std::string_view text);

// The decimal text of value: '-' before a negative value, no leading zeros,
// no blanks.
std::string U_intToString(int value);

// Compares at most count bytes of a and b, the letters A-Z folded to a-z, and
// stops after the end of the shorter text. Returns a negative number, 0 or a
// positive number as a is less than, equal to or greater than b, like the C
// runtime's _strnicmp. A text is read up to its first NUL byte.
int U_compareNoCase(const std::string& a, const std::string& b, std::size_t count);

// A copy of text in which backslash-n becomes a line feed, backslash-t a tab
// and two backslashes one backslash. A backslash before any other byte, and a
// backslash at the very end, stay as they are.
std::string U_expandEscapes(const std::string& text);
