#include "anlsrslt/SymbolKindCallbacks.h"

#include <cstddef>
#include <vector>

#include "anlsrslt/DefineCallbacks.h"
#include "anlsrslt/P_DefineQueries.h"
#include "anlsrslt/P_Symbol.h"
#include "anlsrslt/SymbolTable.h"

namespace {

struct Registration {
    void* userData;
    P_SymbolKindCallback callback;
};

using RegistrationList = std::vector<Registration>;

RegistrationList& classSymbolCallbacks() {
    static RegistrationList list;
    return list;
}

RegistrationList& functionSymbolCallbacks() {
    static RegistrationList list;
    return list;
}

void registerSymbolKindCallback(RegistrationList& list, void* userData,
                                P_SymbolKindCallback callback) {
    if (callback == nullptr) {
        return;
    }
    list.push_back(Registration{userData, callback});
    registerDefineCompleteHook(runSymbolKindCallbacks);
}

// Calls the first count registrations of list. The list is indexed afresh
// for every call: a callback that registers another one may make it grow
// (and move), but the registrations walked stay those of the visit's start.
void callRegistrations(const RegistrationList& list, std::size_t count, P_Define* define) {
    for (std::size_t i = 0; i < count; ++i) {
        const Registration registration = list[i];
        registration.callback(define, registration.userData);
    }
}

}  // namespace

void P_registerClassSymbolCallback(void* userData, P_SymbolKindCallback callback) {
    registerSymbolKindCallback(classSymbolCallbacks(), userData, callback);
}

void P_registerFunctionSymbolCallback(void* userData, P_SymbolKindCallback callback) {
    registerSymbolKindCallback(functionSymbolCallbacks(), userData, callback);
}

void runSymbolKindCallbacks() {
    const RegistrationList& classCallbacks = classSymbolCallbacks();
    const RegistrationList& functionCallbacks = functionSymbolCallbacks();
    // The visit covers what there was when it began: later registrations and
    // symbols wait for the next visit.
    const std::size_t classCount = classCallbacks.size();
    const std::size_t functionCount = functionCallbacks.size();
    if (classCount == 0 && functionCount == 0) {
        return;
    }
    const std::vector<U_RefPtr<P_Symbol>>& symbols = SymbolTable::instance().symbols();
    const std::size_t symbolCount = symbols.size();
    for (std::size_t i = 0; i < symbolCount; ++i) {
        P_Define* define = symbols[i]->definitionOrLastDefine();
        if (define == nullptr) {
            continue;
        }
        if (P_isClassOrStruct(define)) {
            callRegistrations(classCallbacks, classCount, define);
        } else if (P_isFunction(define)) {
            callRegistrations(functionCallbacks, functionCount, define);
        }
    }
}
