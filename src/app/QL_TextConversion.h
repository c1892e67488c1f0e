#pragma once

#include <string>

#include "app/QL_Encoding.h"

// The system's text conversions. Text inside the system is held in the
// internal encoding, EUC-JP (code 4); a text from outside (a file name from
// the system, an option word) is brought in with toInternalEncoding, and a
// text leaving the system (a name handed to the operating system) goes out
// with fromInternalEncoding. With the encodings 2 and 4 both leave the text
// unchanged; with 8 they convert between Shift-JIS and EUC-JP.

// text (up to its first NUL byte) converted from the encoding from to the
// encoding to by the converters of translateStream; pairs that have no
// converter copy the bytes. Throws what the converter throws (the UTF-16
// target: C_ConfigurationException "Character out of range.  Missing -en?").
std::string translateString(const std::string& text, EncodingCode from, EncodingCode to);

// text converted from code into the internal encoding: text itself for the
// codes 2 and 4, else translateString(text, code, 4).
std::string toInternalEncoding(const std::string& text, EncodingCode code);
// The same with the code of the current encoding (currentEncoding()).
std::string toInternalEncoding(const std::string& text);

// text converted from the internal encoding into code: text itself for the
// codes 2 and 4, else translateString(text, 4, code).
std::string fromInternalEncoding(const std::string& text, EncodingCode code);
// The same with the code of the current encoding (currentEncoding()).
std::string fromInternalEncoding(const std::string& text);
