#include "anlsrslt/MetricRecord.h"

#include <cstddef>

#include "anlsrslt/EncodedNameCache.h"
#include "anlsrslt/MetricStore.h"
#include "anlsrslt/P_FunctionSet.h"
#include "anlsrslt/PostAnalysisFunctions.h"
#include "anlsrslt/RecordFieldReaders.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/RecordLineCursor.h"
#include "util/U_Characters.h"
#include "util/U_InternName.h"

namespace {

// The reader's state for the whole run: the file marker in force and the
// entity being read. Both persist across record files.
struct MetricReaderState {
    std::string lastFIL;
    // lastFIL interned, once an entity has stored it; null before.
    const char* lastFILInterned = nullptr;
    const char* currentEntity = nullptr;
};

MetricReaderState& readerState() {
    static MetricReaderState state;
    return state;
}

P_FunctionSet<P_MetricCallback>& metricCallbacks() {
    static P_FunctionSet<P_MetricCallback> callbacks;
    return callbacks;
}

// The key of the entity that a "STNAM" value names: the file itself when the
// value is the file marker's text, otherwise the symbol of that qualified
// name.
const char* entityKeyOf(std::string_view value, const std::string& fileMarker) {
    if (value == fileMarker) {
        RecordLineCursor field(value);
        U_RefPtr<FilenameProxy> file;
        readFileField(field, file);
        return file->getNameId();
    }
    return EncodedNameCache::instance().encodedName(value);
}

}  // namespace

void readMetricRecord(const std::string& line) {
    // The tag "<S>" is the first three bytes; the code follows after white
    // space, the value after the blanks (spaces only) that follow the code,
    // up to the end of the line.
    std::string_view rest = line.size() > 3 ? std::string_view(line).substr(3) : std::string_view();
    std::size_t position = 0;
    while (position < rest.size() && U_isSpaceByte(rest[position])) {
        ++position;
    }
    const std::size_t codeBegin = position;
    while (position < rest.size() && !U_isSpaceByte(rest[position])) {
        ++position;
    }
    const std::string_view code = rest.substr(codeBegin, position - codeBegin);
    while (position < rest.size() && rest[position] == ' ') {
        ++position;
    }
    const std::string_view value = rest.substr(position);

    MetricReaderState& state = readerState();
    if (code == "STFIL") {
        state.lastFIL.assign(value);
        state.lastFILInterned = nullptr;
        return;
    }
    if (code == "STNAM") {
        // An entity needs a file marker in force; a "STNAM" without one
        // names nothing, and the current entity stays. An empty name still
        // begins an entity (the empty name's), so that the metrics after it
        // do not overwrite those of the entity before; nothing is stored
        // under "STNAM" for it.
        if (state.lastFIL.empty()) {
            return;
        }
        const char* entity = entityKeyOf(value, state.lastFIL);
        // Interned when the first entity of the file marker stores it, as
        // every entity stores it.
        if (state.lastFILInterned == nullptr) {
            state.lastFILInterned = internName(state.lastFIL);
        }
        MetricStore::instance().storeInterned(entity, "STFIL", state.lastFILInterned);
        if (state.currentEntity != nullptr) {
            flushMetricCallbacks();
        }
        state.currentEntity = entity;
    }
    if (!code.empty() && !value.empty()) {
        storeMetricValue(state.currentEntity, code, value);
    }
}

void P_enableMetric(const char* /*code*/) {
    registerRecordHandler("S", readMetricRecord, kMetricRecordHandlerPriority);
}

void P_registerMetricCallback(P_MetricCallback callback) {
    if (callback == nullptr) {
        return;
    }
    registerRecordHandler("S", readMetricRecord, kMetricRecordHandlerPriority);
    addMetricCallback(callback);
    P_registerPostAnalysisFunction(flushMetricCallbacks, kMetricEndFunctionPriority);
}

void addMetricCallback(P_MetricCallback callback) {
    if (callback == nullptr) {
        return;
    }
    metricCallbacks().add(callback);
}

void flushMetricCallbacks() {
    metricCallbacks().forEach(readerState().currentEntity);
}

void storeMetricValue(const char* entity, std::string_view code, std::string_view value) {
    MetricStore::instance().store(entity, code, value);
}

const std::string& getLastFIL() {
    return readerState().lastFIL;
}

const char* currentMetricEntity() {
    return readerState().currentEntity;
}
