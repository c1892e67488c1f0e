#pragma once

#include <cstdint>
#include <initializer_list>

#include "anlsrslt/P_Define.h"
#include "anlsrslt/P_DefineCompare.h"

// The one way to change the kind or attribute bits of a define that may sit
// in ordered define sets (P_DefineSet), whose order reads those bits: the
// define is taken out of each such set by identity before the change and put
// back after it. When a set then already holds an equivalent define
// (P_DefineCompare), the set keeps the one it holds and the changed define is
// no longer a member of it.
//
// The sets are the tracked sets (long-lived stores registered once, such as
// the template-define set of define linking) and the sets a caller names for
// one change (a symbol's own defines). Not locked: one thread only.

// Adds set to the tracked sets, for the rest of the process; the set must
// live that long (a function-local static). Registering a set twice keeps it
// once. Throws std::bad_alloc.
void P_trackDefineSet(P_DefineSet& set);

// Sets def's kind bits to kind and its attribute bits to attributes, keeping
// every tracked set and every set in alsoIn consistent as described above. A
// set that did not hold def itself is left alone. def stays alive through the
// change even when the sets held its last references. Throws std::bad_alloc.
void P_changeDefineCodes(P_Define& def, std::uint8_t kind, std::uint32_t attributes,
                         std::initializer_list<P_DefineSet*> alsoIn = {});

// The same for the kind bits alone, the attribute bits kept.
void P_changeDefineKind(P_Define& def, std::uint8_t kind,
                        std::initializer_list<P_DefineSet*> alsoIn = {});

// Changes the codes of def; the access to P_Define's private fields.
class P_DefineCodeChange {
private:
    friend void P_changeDefineCodes(P_Define&, std::uint8_t, std::uint32_t,
                                    std::initializer_list<P_DefineSet*>);
    static void set(P_Define& def, std::uint8_t kind, std::uint32_t attributes) {
        def.m_kind = kind;
        def.m_attributes = attributes;
    }
};
