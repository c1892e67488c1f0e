/*
 * Groups defines into symbols through two name-keyed scopes. addDefine first corrects the define's
 * kind, then finds or creates the symbol in the file or external scope and attaches the define to
 * it. findByName reads only the file scope. symbolNameKey makes the keys that both paths use, and
 * caches each derived key under the interned pointer it came from. createSymbol is the only place
 * that appends to m_symbols, and that vector keeps alive every symbol the scopes point to.
 */
#include "anlsrslt/SymbolTable.h"

#include <iostream>
#include <string_view>

#include "anlsrslt/P_Define.h"
#include "anlsrslt/P_DefineQueries.h"
#include "anlsrslt/P_Symbol.h"
#include "app/C_CurrentArgs.h"
#include "util/U_Assert.h"
#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"
#include "util/U_QualifiedNameParts.h"

namespace {

constexpr const char* kUnit = "SymbolTable";

// Kind bits that make a define declaring: "DC", "DS", "DP".
constexpr std::uint8_t kDeclaringKinds = P_DefineKind::kC | P_DefineKind::kS | P_DefineKind::kP;

// Any one of the three bits is enough: a define whose kind is kS together with kDefinition counts
// as declaring.
bool isDeclaring(const P_Define& def) {
    return (def.kind() & kDeclaringKinds) != 0;
}

bool isDefinition(const P_Define& def) {
    return (def.kind() & P_DefineKind::kDefinition) != 0;
}

// Asked once, when the first report is due, and kept for the process.
bool showSymbolErrors() {
    // Being a static local, the debug word is read on the first report only, so turning it on
    // later in the run has no effect.
    static const bool on = isDebugFlag("show-symbol-errors");
    return on;
}

void setKind(P_Define& def, std::uint8_t kind) {
    // Goes through P_Symbol so that a define already held in ordered define sets is re-placed for
    // its new kind; its attributes are passed on unchanged.
    P_Symbol::changeDefineCodes(def, kind, def.attributes());
}

}  // namespace

const char* symbolNameKey(const char* name) {
    if (name == nullptr) {
        U_assertAbort(kUnit, 48, "func != 0 && \"Dont dereference 0.\"");
    }
    // blankFirstParameter changes only a name that ends with a parameter
    // list; any other interned name is its own key.
    const std::string_view text(name);
    // Only a name whose last character is the parameter-close marker can change under
    // blankFirstParameter; any other name is returned as its own key without a cache lookup.
    if (text.empty() || text.back() != U_QualifiedNameMarker::kParametersClose) {
        return name;
    }
    // Keyed by the pointer: callers pass interned names.
    static PointerKeyMap<const char*> keys;
    // A hit returns the stored key without building and interning the blanked text again.
    if (const char* const* found = keys.find(name)) {
        return *found;
    }
    const char* key = internName(blankFirstParameter(text));
    keys.insert(name, key);
    return key;
}

SymbolTable::SymbolTable() = default;

SymbolTable::~SymbolTable() = default;

SymbolTable& SymbolTable::instance() {
    static SymbolTable table;
    return table;
}

P_Symbol* SymbolTable::lookup(const Scope& scope, const char* key) {
    P_Symbol* const* found = scope.find(key);
    return found == nullptr ? nullptr : *found;
}

U_RefPtr<P_Symbol> SymbolTable::createSymbol(const U_RefPtr<P_Define>& def) {
    U_RefPtr<P_Symbol> symbol(new P_Symbol(def));
    m_symbols.push_back(symbol);
    return symbol;
}

SymbolTable::AddResult SymbolTable::addDefine(const U_RefPtr<P_Define>& def) {
    if (!def.isSet()) {
        U_assertAbort(kUnit, 95, "def.isSet () && \"Dont add null pointer to symbols.\"");
    }
    return addDefine(def, symbolNameKey(def->name()));
}

SymbolTable::AddResult SymbolTable::addDefine(const U_RefPtr<P_Define>& def, const char* key) {
    if (!def.isSet()) {
        U_assertAbort(kUnit, 95, "def.isSet () && \"Dont add null pointer to symbols.\"");
    }
    P_Define& define = *def;

    // Kind corrections, before anything else.
    if (P_isEnum(&define) || define.nameSpace() == P_DefineSpace::kLB) {
        // Enumerations and LB-space defines become declaring definitions, so the declaring path
        // below creates or joins a symbol for them.
        setKind(define, P_DefineKind::kC | P_DefineKind::kDefinition);
    } else if ((define.kind() & P_DefineKind::kI) != 0) {
        // Only the file scope is asked: a DI define whose name an earlier define of this record
        // file declared becomes a definition, and otherwise it becomes a declaration.
        const bool known = lookup(m_fileScope, key) != nullptr;
        setKind(define, define.kind() | (known ? P_DefineKind::kDefinition : P_DefineKind::kC));
    }

    U_RefPtr<P_Symbol> symbol;
    const bool spaceM = define.nameSpace() == P_DefineSpace::kM;
    if (!isDeclaring(define)) {
        if (spaceM) {
            // Entered in no scope: no name lookup finds it.
            symbol = createSymbol(def);
        } else {
            symbol = lookup(m_fileScope, key);
            // symbol stays unset here; because the define is made declaring, the second check
            // below sends it down the declaring path, which creates its symbol.
            if (!symbol.isSet()) {
                // Declared on the spot, so no define is lost.
                setKind(define, static_cast<std::uint8_t>((define.kind() & ~P_DefineKind::kR) |
                                                          P_DefineKind::kC));
                if (showSymbolErrors()) {
                    std::cout << "Missing 'DC' for " << define.name() << '\n';
                }
            }
        }
    }

    // Checked again because the step above may have turned the define into a declaring one; past
    // this check, symbol is set.
    if (!isDeclaring(define)) {
        if (isDefinition(define)) {
            if (!spaceM) {
                symbol->addDefine(def);
            }
            return {symbol, kDefinitionAdded};
        }
        if ((define.kind() & P_DefineKind::kR) != 0) {
            symbol->addRedeclaration(def);
        }
        return {symbol, kNotADefinition};
    }

    const bool external = define.linkage() == P_DefineLinkage::kExternal;
    int code = kNewSymbol;
    // Only external linkage joins an existing symbol, so a define with any other linkage always
    // gets a new symbol, even when its name is already known.
    P_Symbol* joined = external ? lookup(m_externalScope, key) : nullptr;
    if (joined != nullptr) {
        symbol = joined;
        code = kJoinedSymbol;
        symbol->addDefine(def);
    } else {
        // The new symbol starts with def: adding it again would change
        // nothing.
        symbol = createSymbol(def);
        if (external) {
            // Entering it in the external scope lets external defines with the same key in later
            // record files join it, since clearFileScope leaves this scope alone.
            m_externalScope.insert(key, symbol.pointer());
        }
    }
    // An existing entry is never replaced.
    m_fileScope.insert(key, symbol.pointer());
    return {symbol, code};
}

P_Symbol* SymbolTable::findByName(const char* name) {
    return findByName(name, instance());
}

P_Symbol* SymbolTable::findByName(const char* name, const SymbolTable& table) {
    if (name == nullptr) {
        U_assertAbort(kUnit, 168, "id != 0 && \"Dont dereference 0.\"");
    }
    // The name is keyed the same way addDefine keys it, so a name that differs only in its first
    // parameter finds the same symbol.
    return lookup(table.m_fileScope, symbolNameKey(name));
}

void SymbolTable::clearFileScope() {
    // The external scope and m_symbols are untouched, so defines of the next record file can still
    // join external symbols.
    m_fileScope.clear();
}
