#pragma once

#include "util/U_Ref.h"

class C_CmdArgs;

// What trelimp reads, without its writer: for a client that reads the model
// as trelimp does and then walks it on its own (the fuzz targets). In this
// order it registers: the metric codes with the "S" reader and the symbol
// callbacks of the metric owners (registerMetrics); the source hook with the
// include store (registerSourceHooks); the relation kinds C, X, B, V, R and
// P; the include relations; the "EXTV" reader; the scope-enclosing symbols
// with the "DEFINE" reader. Every registration adds to a set, so a second
// call changes nothing that the first did not (apart from registerMetrics,
// which registers its callback pairs again). Throws std::bad_alloc.
void registerTrelimpReaders();

// The configure callback of trelimp's read driver (P_ConfigureCallback): it
// chooses what the analysis-result library reads and installs the Trellan
// writer. Called once per run, after the input files are collected and before
// the first source is read. It reads neither argument; its result (0) is not
// used.
//
// It registers what registerTrelimpReaders does, then writeTrellanData as
// post-analysis function; a second call changes no more than a second
// registerTrelimpReaders does. Whatever the order of registration, the writer
// runs before the define-complete hooks. Throws std::bad_alloc.
int registerCallbacks(U_RefPtr<C_CmdArgs>& args, int& mode);
