#pragma once

#include "app/U_SharedString.h"

// Small text helpers that live beside the character streams.

// Whether the byte is white space: blank, tab, LF, VT, FF or CR (no locale).
bool isWhiteSpace(int byte);

// The text laid out as HTML lines: every LF becomes "<BR>" and a line end,
// every tab five blanks and a line end; other bytes are kept.
U_SharedString textToHtmlLines(const U_SharedString& text);
