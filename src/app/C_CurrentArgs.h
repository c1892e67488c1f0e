#pragma once

#include "util/U_Ref.h"

class C_CmdArgs;
class C_Options;
class QL_Encoding;

// The process-wide command-line state that every subsystem reads: the current
// arguments (a deep copy of the application's C_CmdArgs), the current product
// index of the settings listing and the current encoding. Plain values, not
// locked: one thread only.

// The current arguments; unset until setCurrentArgs installs them.
U_RefPtr<C_CmdArgs> currentArgs();

// Installs a deep copy of args as the current arguments (the previous ones
// are released) and makes args' product index the current product index.
void setCurrentArgs(const C_CmdArgs& args);

// Returns the current state to its start: no current arguments, product
// index -1, encoding 1 (none) and the debug-word check of currentEncoding on.
// The one place where the state is reset, for tests that share a process.
void resetCurrentState();

// The options of the current arguments. Reading options through the current
// arguments before they are installed is a fault of the caller: it ends the
// process through an assertion that says so.
C_Options& currentOptions();

// The product row that the settings listing uses; -1 at process start. While
// a C_CmdArgs parses, it is that object's row.
int currentProductIndex();
void setCurrentProductIndex(int index);

// Sets the current product index to the row that name names (product lookup
// rules: at most 9 characters, '+' read as 'P', A-Z case ignored). Returns
// whether name names a product; -1 is stored when it does not.
bool setCurrentProduct(const char* name);

// The current encoding: code 1 (no valid encoding) until the first
// command-line state of a known product sets it from the language setting.
// While the current arguments carry the debug word "always-first", it is
// recomputed from the language setting on every call; once a call has found
// that word absent, it is never looked for again. Before any current
// arguments are installed, the stored encoding is returned as it is.
QL_Encoding& currentEncoding();

// Replaces the stored current encoding without looking at the debug words.
// Used when a command-line state is built.
void setCurrentEncoding(const QL_Encoding& encoding);

// Whether the debug option holds word exactly (same length, same bytes,
// letter case significant; a null word is never found). The first form asks
// the current arguments and answers false while none are installed; the
// second answers false for an unset pointer or arguments without options.
bool isDebugFlag(const char* word);
bool isDebugFlag(const U_RefPtr<C_CmdArgs>& args, const char* word);
bool isDebugFlag(const C_Options& options, const char* word);
