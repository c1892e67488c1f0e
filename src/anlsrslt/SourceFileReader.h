#pragma once

class P_Source;
class U_Filename;

// The source step of the read driver: before a source's record file is read,
// readSource makes the source's handle, writes its progress line to the log
// (ProgressLog.h) and hands the handle to every registered source callback.

// A source callback: receives the handle of each source before its record
// file is read. The handle stays valid until the process ends.
using P_SourceCallback = void (*)(P_Source* source);

// Adds callback to the process-wide set of source callbacks (created on first
// use, destroyed at exit). A callback is held once: registering it again has
// no effect, and so has a null callback. Callbacks run in the order of their
// first registration. Registrations are permanent.
void registerSourceCallback(P_SourceCallback callback);

// Makes the handle of the source file at 1-based position index of total
// sources (its file through FilenameProxy::get), writes "File: <index>/<total>
// Name: <canonical path>" to the progress log when that is on, then calls
// every source callback with the handle. Returns 0 when callbacks were called
// (the handle is then kept until the process ends), 2 when none is registered
// (the handle dies with the call). Exceptions from a callback pass through;
// the handle has been kept already.
int readSource(unsigned index, unsigned total, const U_Filename& file);

// The interned canonical path text of the source's file (its proxy's name
// text): the same pointer for every handle of one file. A null source ends
// the process through an assertion ("0 != src && \"Dont dereference 0.\"").
const char* P_getSourceName(P_Source* source);

// Whether the source's file is the cross-module analysis file that the read
// driver recorded (CrossModuleAnalysisFile.h), by canonical path; false while
// none is recorded. A null source ends the process through an assertion as
// for P_getSourceName.
bool P_isCrossModuleAnalysisSource(P_Source* source);
