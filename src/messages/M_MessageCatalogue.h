#pragma once

#include <cstdint>
#include <optional>

#include "messages/M_MessageDef.h"
#include "messages/M_MessageTable.h"
#include "util/U_CountedPtr.h"
#include "util/U_String.h"

// The current message catalogue: one process-wide table built from the
// product's system message file and, when the option usrfile names one, the
// user message file, whose definitions replace the system file's. Both read
// into the same process-wide level tables (M_LevelTable.h). The current
// arguments must be installed before the first request. Not locked: one
// thread only.

// messageTableFor(the option standard).
U_CountedPtr<M_MessageTable> messageTable();

// The current table when it was built with this standard flag; otherwise a
// new one (createMessageTable) that becomes the current one, releasing the
// previous one. Throws what createMessageTable throws (the current table
// then stays as it was).
U_CountedPtr<M_MessageTable> messageTableFor(bool standard);

// A new table: the system message file (currentSystemMessageFile), then,
// when the option usrfile is not empty, the user message file
// (currentUserMessageFile) when it exists, else "Warning - Can't open user
// defined message file <path>" on standard error. Throws the BIN error of
// the product environment and the exceptions of the translated open
// (readMessageFile).
U_CountedPtr<M_MessageTable> createMessageTable(bool standard);

// The definition of number in messageTable(); the default definition ("Unknown
// error", no second text, level "fatal") when it has none. The reference
// stays valid until the current table is replaced (a request with the other
// standard flag, or a reload); the default definition lives until the
// process ends.
const M_MessageDef& messageDefinition(std::int32_t number);

// Empties M_LevelTable (the level names stay) and builds a new current table
// for standard; with a user file part and a directory the user file is
// looked up there (currentUserMessageFileIn) in place of the option's.
void reloadMessageTable(bool standard);
void reloadMessageTable(bool standard, const U_String& userFilePart, const U_String& directory);

// The largest message number defined in messageTable(); 0 when it is empty.
std::int32_t highestMessageNumber();

// Defines level "DebugLevel" (number 99, with its description) and message
// 11111, "Debug - %1s" and a line feed as both texts, at that level.
void addBuiltinMessages(M_MessageTable& table);
