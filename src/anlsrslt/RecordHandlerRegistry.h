#pragma once

#include <string>
#include <string_view>

#include "anlsrslt/P_FunctionSet.h"

// The record-handler registry: which record readers take the lines of which
// tag. The library reads no record line itself; every record reader
// registers a handler for its tag here (through its enable or registration
// functions), and the record-file reader (RecordFileReader.h) hands each
// record line to the handlers of its tag. A tag that nobody registered is
// skipped.
//
// The registry is process-wide: a map from tag (compared byte-wise, letter
// case significant) to the set of its handlers, created on first use and
// destroyed at process exit, with a hash index of its tags through which
// every record line finds its set. Registrations are permanent. Single-threaded;
// nothing is locked.

// A record handler: receives the whole record line, the tag in angle
// brackets included, without its line end.
using RecordHandler = void (*)(const std::string& line);

// Priorities of the handlers of one tag (lower runs first; equal priorities
// in the order of first registration). They stand in for the code-address
// order that decides which of two readers of one tag runs first: where the
// metric reader and the control-graph reader both take "S" records, the
// metric reader runs first.
inline constexpr int kRecordHandlerClientPriority = P_FunctionSet<RecordHandler>::kClientPriority;
inline constexpr int kMetricRecordHandlerPriority = kRecordHandlerClientPriority;
inline constexpr int kControlGraphRecordHandlerPriority = kRecordHandlerClientPriority + 10;

// Adds handler to the set of tag (a NUL-terminated text; the set is created
// on first use). A handler already in the set of that tag is not added again,
// whatever its priority. A null tag or handler is ignored. Allowed while a
// record file is being read: the tag's set is looked up anew for every
// record, and a handler added while the handlers of a record are being called
// takes part from the next record on. Throws std::bad_alloc.
void registerRecordHandler(const char* tag, RecordHandler handler,
                           int priority = kRecordHandlerClientPriority);

// Calls every handler registered for tag (exact, case-sensitive comparison),
// in the set's order, each with line. Returns false, calling nothing, when
// no handler is registered for tag. Exceptions thrown by a handler pass
// through (the remaining handlers of the record are not called). Looking the
// tag up allocates nothing.
bool dispatchRecord(std::string_view tag, const std::string& line);

// Whether a handler is registered for tag.
bool hasRecordHandlers(std::string_view tag);
