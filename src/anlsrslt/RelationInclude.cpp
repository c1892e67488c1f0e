#include "anlsrslt/RelationInclude.h"

#include <string>
#include <string_view>

#include "anlsrslt/IncludeLocationMap.h"
#include "anlsrslt/P_FunctionSet.h"
#include "anlsrslt/RecordFieldReaders.h"
#include "anlsrslt/RecordHandlerRegistry.h"
#include "anlsrslt/RecordLineCursor.h"
#include "anlsrslt/RecordNumberField.h"
#include "anlsrslt/RelationRecord.h"
#include "util/U_Assert.h"

namespace {

const char* const kUnit = "RelationInclude";

// Priorities of the include callbacks: the include-location recorder runs
// before the built-in store, and both before the clients' callbacks.
constexpr int kIncludeLocationRecorderPriority = 0;
constexpr int kIncludeStorePriority = 1;

P_FunctionSet<P_IncludeCallback>& includeCallbacks() {
    static P_FunctionSet<P_IncludeCallback> callbacks;
    return callbacks;
}

int priorityOf(P_IncludeCallback callback) {
    if (callback == recordIncludeLocation) {
        return kIncludeLocationRecorderPriority;
    }
    if (callback == storeIncludeRelation) {
        return kIncludeStorePriority;
    }
    return P_FunctionSet<P_IncludeCallback>::kClientPriority;
}

// Reads one file field into file. Returns false, making no proxy, when the
// field is missing or names the empty text ("").
bool readIncludeFile(RecordLineCursor& cursor, std::string& token, U_RefPtr<FilenameProxy>& file) {
    cursor.readLiteralToken(token);
    if (token.empty() || token == "\"\"") {
        return false;
    }
    fileProxyForText(token, file);
    return true;
}

}  // namespace

void readIncludeRecord(const std::string& line) {
    RecordLineCursor cursor(line);
    std::string_view tag;
    cursor.readWord(tag);

    // Reused for every line: reading a token into it allocates nothing once
    // it has grown.
    static std::string token;
    U_CountedPtr<P_IncludeRelation> relation(new P_IncludeRelation);
    if (!readIncludeFile(cursor, token, relation->includingFile) ||
        !readIncludeFile(cursor, token, relation->includedFile)) {
        return;
    }
    // A cursor that failed on the last file field has nothing left: line 0.
    relation->line = readSignedNumberField(cursor.rest()).value;
    includeCallbacks().forEach(relation);
}

void registerIncludeCallback(P_IncludeCallback callback) {
    if (callback == nullptr) {
        return;
    }
    registerRecordHandler("R", readRelationRecord);
    includeCallbacks().add(callback, priorityOf(callback));
}

void P_enableIncludeRelations() {
    registerIncludeCallback(storeIncludeRelation);
}

void storeIncludeRelation(const U_CountedPtr<P_IncludeRelation>& relation) {
    // The multimap puts a new relation after every relation of its key.
    includeStore().emplace(relation->includingFile, relation);
}

P_IncludeMultimap& includeStore() {
    static P_IncludeMultimap store;
    return store;
}

std::uint32_t P_getIncludeLine(P_IncludeRelation* rel) {
    U_CHECK(kUnit, 132, 0 != rel && "Dont dereference 0.");
    return rel->line;
}

const char* P_getIncludingFile(P_IncludeRelation* rel) {
    U_CHECK(kUnit, 138, 0 != rel && "Dont dereference 0.");
    return rel->includingFile->getNameId();
}

const char* P_getIncludedFile(P_IncludeRelation* rel) {
    U_CHECK(kUnit, 144, 0 != rel && "Dont dereference 0.");
    return rel->includedFile->getNameId();
}
