#pragma once

#include <string>

#include "util/U_Filename.h"

class M_Diagnostic;
class M_ParamMsgListType;

// The debug texts of diagnostics and of message-list parameters (see
// M_Diagnostic::toString). Sub-diagnostics nested to any depth are written
// without recursion, so a deep nesting cannot exhaust the stack.

// Appends diagnostic's debug text to text.
void appendDiagnosticText(std::string& text, const M_Diagnostic& diagnostic);

// Appends "MsgList={", the debug texts of the list's diagnostics joined by
// " ; ", and "}" to text.
void appendMessageListText(std::string& text, const M_ParamMsgListType& list);

// How the debug text and a file parameter show a file: filenameText under the
// option expandfilenames of the current arguments (the full path while none
// are installed), in encoding 4.
std::string diagnosticFilenameText(const U_Filename& file);
