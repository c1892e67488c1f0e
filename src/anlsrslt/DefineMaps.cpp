#include "anlsrslt/DefineMaps.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <iostream>
#include <unordered_map>
#include <utility>

#include "anlsrslt/FilenameProxy.h"
#include "anlsrslt/P_Define.h"
#include "anlsrslt/P_DefineCodeChange.h"
#include "anlsrslt/P_DefineDerivedNames.h"

namespace {

constexpr char kTemplateArgsBegin = '\x8C';
constexpr char kTemplateArgsEnd = '\x8D';

// The tables below are looked up, never walked, so no order of theirs is
// observable: they are hash maps on the interned name pointer, the define's
// identity, the location or the key text.

// Name handle -> define.
using DefinesByName = std::unordered_map<const char*, U_RefPtr<P_Define>>;

// The entry of a define-keyed table. It holds the define it belongs to as
// well as its value, so the define outlives the entry and its address never
// passes to a later define while the entry exists.
struct DefineEntry {
    U_RefPtr<P_Define> owner;
    U_RefPtr<P_Define> value;
};
using EntriesByDefine = std::unordered_map<const P_Define*, DefineEntry>;

struct LocationKey {
    const char* file;  // interned name of the define's file proxy
    std::uint32_t line;

    bool operator==(const LocationKey& other) const {
        return file == other.file && line == other.line;
    }
};
struct LocationKeyHash {
    std::size_t operator()(const LocationKey& key) const {
        return std::hash<const char*>()(key.file) * 31u + key.line;
    }
};
using DefinesByLocation = std::unordered_map<LocationKey, U_RefPtr<P_Define>, LocationKeyHash>;

using DefinesByKeyText = std::unordered_map<std::string, U_RefPtr<P_Define>>;

// Tracked from its creation on, so that a change of a member's kind or
// attribute bits keeps it ordered.
P_DefineSet& templateDefineSet() {
    static P_DefineSet defines;
    [[maybe_unused]] static const bool tracked = (P_trackDefineSet(defines), true);
    return defines;
}

// Template defines of kind "DX" without attribute 'U'.
DefinesByName& kindXTemplatesByName() {
    static DefinesByName table;
    return table;
}

// Template definitions that were not passed on.
DefinesByName& parkedDefinitions() {
    static DefinesByName table;
    return table;
}

// Copy -> the "DX" define it was made from.
EntriesByDefine& copyOriginals() {
    static EntriesByDefine table;
    return table;
}

DefinesByLocation& definesByLocation() {
    static DefinesByLocation table;
    return table;
}

// Template define -> the define it links to (unset for a "DC" define).
EntriesByDefine& defineLinks() {
    static EntriesByDefine table;
    return table;
}

// Name handle -> the link target a define of that name found.
DefinesByName& linkTargetsByName() {
    static DefinesByName table;
    return table;
}

DefinesByKeyText& primaryDefinesByKey() {
    static DefinesByKeyText table;
    return table;
}

// The key text under which a primary and its instances meet: the full
// encoded name of a function, cutMarkedRange of any other name.
std::string keyText(const P_Define& def) {
    if (def.nameSpace() == P_DefineSpace::kFunction) {
        return def.name();
    }
    return DefineMaps::cutMarkedRange(def.name());
}

void link(const U_RefPtr<P_Define>& def, const U_RefPtr<P_Define>& target) {
    defineLinks().try_emplace(def.pointer(), DefineEntry{def, target});
}

// Links def to target and records target as the link target of def's name.
void linkToTarget(const U_RefPtr<P_Define>& def, const U_RefPtr<P_Define>& target) {
    link(def, target);
    linkTargetsByName().try_emplace(def->name(), target);
}

// The link target recorded for a name; unset when there is none.
U_RefPtr<P_Define> linkTargetOfName(const char* name) {
    const DefinesByName& targets = linkTargetsByName();
    auto found = targets.find(name);
    return found != targets.end() ? found->second : U_RefPtr<P_Define>();
}

// Step of the chain past a copy: its "DX" define, or def itself.
P_Define* originalOfCopy(P_Define* def) {
    const EntriesByDefine& originals = copyOriginals();
    auto found = originals.find(def);
    return found != originals.end() ? found->second.value.pointer() : def;
}

// Records how a template define relates to the define of its template.
void recordLinks(const U_RefPtr<P_Define>& def) {
    const P_Define& d = *def;
    const LocationKey location{nameIdOf(d.file()), d.line()};
    if ((d.kind() & P_DefineKind::kC) != 0) {
        definesByLocation().try_emplace(location, def);
        link(def, U_RefPtr<P_Define>());
        primaryDefinesByKey().try_emplace(keyText(d), def);
        return;
    }
    if (d.nameSpace() != P_DefineSpace::kFunction) {
        std::string key = keyText(d);
        DefinesByKeyText& primaries = primaryDefinesByKey();
        auto primary = primaries.find(key);
        if (primary != primaries.end()) {
            linkToTarget(def, primary->second);
            return;
        }
        definesByLocation().try_emplace(location, def);
        link(def, linkTargetOfName(d.name()));
        primaries.try_emplace(std::move(key), def);
        return;
    }
    if ((d.kind() & (P_DefineKind::kS | P_DefineKind::kP)) != 0) {
        const DefinesByLocation& located = definesByLocation();
        auto found = located.find(location);
        if (found != located.end()) {
            linkToTarget(def, found->second);
        } else {
            std::cerr << "Should never ever get here" << '\n';
        }
        return;
    }
    std::string key = keyText(d);
    DefinesByKeyText& primaries = primaryDefinesByKey();
    auto primary = primaries.find(key);
    definesByLocation().try_emplace(location, def);
    if (primary != primaries.end()) {
        linkToTarget(def, primary->second);
        return;
    }
    link(def, linkTargetOfName(d.name()));
    primaries.try_emplace(std::move(key), def);
}

}  // namespace

DefineMaps& DefineMaps::instance() {
    static DefineMaps maps;
    return maps;
}

std::vector<U_RefPtr<P_Define>> DefineMaps::linkDefine(U_RefPtr<P_Define> def) {
    std::vector<U_RefPtr<P_Define>> list;
    linkDefine(std::move(def), list);
    return list;
}

void DefineMaps::linkDefine(U_RefPtr<P_Define> def, std::vector<U_RefPtr<P_Define>>& list) {
    const bool holdsTemplateOpen =
        def.isSet() && std::strchr(def->name(), kTemplateArgsBegin) != nullptr;
    linkDefine(std::move(def), list, holdsTemplateOpen);
}

void DefineMaps::linkDefine(U_RefPtr<P_Define> def, std::vector<U_RefPtr<P_Define>>& list,
                            bool holdsTemplateOpen) {
    if (!def.isSet()) {
        return;
    }
    // Both a template argument list and a template scope begin with 0x8C, so
    // a name without one is no template define, and most defines are spared
    // the memo lookup of P_isDefineTemplate.
    if (!holdsTemplateOpen || !P_isDefineTemplate(def.pointer())) {
        list.push_back(std::move(def));
        return;
    }

    const P_Define& d = *def;
    const char* name = d.name();
    templateDefineSet().insert(def);
    const bool kindX = (d.kind() & P_DefineKind::kX) != 0;
    const bool attributeU = (d.attributes() & P_DefineAttribute::kU) != 0;
    bool passedOn = false;
    if (kindX && !attributeU) {
        kindXTemplatesByName().try_emplace(name, def);
        // The copy stands for the "DX" define in the symbol table: every
        // field of it, with kind bit 1 added.
        U_RefPtr<P_Define> copy(new P_Define(d.name(), d.file(), d.line(), d.flag(),
                                             d.kind() | P_DefineKind::kC, d.nameSpace(),
                                             d.category(), d.linkage(), d.type(), d.attributes()));
        list.push_back(copy);
        templateDefineSet().insert(copy);
        copyOriginals().try_emplace(copy.pointer(), DefineEntry{copy, def});
        DefinesByName& parked = parkedDefinitions();
        auto parkedDefinition = parked.find(name);
        if (parkedDefinition != parked.end()) {
            list.push_back(parkedDefinition->second);
            parked.erase(parkedDefinition);
        }
    } else if ((d.kind() & P_DefineKind::kP) == 0 && !attributeU) {
        list.push_back(def);
        passedOn = true;
    }
    if ((d.kind() & P_DefineKind::kDefinition) != 0 && !passedOn) {
        parkedDefinitions().try_emplace(name, def);
        if (kindXTemplatesByName().count(name) != 0) {
            list.push_back(def);
        }
    }

    recordLinks(def);
}

std::string DefineMaps::cutMarkedRange(std::string_view name) {
    const std::size_t end = name.rfind(kTemplateArgsEnd);
    const std::size_t begin = name.rfind(kTemplateArgsBegin);
    if (end == std::string_view::npos || begin == std::string_view::npos) {
        return std::string(name);
    }
    if (end > begin) {
        // The range from the last 0x8C through the last 0x8D goes.
        std::string result(name.substr(0, begin));
        result.append(name.substr(end + 1));
        return result;
    }
    if (end + 1 == begin) {
        // The last 0x8D stands right before the last 0x8C: nothing goes.
        return std::string(name);
    }
    // The last 0x8D lies further before the last 0x8C: the name ends at it.
    return std::string(name.substr(0, begin));
}

const P_DefineSet& templateDefines() {
    return templateDefineSet();
}

P_Define* resolveDefineChain(P_Define* def) {
    if (def == nullptr) {
        return nullptr;
    }
    P_Define* current = originalOfCopy(def);
    const EntriesByDefine& links = defineLinks();
    // Every link points to a define linked before the linking one, and the
    // entries hold their defines, so the walk ends.
    for (;;) {
        auto found = links.find(current);
        if (found == links.end() || !found->second.value.isSet()) {
            return current;
        }
        current = found->second.value.pointer();
    }
}

P_Define* P_getLinkedDefine(P_Define* def) {
    if (def == nullptr) {
        return nullptr;
    }
    P_Define* original = originalOfCopy(def);
    if (original != def) {
        return original;
    }
    const EntriesByDefine& links = defineLinks();
    auto found = links.find(def);
    return found != links.end() ? found->second.value.pointer() : def;
}
