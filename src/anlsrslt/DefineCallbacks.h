#pragma once

#include "util/U_Ref.h"

class P_Define;
class P_Symbol;

// The define callbacks and hooks through which clients of the library learn
// about definitions. They are registered before the input files are read
// (from the client's registration callback) and never removed:
// - three sets of define callbacks, told while the DEFINE records are read,
//   once per define that the symbol table placed, chosen by the symbol
//   table's result code: NewSymbolCallbacks (code 0, a new symbol),
//   DeclarationCallbacks (code 2, a declaration joined an existing symbol),
//   DefinitionCallbacks (code 4, a definition was attached);
// - DefineCompleteHooks, run once after all input files (each time the
//   end-of-analysis functions run);
// - SkippedDefineHooks, told of every define that linking left out and of
//   every "DX" define.
// Every registration function also registers the DEFINE reader
// (readDefineRecord) for the tag "DEFINE" with the record-handler registry,
// so a client enables DEFINE records by registering what it wants to hear.
//
// Orders: a set of define callbacks holds each function once and calls its
// members in the order in which they were first registered (not by code
// address, so that the order is the same in every run). DefineCompleteHooks
// holds each hook once, in registration order; SkippedDefineHooks takes
// every registration, in registration order, so a hook registered twice runs
// twice. A callback or hook registered while its set is being called is not
// called in that round; it takes part from the next event on.
//
// All tables are process-wide, created on first use and destroyed at process
// exit. Single-threaded; nothing is locked.

// A define callback: the symbol the define was placed in and the define.
using P_DefineCallback = void (*)(P_Symbol* symbol, P_Define* define);
// A define-complete hook: runs after all input files.
using P_DefineCompleteHook = void (*)();
// A skipped-define hook: the define that was read.
using P_SkippedDefineHook = void (*)(P_Define* define);

// Registration, library side. Each adds the function to its table as
// described above and registers readDefineRecord for "DEFINE" (the registry
// keeps it once). A null function changes nothing: nothing is added and the
// reader is not registered.
void registerNewSymbolCallback(P_DefineCallback callback);
void registerDeclarationCallback(P_DefineCallback callback);
void registerDefinitionCallback(P_DefineCallback callback);
// Also registers runDefineCompleteHooks as an end-of-analysis function.
void registerDefineCompleteHook(P_DefineCompleteHook hook);
void registerSkippedDefineHook(P_SkippedDefineHook hook);

// The same registrations as entries of the post-analysis interface; each
// behaves exactly like its twin above.
void P_registerNewSymbolCallback(P_DefineCallback callback);
void P_registerDeclarationCallback(P_DefineCallback callback);
void P_registerDefinitionCallback(P_DefineCallback callback);
void P_registerDefineCompleteHook(P_DefineCompleteHook hook);
void P_registerSkippedDefineHook(P_SkippedDefineHook hook);

// True when a define callback of any of the three sets or a define-complete
// hook is registered: only then does the DEFINE reader keep the defines it
// reads. Skipped-define hooks do not count.
bool hasDefineListeners();

// Tells the set that the symbol table's result code selects: 0
// NewSymbolCallbacks, 2 DeclarationCallbacks, 4 DefinitionCallbacks; any
// other code calls nothing. For a selected set (even an empty one) the
// symbol must be set (checked, unit "DefineRecord": "New symbol could not be
// added."). Each callback gets the symbol's and the define's raw handles;
// the define handle stays valid until exit (P_Define::markHandedOut).
// Exceptions thrown by a callback pass through.
void fireDefineCallbacks(const U_RefPtr<P_Symbol>& symbol, const U_RefPtr<P_Define>& define,
                         int code);

// Calls every skipped-define hook, in registration order, with the define.
void runSkippedDefineHooks(const U_RefPtr<P_Define>& define);

// Calls every define-complete hook, in registration order. An
// end-of-analysis function: registered by registerDefineCompleteHook.
void runDefineCompleteHooks();
