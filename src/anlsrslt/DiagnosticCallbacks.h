#pragma once

#include <cstdint>
#include <map>

#include "anlsrslt/P_FunctionSet.h"

struct P_Diagnostic;
struct P_SuppressionRecord;

// The callbacks through which clients hear of the diagnostics and
// suppression records of the error files. Registered before the sources are
// read (a registration counts for the error files read after it) and never
// removed; each set holds a function once and calls its members in the order
// in which they were first registered. While any of them but the
// argumentless callbacks is registered, the error-file step reads every
// source's error file.
//
// The tables are process-wide, created on first use and destroyed at process
// exit. Single-threaded.

// A diagnostic that no suppression record covers; duplicate tells that an
// equal diagnostic was posted before (the handle is then that one's).
using P_UnsuppressedDiagnosticCallback = void (*)(P_Diagnostic* diagnostic, bool duplicate);
// Any posted diagnostic, with whether a suppression record of its error
// file covers it.
using P_DiagnosticCallback = void (*)(P_Diagnostic* diagnostic, bool duplicate, bool suppressed);
// A suppression record that covers a posted diagnostic.
using P_SuppressionHitCallback = void (*)(P_SuppressionRecord* record, P_Diagnostic* diagnostic);
// A suppression record of an error file.
using P_SuppressionRecordCallback = void (*)(P_SuppressionRecord* record);
// A callback without arguments; the error-file step never calls these (it
// does not even ask whether there are any): only fireArgumentlessCallbacks
// does.
using P_ArgumentlessCallback = void (*)();

using UnsuppressedDiagnosticCallbacks = P_FunctionSet<P_UnsuppressedDiagnosticCallback>;
using DiagnosticCallbacks = P_FunctionSet<P_DiagnosticCallback>;
using SuppressionHitCallbacks = P_FunctionSet<P_SuppressionHitCallback>;
using SuppressionRecordCallbacks = P_FunctionSet<P_SuppressionRecordCallback>;
using ArgumentlessCallbacks = P_FunctionSet<P_ArgumentlessCallback>;
// The callbacks of each message number; a number has an entry once a
// callback was registered for it.
using MessageCallbacks = std::map<std::uint32_t, P_FunctionSet<P_DiagnosticCallback>>;

UnsuppressedDiagnosticCallbacks& unsuppressedDiagnosticCallbacks();
DiagnosticCallbacks& diagnosticCallbacks();
SuppressionHitCallbacks& suppressionHitCallbacks();
SuppressionRecordCallbacks& suppressionRecordCallbacks();
MessageCallbacks& messageCallbacks();
ArgumentlessCallbacks& argumentlessCallbacks();

// Registration entries of the post-analysis interface; each adds function to
// its set (once). A null function changes nothing.
void P_registerDiagnosticCallback1(P_UnsuppressedDiagnosticCallback function);
void P_registerDiagnosticCallback2(P_DiagnosticCallback function);
void P_registerDiagnosticCallback3(P_SuppressionHitCallback function);
void P_registerSuppressionRecordCallback(P_SuppressionRecordCallback function);
// Adds function to the callbacks of message, making its entry when needed; a
// null function makes no entry.
void P_registerMessageCallback(std::uint32_t message, P_DiagnosticCallback function);

// The library's twins of the entries above; each behaves exactly like its
// P_ entry.
void registerDiagnosticCallback1(P_UnsuppressedDiagnosticCallback function);
void registerDiagnosticCallback2(P_DiagnosticCallback function);
void registerDiagnosticCallback3(P_SuppressionHitCallback function);
void registerSuppressionRecordCallback(P_SuppressionRecordCallback function);
void registerMessageCallback(std::uint32_t message, P_DiagnosticCallback function);

// Adds function to the argumentless callbacks (once); a null function
// changes nothing. Registering one does not make the error files read.
void registerArgumentlessCallback(P_ArgumentlessCallback function);
// Calls every argumentless callback, in the set's order. Exceptions of a
// callback pass through; the callbacks after it are not called.
void fireArgumentlessCallbacks();
