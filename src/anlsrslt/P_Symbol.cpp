#include "anlsrslt/P_Symbol.h"

#include <unordered_map>
#include <vector>

#include "anlsrslt/P_DefineCodeChange.h"
#include "anlsrslt/P_DefineQueries.h"
#include "util/FixedSizePool.h"
#include "util/U_Assert.h"

namespace {

constexpr const char* kUnit = "P_Symbol";

// Which symbol sets (defines and redeclarations) hold which define, so that
// a change of a define's codes finds every set to re-sort without walking
// all symbols. Almost every define sits in one set: that first holder is
// kept in the define itself (P_Define::m_firstSymbolSet), further holders (a
// define placed into symbols of several record files) in this table. A
// set's entries go when its symbol goes.
struct MoreHolders {
    std::unordered_multimap<const P_Define*, P_DefineSet*> sets;
    MoreHolders();
    ~MoreHolders();
};

// The table while it exists: null before its first use and again once it
// has been destroyed at process exit (symbols destroyed after it have nobody
// left to tell).
MoreHolders* liveMoreHolders = nullptr;

MoreHolders::MoreHolders() {
    liveMoreHolders = this;
}

MoreHolders::~MoreHolders() {
    liveMoreHolders = nullptr;
}

MoreHolders& moreHolders() {
    static MoreHolders table;
    return table;
}

// The defines whose handles were given out and that no symbol holds any
// more (P_Symbol::keepIfHandedOut), kept until exit. Nearly always empty:
// a symbol lets go of a define only when an equivalent one stood in its set
// before, and only defines shown to a client are kept.
std::vector<U_RefPtr<P_Define>>& keptDefines() {
    static std::vector<U_RefPtr<P_Define>> defines;
    return defines;
}

}  // namespace

void P_Symbol::addMembership(P_Define& def, P_DefineSet* set) {
    if (def.m_firstSymbolSet == nullptr) {
        def.m_firstSymbolSet = set;
    } else {
        moreHolders().sets.emplace(&def, set);
    }
}

void P_Symbol::forgetMembership(P_Define& def, const P_DefineSet* set) {
    auto* more = liveMoreHolders != nullptr && !liveMoreHolders->sets.empty()
                     ? &liveMoreHolders->sets
                     : nullptr;
    if (def.m_firstSymbolSet == set) {
        def.m_firstSymbolSet = nullptr;
        if (more != nullptr) {
            auto entry = more->find(&def);
            if (entry != more->end()) {
                def.m_firstSymbolSet = entry->second;
                more->erase(entry);
            }
        }
        return;
    }
    if (more != nullptr) {
        auto [entry, end] = more->equal_range(&def);
        for (; entry != end; ++entry) {
            if (entry->second == set) {
                more->erase(entry);
                return;
            }
        }
    }
}

void P_Symbol::forgetMemberships(const P_DefineSet& set) {
    for (const U_RefPtr<P_Define>& def : set) {
        forgetMembership(*def, &set);
    }
}

// Takes def out of every symbol set that holds it and out of the
// bookkeeping; appends those sets to holders.
void P_Symbol::withdrawFromSymbolSets(P_Define& def, std::vector<P_DefineSet*>& holders) {
    if (def.m_firstSymbolSet == nullptr) {
        return;
    }
    holders.push_back(static_cast<P_DefineSet*>(const_cast<void*>(def.m_firstSymbolSet)));
    def.m_firstSymbolSet = nullptr;
    if (liveMoreHolders != nullptr && !liveMoreHolders->sets.empty()) {
        auto& more = liveMoreHolders->sets;
        auto [entry, end] = more.equal_range(&def);
        for (; entry != end; ++entry) {
            holders.push_back(entry->second);
        }
        more.erase(&def);
    }
    std::size_t kept = 0;
    for (P_DefineSet* set : holders) {
        if (P_eraseDefineByIdentity(*set, def)) {
            holders[kept++] = set;
        }
    }
    holders.resize(kept);
}

namespace {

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

void* P_Symbol::operator new(std::size_t size) {
    return FixedSizePoolFor<P_Symbol>::allocate(size);
}

void P_Symbol::operator delete(void* memory, std::size_t size) noexcept {
    FixedSizePoolFor<P_Symbol>::deallocate(memory, size);
}

P_Symbol::~P_Symbol() {
    forgetMemberships(m_defines);
    if (m_redeclList) {
        for (const auto& [redeclared, set] : *m_redeclList) {
            forgetMemberships(set);
        }
    }
}

bool P_Symbol::insertInto(P_DefineSet& set, const U_RefPtr<P_Define>& def) {
    const bool inserted = set.insert(def).second;
    if (inserted) {
        addMembership(*def, &set);
    }
    return inserted;
}

void P_Symbol::addDefine(const U_RefPtr<P_Define>& def) {
    checkDefineToAdd(def);
    if ((def->kind() & P_DefineKind::kDefinition) == 0) {
        keepIfHandedOut(m_lastDefine, m_definition);
        m_lastDefine = def;
        insertInto(m_defines, def);
        return;
    }
    if (!P_isSameDefineLocation(def.pointer(), m_lastDefine.pointer())) {
        keepIfHandedOut(m_lastDefine, m_definition);
        m_lastDefine = def;
        insertInto(m_defines, def);
    } else {
        // The declaration on the definition's line absorbs it.
        P_Define& last = *m_lastDefine;
        changeDefineCodes(last, last.kind() | P_DefineKind::kDefinition,
                          last.attributes() | def->attributes());
    }
    keepIfHandedOut(m_definition, m_lastDefine);
    m_definition = m_lastDefine;
}

void P_Symbol::keepIfHandedOut(const U_RefPtr<P_Define>& leaving,
                               const U_RefPtr<P_Define>& staying) const {
    if (!leaving.isSet() || leaving->m_handedOut != P_Define::kHandedOut ||
        leaving.pointer() == staying.pointer()) {
        return;
    }
    // A define equivalent to one the symbol held already was never stored
    // in the set: the set holds the other one.
    auto member = m_defines.find(leaving);
    if (member != m_defines.end() && member->pointer() == leaving.pointer()) {
        return;
    }
    keptDefines().push_back(leaving);
    leaving->m_handedOut = P_Define::kKeptAlive;
}

void P_Symbol::addRedeclaration(const U_RefPtr<P_Define>& def) {
    checkDefineToAdd(def);
    if (!m_redeclList) {
        m_redeclList = std::make_unique<RedeclarationMap>();
    }
    insertInto((*m_redeclList)[m_lastDefine], def);
}

bool P_Symbol::hasRedeclarations(const U_RefPtr<P_Define>& def) const {
    if (!def.isSet()) {
        U_assertAbort(kUnit, 118, "def.isSet ()");
    }
    return m_redeclList && m_redeclList->find(def) != m_redeclList->end();
}

const P_DefineSet& P_Symbol::redeclarations(const U_RefPtr<P_Define>& def) const {
    if (!def.isSet()) {
        U_assertAbort(kUnit, 127, "def.isSet ()");
    }
    if (m_redeclList) {
        auto iter = m_redeclList->find(def);
        if (iter != m_redeclList->end()) {
            return iter->second;
        }
    }
    U_assertAbort(kUnit, 130,
                  "iter != m_redeclList.end () && \"We have no redeclarations for this "
                  "symbol/define\"");
}

P_Define* P_Symbol::definitionOrLastDefine() const {
    P_Define* representative =
        m_definition.isSet() ? m_definition.pointer() : m_lastDefine.pointer();
    representative->markHandedOut();
    return representative;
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
