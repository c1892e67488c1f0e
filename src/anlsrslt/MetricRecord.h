#pragma once

#include <string>
#include <string_view>

// The reader of metric records (unit "MetricRecord"): lines "<S>" + code,
// blanks, value; the value is the rest of the line, unchanged. Two codes are
// markers: "STFIL" names the file whose entities follow, "STNAM" starts the
// next entity, which is that file itself when its value equals the file
// marker's text and otherwise the symbol of that qualified name. Every other
// line stores its value under its code for the current entity (MetricStore).
// The metric lookups are in MetricLookup.h.
//
// A "STNAM" while no file marker is in force (none read yet in the run, or
// the last one empty) names nothing: it is skipped and the current entity
// stays. A "STNAM" with an empty value begins the entity of the empty name,
// and the lines after it store their metrics there. Lines with an empty code
// or an empty value store nothing (an empty "STNAM" value included).
//
// The file marker in force, the current entity and the callback set persist
// across record files for the whole run (function-local statics, destroyed at
// process exit). Single-threaded.

// A metric callback: receives the key of an entity whose metrics are
// complete (the current entity when the next "STNAM" begins, and at the end
// of the run).
using P_MetricCallback = void (*)(const char* entity);

// The handler of the record tag "S": reads one whole record line. Throws
// std::bad_alloc and what the metric callbacks throw.
void readMetricRecord(const std::string& line);

// Post-analysis interface: registers readMetricRecord for the tag "S". The
// code is not used: once the reader is registered every "S" line is read.
void P_enableMetric(const char* code);

// Post-analysis interface: registers readMetricRecord for "S", adds callback
// to the metric callbacks and registers flushMetricCallbacks as a
// post-analysis function, so that the last entity of the run reaches the
// callbacks after the last record file. A null callback changes nothing.
void P_registerMetricCallback(P_MetricCallback callback);

// Adds callback to the metric callbacks (once); they run in the order of
// their registration. A null callback is not added.
void addMetricCallback(P_MetricCallback callback);

// Calls every metric callback with the current entity.
void flushMetricCallbacks();

// Stores the interned value under code for entity (MetricStore::store).
void storeMetricValue(const char* entity, std::string_view code, std::string_view value);

// The text of the last "STFIL" line read in the run; empty until the first.
const std::string& getLastFIL();

// The key of the entity that the last "STNAM" began; null until then.
const char* currentMetricEntity();
