/*
 * Metric lookups by name: getMetricString turns the client's name into a store key through
 * internEncodedName, and lookUp finds the entity's Metrics in MetricStore and then the value of
 * the code. P_hasMetric, getMetricInt and getMetricDouble all build on getMetricString. The other
 * two lookups take keys that are already encoded, or already interned, and skip that step.
 */
#include "anlsrslt/MetricLookup.h"

#include <iostream>
#include <locale>
#include <sstream>
#include <string>

#include "anlsrslt/MetricStore.h"
#include "anlsrslt/RecordNumberField.h"
#include "app/C_CurrentArgs.h"
#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"

namespace {

// The debug word "show-metric-errors", asked once, when the first report is
// due, and kept for the run.
bool showMetricErrors() {
    // The static is set by the first call, and calls happen only on a miss, so the debug word is
    // asked at the first miss and kept.
    static const bool shown = isDebugFlag("show-metric-errors");
    return shown;
}

// The value of code for the entity key, or null, with the reports of a miss.
const char* lookUp(const char* key, const char* code) {
    // A null code is looked up as the empty code, so the report below never streams a null
    // pointer.
    if (code == nullptr) {
        code = "";
    }
    const MetricStore::Metrics* metrics = MetricStore::instance().find(key);
    if (metrics == nullptr) {
        if (showMetricErrors()) {
            std::cout << "Missing Metrics for : " << key << '\n';
        }
        return nullptr;
    }
    const char* value = metrics->find(code);
    if (value == nullptr && showMetricErrors()) {
        std::cout << key << " does not have the metric  : " << code << '\n';
    }
    return value;
}

}  // namespace

const char* getMetricString(const char* name, const char* code) {
    return lookUp(internEncodedName(name == nullptr ? "" : name), code);
}

bool P_hasMetric(const char* name, const char* code) {
    return getMetricString(name, code) != nullptr;
}

std::int32_t getMetricInt(const char* name, const char* code) {
    const char* value = getMetricString(name, code);
    // A missing value and a stored "0" both give 0; only P_hasMetric tells them apart.
    return value == nullptr ? 0 : metricValueToInt(value);
}

double getMetricDouble(const char* name, const char* code) {
    const char* value = getMetricString(name, code);
    return value == nullptr ? 0.0 : metricValueToDouble(value);
}

const char* getMetricStringByEncodedName(const char* encodedName, const char* code) {
    // Interning a name that is interned already gives it back unchanged.
    return lookUp(internName(encodedName), code);
}

// Keys compare as pointers, so a text that does not come from the pool finds no entity, even when
// it has the same characters.
const char* getMetricStringByInternedName(const char* internedName, const char* code) {
    return lookUp(internedName, code);
}

std::int32_t metricValueToInt(std::string_view text) {
    return static_cast<std::int32_t>(readSignedNumberField(text).value);
}

double metricValueToDouble(std::string_view text) {
    // The classic locale fixes '.' as the decimal point, whatever the global locale is. "3.5kg"
    // reads 3.5, and "abc" fails and gives 0.0.
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    double value = 0.0;
    if (!(stream >> value)) {
        return 0.0;
    }
    return value;
}

std::string stripQuotes(std::string_view text) {
    if (text.empty() || text.front() != '"') {
        return std::string(text);
    }
    // For "\"ab\"c" the last quote is at 3, giving "ab". "\"ab" has its only quote at 0 and gives
    // "ab". "\"\"" gives the empty text.
    const std::size_t last = text.rfind('"');
    if (last == 0) {
        return std::string(text.substr(1));
    }
    return std::string(text.substr(1, last - 1));
}
