#pragma once

// The parsers of one post-analysis option text (the part after "::" of a
// prodoption value). An option text is a name, optionally followed by a
// separator and more: the first byte that is a blank, '+', '-' or '=' (in any
// position, the first included) separates. Value options are written
// "name=value" or "name value", boolean options "name", "name+" or "name-".
// A null text counts as the empty text. The results are interned texts (valid
// until the process ends). Out-of-form texts never end the process: they get
// a message on standard error and a harmless answer.

// The interned text before the first separator ("" when the text begins
// with one). A text without separator (or empty) is returned as it was given,
// the very pointer, not interned.
const char* P_getOptionName(const char* text);

// The interned text after the first separator (possibly empty) when that
// separator is a blank or '='. When it is '+' or '-', or there is none, the
// text is not a value option: "Value options should be:  option[ |=].*" and a
// line end go to standard error and the result is the interned empty text.
const char* P_getOptionValue(const char* text);

// true for the empty text, a text without separator and a first separator
// '+'; false for a first separator '-'. A first separator blank or '=' is not
// a boolean option: "Boolean options should be:  option[+|-]+" and a line end
// go to standard error and the answer is true.
bool P_isBooleanOptionOn(const char* text);
