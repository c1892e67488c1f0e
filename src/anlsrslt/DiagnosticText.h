#pragma once

#include <cstdint>
#include <string>

#include "messages/FM_Context.h"
#include "messages/M_Diagnostic.h"
#include "util/U_Location.h"

// Renders diagnostic with the output format (escapes expanded, compiled,
// evaluated with counter and the remembered previous location, then laid
// out by layoutMessageText). The tokens of the last format that compiled are
// kept for the next rendering with the same format text. Under the debug
// word "show-format" every rendering writes to standard output the tokens
// (once compiled or reused) and then the text (once laid out), each with a
// line end. Afterwards the remembered location is cleared when the format
// asked to forget it, else becomes the diagnostic's location when it asked
// to remember it. A malformed format, or a value that would add more than
// 1 MiB to the text, gives FM_ParseException's what() text as the result;
// other exceptions pass. The kept tokens and the remembered location are
// process-wide and not locked: one thread only.
std::string formatDiagnostic(const std::string& format, const U_RefPtr<M_Diagnostic>& diagnostic,
                             std::uint32_t counter);

// The location remembered from the last rendering that asked to remember
// one; unset at first and after a rendering that asked to forget it.
const U_Location& previousDiagnosticLocation();

// Makes the remembered location unset, as a rendering that asks to forget it
// does: the next rendering finds no previous location.
void resetPreviousDiagnosticLocation();

// Lays text out by the context's wrap mode and returns it; text is left
// empty. Modes 1 and 2 break lines before a character that would pass the
// wrap width and start each new line with the indent. Mode 2 breaks at the
// last blank of the line's own text (neither in its indent nor in an
// earlier line) when there is one, but looks for none when the line's
// columns beyond the indent, counted back from the character one character
// each, reach before the start of the text (a tab near the start counts
// more columns than characters). A tab moves to the next tab stop (option
// tabstop when above 0, else 1, read at the first tab of the process) and
// never breaks. A character that starts its line right after a break is
// placed whatever its column, so an indent at least as long as the width
// still ends. Mode 3 cuts the text to width characters (all of it for a
// negative width). Other modes, and a width below 1, change nothing.
std::string layoutMessageText(std::string text, const FM_Context& context);
