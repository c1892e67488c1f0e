#include "anlsrslt/ScopeEnclSymbol.h"

#include <string>
#include <string_view>
#include <unordered_map>

#include "anlsrslt/DefineCallbacks.h"
#include "anlsrslt/P_DefineDerivedNames.h"
#include "anlsrslt/SymbolTable.h"
#include "util/U_Assert.h"
#include "util/U_InternName.h"
#include "util/U_QualifiedNameParts.h"

namespace {

constexpr const char* kUnit = "ScopeEnclSymbol";

// Interned scope text -> enclosing symbol. Keys are compared by address; the
// map is only ever searched, never walked, so its order is not observable.
using ScopeEnclosingSymbolMap = std::unordered_map<const char*, P_Symbol*>;

ScopeEnclosingSymbolMap& scopeEnclosingSymbolMap() {
    static ScopeEnclosingSymbolMap map;
    return map;
}

}  // namespace

void P_enableScopeEnclosingSymbols() {
    P_registerNewSymbolCallback(recordScopeEnclosingSymbol);
}

void recordScopeEnclosingSymbol(P_Symbol* /*symbol*/, P_Define* define) {
    const char* scope = P_getDefineScope(define);
    ScopeEnclosingSymbolMap& map = scopeEnclosingSymbolMap();
    // An entry already made for the scope stays; the walk that made it has
    // interned what a walk for the scope would intern.
    if (map.find(scope) != map.end()) {
        return;
    }
    P_Symbol* enclosing = findEnclosingSymbol(scope, SymbolTable::instance());
    if (enclosing != nullptr) {
        map.emplace(scope, enclosing);
    }
}

P_Symbol* findEnclosingSymbol(const char* scope, const SymbolTable& table) {
    std::string_view current = scope == nullptr ? std::string_view() : std::string_view(scope);
    // Every step takes the text before the last top-level colon, so the
    // scope shrinks strictly and the walk ends.
    while (!current.empty()) {
        std::string_view component = lastComponentWithTemplateArgsView(current);
        if (component.empty()) {
            return nullptr;
        }
        if (component.front() != '@') {
            return SymbolTable::findByName(internName(current), table);
        }
        if (component.starts_with("@UN")) {
            return nullptr;
        }
        current = scopeNameView(current);
    }
    return nullptr;
}

P_Symbol* P_getScopeEnclosingSymbol(const char* scope) {
    if (scope == nullptr) {
        U_assertAbort(kUnit, 94, "0 != scope && \"Scope is unset\"");
    }
    if (*scope == '\0') {
        return nullptr;
    }
    const ScopeEnclosingSymbolMap& map = scopeEnclosingSymbolMap();
    auto entry = map.find(scope);
    return entry == map.end() ? nullptr : entry->second;
}
