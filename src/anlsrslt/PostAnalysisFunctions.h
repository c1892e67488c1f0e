#pragma once

#include "anlsrslt/P_FunctionSet.h"

class SymbolTable;

// The post-analysis functions: functions that clients register to run once
// after the last input file has been read (trelimp's Trellan writer is one),
// each time the end-of-analysis step runs (fireEndCallbacks).
//
// The set is process-wide (created on first use, destroyed at exit) and
// holds each function once. Functions run by ascending priority, functions of
// equal priority in the order of their first registration; the priorities
// below give the order the library fixes for its own functions: client
// functions (the Trellan writer among them) first, then the runner of the
// define-complete hooks, then the metric package's end function. So
// nothing that a define-complete hook computes reaches the Trellan data.
// Registrations are permanent. Single-threaded; nothing is locked.

// A post-analysis function: no arguments, no result.
using PostAnalysisFunction = void (*)();

inline constexpr int kPostAnalysisClientPriority =
    P_FunctionSet<PostAnalysisFunction>::kClientPriority;
// runDefineCompleteHooks (DefineCallbacks.h).
inline constexpr int kDefineCompleteHooksPriority = kPostAnalysisClientPriority + 10;
// The end function that the metric package registers through its second
// enable entry.
inline constexpr int kMetricEndFunctionPriority = kPostAnalysisClientPriority + 20;

// Post-analysis interface: adds function to the post-analysis functions
// (once; a function already there keeps its place). A null function is
// ignored. A function added while the functions run takes part from the next
// fireEndCallbacks on. Throws std::bad_alloc.
void P_registerPostAnalysisFunction(PostAnalysisFunction function,
                                    int priority = kPostAnalysisClientPriority);
// The library's entry for the same; behaves identically.
void registerEndCallback(PostAnalysisFunction function, int priority = kPostAnalysisClientPriority);

// The end-of-analysis step: makes symbols the symbol-table context
// (SymbolTableContext.h), then calls every post-analysis function once, in
// the set's order. May be called more than once (each read run calls it once)
// and runs the whole set each time. Exceptions thrown by a function pass
// through; the functions after it are not called.
void fireEndCallbacks(SymbolTable* symbols);
