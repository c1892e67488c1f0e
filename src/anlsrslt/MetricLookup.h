#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Lookups of the metric store by entity name and metric code (unit
// "MetricRecord"). The value texts are interned texts, as read (quotes kept).
//
// A lookup of a name or code never read is no error: it yields null, 0 or
// 0.0. Under the debug word "show-metric-errors" (asked once, on the first
// lookup that misses, and kept for the run) a miss is reported on standard
// output: "Missing Metrics for : " and the key text when the entity has no
// metrics at all, otherwise the key text, " does not have the metric  : "
// and the code.

// Public lookups of the post-analysis interface: name is the qualified name
// as the client writes it; it is encoded (encodeQualifiedName) and interned
// to make the key. name and code must not be null.
const char* getMetricString(const char* name, const char* code);
bool P_hasMetric(const char* name, const char* code);
// The value read by metricValueToInt; 0 when missing.
std::int32_t getMetricInt(const char* name, const char* code);
// The value read by metricValueToDouble; 0.0 when missing.
double getMetricDouble(const char* name, const char* code);

// The lookup for holders of names that are already encoded (the define
// names of the model, P_getDefineName): encodedName is the key text itself
// and is not encoded again. Encoding is not idempotent (a nested bracket
// that encoding left alone becomes a marker at the second pass; a quoted
// "@...@" component loses its closing '@'), so such names must not pass
// through getMetricString. Same reports as the public lookups.
const char* getMetricStringByEncodedName(const char* encodedName, const char* code);

// The same for an encoded name that is a text of the string pool itself
// (internName returned it, as P_getDefineName does): looked up by address,
// without interning it again.
const char* getMetricStringByInternedName(const char* internedName, const char* code);

// The text read as one number through a classic-locale string stream
// (leading blanks skipped, reading stops at the first character that cannot
// continue the number); 0 or 0.0 when no number can be read. A whole number
// beyond the signed 32-bit range reads as 0.
std::int32_t metricValueToInt(std::string_view text);
double metricValueToDouble(std::string_view text);

// A text that begins with a double quote loses that quote and everything
// from its last double quote on; a text with a single double quote only at
// its start loses just that quote; any other text is returned unchanged.
std::string stripQuotes(std::string_view text);
