#include "anlsrslt/P_Symbol.h"

#include <unordered_map>
#include <vector>

#include "anlsrslt/P_DefineCodeChange.h"
#include "anlsrslt/P_DefineQueries.h"
#include "anlsrslt/PointerKeyMap.h"
#include "util/U_Assert.h"

namespace {

constexpr const char* kUnit = "P_Symbol";

// Which symbol sets (defines and redeclarations) hold which define, so that
// a change of a define's codes finds every set to re-sort without walking
// all symbols. Almost every define sits in one set: the first holder lives
// in a flat map, further holders (a define placed into symbols of several
// record files) beside it. A set's entries go when its symbol goes.
struct MembershipIndex {
    PointerKeyMap<P_DefineSet*> firstHolder;
    std::unordered_multimap<const P_Define*, P_DefineSet*> moreHolders;
    ~MembershipIndex();
};

// Set once the index has been destroyed at process exit: symbols destroyed
// after it have nobody left to tell.
bool membershipsGone = false;

MembershipIndex::~MembershipIndex() {
    membershipsGone = true;
}

MembershipIndex& memberships() {
    static MembershipIndex index;
    return index;
}

void addMembership(const P_Define* def, P_DefineSet* set) {
    MembershipIndex& index = memberships();
    if (!index.firstHolder.insert(def, set).second) {
        index.moreHolders.emplace(def, set);
    }
}

void forgetMembership(const P_Define* def, const P_DefineSet* set) {
    MembershipIndex& index = memberships();
    auto [entry, end] = index.moreHolders.equal_range(def);
    P_DefineSet** first = index.firstHolder.find(def);
    if (first != nullptr && *first == set) {
        if (entry == end) {
            index.firstHolder.erase(def);
        } else {
            *first = entry->second;
            index.moreHolders.erase(entry);
        }
        return;
    }
    for (; entry != end; ++entry) {
        if (entry->second == set) {
            index.moreHolders.erase(entry);
            return;
        }
    }
}

void forgetMemberships(const P_DefineSet& set) {
    for (const U_RefPtr<P_Define>& def : set) {
        forgetMembership(def.pointer(), &set);
    }
}

// Takes def out of every symbol set that holds it and out of the index;
// appends those sets to holders.
void withdrawFromSymbolSets(P_Define& def, std::vector<P_DefineSet*>& holders) {
    MembershipIndex& index = memberships();
    if (P_DefineSet** first = index.firstHolder.find(&def)) {
        holders.push_back(*first);
        index.firstHolder.erase(&def);
        auto [entry, end] = index.moreHolders.equal_range(&def);
        for (; entry != end; ++entry) {
            holders.push_back(entry->second);
        }
        index.moreHolders.erase(&def);
    }
    std::size_t kept = 0;
    for (P_DefineSet* set : holders) {
        if (P_eraseDefineByIdentity(*set, def)) {
            holders[kept++] = set;
        }
    }
    holders.resize(kept);
}

void checkDefineToAdd(const U_RefPtr<P_Define>& def) {
    if (!def.isSet()) {
        U_assertAbort(kUnit, 86, "def.isSet () && \"Trying to add unset pointer to symbol.\"");
    }
}

void checkHandle(const P_Symbol* han) {
    if (han == nullptr) {
        U_assertAbort(kUnit, 172, "0 != han && \"Dont dereference 0.\"");
    }
}

void checkHandleAndDefine(const P_Symbol* han, const U_RefPtr<P_Define>& def) {
    if (han == nullptr || !def.isSet()) {
        U_assertAbort(kUnit, 186, "0 != han && def.isSet () && \"Dont dereference 0.\"");
    }
}

}  // namespace

P_Symbol::P_Symbol(const U_RefPtr<P_Define>& def) : m_lastDefine(def) {
    if (!def.isSet()) {
        U_assertThrow(kUnit, 57, "def.isSet () && \"Trying to create symbol from unset pointer.\"");
    }
    if ((def->kind() & P_DefineKind::kDefinition) != 0) {
        m_definition = def;
    }
    insertInto(m_defines, def);
}

P_Symbol::~P_Symbol() {
    if (membershipsGone) {
        return;
    }
    forgetMemberships(m_defines);
    for (const auto& [redeclared, set] : m_redeclList) {
        forgetMemberships(set);
    }
}

bool P_Symbol::insertInto(P_DefineSet& set, const U_RefPtr<P_Define>& def) {
    const bool inserted = set.insert(def).second;
    if (inserted) {
        addMembership(def.pointer(), &set);
    }
    return inserted;
}

void P_Symbol::addDefine(const U_RefPtr<P_Define>& def) {
    checkDefineToAdd(def);
    if ((def->kind() & P_DefineKind::kDefinition) == 0) {
        m_lastDefine = def;
        insertInto(m_defines, def);
        return;
    }
    if (!P_isSameDefineLocation(def.pointer(), m_lastDefine.pointer())) {
        m_lastDefine = def;
        insertInto(m_defines, def);
    } else {
        // The declaration on the definition's line absorbs it.
        P_Define& last = *m_lastDefine;
        changeDefineCodes(last, last.kind() | P_DefineKind::kDefinition,
                          last.attributes() | def->attributes());
    }
    m_definition = m_lastDefine;
}

void P_Symbol::addRedeclaration(const U_RefPtr<P_Define>& def) {
    checkDefineToAdd(def);
    insertInto(m_redeclList[m_lastDefine], def);
}

bool P_Symbol::hasRedeclarations(const U_RefPtr<P_Define>& def) const {
    if (!def.isSet()) {
        U_assertAbort(kUnit, 118, "def.isSet ()");
    }
    return m_redeclList.find(def) != m_redeclList.end();
}

const P_DefineSet& P_Symbol::redeclarations(const U_RefPtr<P_Define>& def) const {
    if (!def.isSet()) {
        U_assertAbort(kUnit, 127, "def.isSet ()");
    }
    auto iter = m_redeclList.find(def);
    if (iter == m_redeclList.end()) {
        U_assertAbort(kUnit, 130,
                      "iter != m_redeclList.end () && \"We have no redeclarations for this "
                      "symbol/define\"");
    }
    return iter->second;
}

P_Define* P_Symbol::definitionOrLastDefine() const {
    return m_definition.isSet() ? m_definition.pointer() : m_lastDefine.pointer();
}

void P_Symbol::changeDefineCodes(P_Define& def, std::uint8_t kind, std::uint32_t attributes) {
    if (def.kind() == kind && def.attributes() == attributes) {
        return;
    }
    // Keeps def alive while the sets let go of it.
    const U_RefPtr<P_Define> keep(&def);
    // Not reentrant: nothing called below comes back here.
    static std::vector<P_DefineSet*> holders;
    holders.clear();
    withdrawFromSymbolSets(def, holders);
    // The tracked sets (the template defines of define linking) are
    // withdrawn from and restored to by the change itself.
    P_changeDefineCodes(def, kind, attributes);
    for (P_DefineSet* set : holders) {
        insertInto(*set, keep);
    }
}

const P_DefineSet* P_getSymbolDefines(P_Symbol* han) {
    checkHandle(han);
    return &han->defines();
}

P_Define* P_getSymbolDefine(P_Symbol* han) {
    checkHandle(han);
    return han->definitionOrLastDefine();
}

bool P_hasRedeclarations(P_Symbol* han, const U_RefPtr<P_Define>& def) {
    checkHandleAndDefine(han, def);
    return han->hasRedeclarations(def);
}

const P_DefineSet& P_getRedeclarations(P_Symbol* han, const U_RefPtr<P_Define>& def) {
    checkHandleAndDefine(han, def);
    return han->redeclarations(def);
}
