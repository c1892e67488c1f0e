/*
 * Keeps the process-wide set of source callbacks and, for each source, builds a reference-counted
 * handle, logs it and hands it to the callbacks. Every handle given to callbacks is stored in a
 * static vector, so it lives until the process exits. The two accessors read the handle's file
 * proxy.
 */
#include "anlsrslt/SourceFileReader.h"

#include <vector>

#include "anlsrslt/CrossModuleAnalysisFile.h"
#include "anlsrslt/FilenameProxy.h"
#include "anlsrslt/P_FunctionSet.h"
#include "anlsrslt/P_Source.h"
#include "anlsrslt/ProgressLog.h"
#include "util/U_Assert.h"

namespace {

const char* const kUnit = "SourceFileReader";

P_FunctionSet<P_SourceCallback>& sourceCallbacks() {
    static P_FunctionSet<P_SourceCallback> callbacks;
    return callbacks;
}

// Every handle given to the callbacks, so that it outlives the call.
std::vector<U_RefPtr<P_Source>>& keptSources() {
    static std::vector<U_RefPtr<P_Source>> sources;
    return sources;
}

}  // namespace

void registerSourceCallback(P_SourceCallback callback) {
    if (callback == nullptr) {
        return;
    }
    sourceCallbacks().add(callback);
}

int readSource(unsigned index, unsigned total, const U_Filename& file) {
    // The handle is built even when no callback exists, because the log line takes its name from
    // it.
    U_RefPtr<P_Source> source(new P_Source(index, total, FilenameProxy::get(file)));
    if (isLogOn()) {
        logSourceLine(index, total, P_getSourceName(source.pointer()));
    }
    const P_FunctionSet<P_SourceCallback>& callbacks = sourceCallbacks();
    // Without callbacks the handle is not kept and is released when source goes out of scope; 2
    // tells the caller that nothing ran.
    if (callbacks.empty()) {
        return 2;
    }
    // The handle is kept before the calls, so a callback that throws still leaves it valid.
    keptSources().push_back(source);
    callbacks.forEach(source.pointer());
    return 0;
}

const char* P_getSourceName(P_Source* src) {
    U_CHECK(kUnit, 99, 0 != src && "Dont dereference 0.");
    return src->file()->getNameId();
}

bool P_isCrossModuleAnalysisSource(P_Source* src) {
    U_CHECK(kUnit, 108, 0 != src && "Dont dereference 0.");
    const U_Filename& recorded = crossModuleAnalysisFile();
    if (!recorded.fullPathHandle().isSet()) {
        return false;
    }
    // Compares the file's filename with the recorded one.
    return src->file()->getFilename() == recorded;
}
