#pragma once

#include <set>

#include "anlsrslt/P_Define.h"
#include "util/FixedSizePool.h"
#include "util/U_Ref.h"

// The order of every ordered set of defines (the defines of a symbol and their
// redeclarations, the template defines of define linking): a strict weak
// order that compares, in this order, the first difference deciding:
//   1. the file's identity, the canonical-path handle of the define's
//      FilenameProxy, in the order the canonical paths were first interned
//      (standing in for the handles' address order, so that it is the same
//      in every run): defines of one file are contiguous;
//   2. the line;
//   3. the type text handle, in the order of first interning (standing in
//      for pointer order);
//   4. the kind bits, 5. the flag, 6. the name-space code, 7. the category
//      code, 8. the linkage code, 9. the attribute bits (all unsigned).
// The name is not compared: two defines that agree in all nine fields are
// equivalent, and a set keeps the first of them. Both defines must be set.
struct P_DefineCompare {
    bool operator()(const U_RefPtr<P_Define>& a, const U_RefPtr<P_Define>& b) const {
        return less(*a, *b);
    }
    static bool less(const P_Define& a, const P_Define& b);
};

// An ordered set of defines. A member whose kind or attribute bits change must
// change through P_changeDefineCodes (P_DefineCodeChange.h). Its nodes come
// from a FixedSizePool: every define that a symbol keeps takes one.
using P_DefineSet =
    std::set<U_RefPtr<P_Define>, P_DefineCompare, FixedSizePoolAllocator<U_RefPtr<P_Define>>>;

// Takes the very object def (not an equivalent define) out of set; returns
// whether it was there. The set must be ordered consistently with def's
// current fields.
bool P_eraseDefineByIdentity(P_DefineSet& set, const P_Define& def);
