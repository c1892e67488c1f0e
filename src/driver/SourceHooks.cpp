/*
 * Registers a source callback that records each source it sees and adds the true-case path of its
 * file to the shared file set.
 */
#include "driver/SourceHooks.h"

#include "driver/FileSet.h"
#include "driver/ModelAccess.h"
#include "driver/TrueCasePath.h"

void registerSourceHooks() {
    registerSourceCallback(&sourceFileHook);
    P_enableIncludeRelations();
}

void sourceFileHook(P_Source* source) {
    const char* name = P_getSourceName(source);
    sourceRecords().push_back(source);
    fileSet().insert(trueCasePath(name));
}

std::deque<P_Source*>& sourceRecords() {
    static std::deque<P_Source*> sources;
    return sources;
}
