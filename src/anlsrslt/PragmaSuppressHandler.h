#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "anlsrslt/FilenameProxy.h"
#include "util/U_Location.h"
#include "util/U_Ref.h"

struct P_Diagnostic;

// One suppression directive as the handler receives it: its file, its line
// and its words. Token 0 names the directive; the others are message numbers
// in decimal text and the separators "," and "-".
struct PragmaRecord {
    U_RefPtr<FilenameProxy> file;
    std::uint32_t line = 0;
    std::vector<std::string> m_tokens;
};

// Applies one directive to the process-wide PragmaSuppressTable at the
// directive's position (its file's recorded include chain, column 0):
// suppress true switches messages off from there, false on again. The name
// alone concerns all messages; otherwise the words are read as a list of
// numbers "n" and ranges "n - m" separated by ","; a number followed by
// anything else is dropped together with that word, and a number whose text
// does not start with digits counts as 0. rec.file must be set; a record
// without tokens fails an assertion (every directive has its name).
void handlePragmaSuppress(const PragmaRecord& rec, bool suppress);
// handlePragmaSuppress(rec, true): the directive that switches messages off.
void pragmaMessagesOff(const PragmaRecord& rec);
// handlePragmaSuppress(rec, false): the directive that switches them on.
void pragmaMessagesOn(const PragmaRecord& rec);

// Whether the diagnostic's message is switched off at its location.
// diagnostic must be set (not checked).
bool isDiagnosticPragmaSuppressed(P_Diagnostic* diagnostic);
// The same for message at location (which must be set).
bool isMessagePragmaSuppressed(const U_Location& location, std::uint32_t message);
