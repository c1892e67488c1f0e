#include "anlsrslt/P_DefineCodeChange.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

std::vector<P_DefineSet*>& trackedSets() {
    static std::vector<P_DefineSet*> sets;
    return sets;
}

}  // namespace

void P_trackDefineSet(P_DefineSet& set) {
    auto& sets = trackedSets();
    if (std::find(sets.begin(), sets.end(), &set) == sets.end()) {
        sets.push_back(&set);
    }
}

void P_changeDefineCodes(P_Define& def, std::uint8_t kind, std::uint32_t attributes,
                         std::initializer_list<P_DefineSet*> alsoIn) {
    if (def.kind() == kind && def.attributes() == attributes) {
        return;
    }
    // Keeps def alive while the sets let go of it.
    const U_RefPtr<P_Define> keep(&def);
    // The sets that held def itself: a handful, kept without allocating
    // unless there are more.
    std::array<P_DefineSet*, 8> fewHolders{};
    std::size_t fewCount = 0;
    std::vector<P_DefineSet*> moreHolders;
    auto held = [&](P_DefineSet* set) {
        return std::find(fewHolders.begin(), fewHolders.begin() + fewCount, set) !=
                   fewHolders.begin() + fewCount ||
               std::find(moreHolders.begin(), moreHolders.end(), set) != moreHolders.end();
    };
    auto withdraw = [&](P_DefineSet* set) {
        if (set != nullptr && !held(set) && P_eraseDefineByIdentity(*set, def)) {
            if (fewCount < fewHolders.size()) {
                fewHolders[fewCount++] = set;
            } else {
                moreHolders.push_back(set);
            }
        }
    };
    for (P_DefineSet* set : trackedSets()) {
        withdraw(set);
    }
    for (P_DefineSet* set : alsoIn) {
        withdraw(set);
    }
    P_DefineCodeChange::set(def, kind, attributes);
    // An equivalent define already in a set stays; def is then not a member.
    for (std::size_t i = 0; i < fewCount; ++i) {
        fewHolders[i]->insert(keep);
    }
    for (P_DefineSet* set : moreHolders) {
        set->insert(keep);
    }
}

void P_changeDefineKind(P_Define& def, std::uint8_t kind,
                        std::initializer_list<P_DefineSet*> alsoIn) {
    P_changeDefineCodes(def, kind, def.attributes(), alsoIn);
}
