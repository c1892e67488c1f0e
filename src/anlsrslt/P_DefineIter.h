#pragma once

#include "anlsrslt/P_Define.h"
#include "anlsrslt/P_DefineCompare.h"
#include "util/U_Assert.h"

// The position type of the define iterator family (DefineIterators.h): a
// position in an ordered define set (the template defines, a symbol's
// defines, the redeclarations of a define).
using P_DefinePosition = P_DefineSet::const_iterator;

// The element access of the define family: the define under position, which
// must not be an end position. A set element that holds no define is an
// internal fault (the stores never hold one): it ends the process through
// the assertion report of unit "P_DefineIter", first "0 != pos->pointer () &&
// \"DefinePtr is Null pointer in container.\"" (line 24), then "pos->isSet
// () && \"Unset DefinePtr in container.\"" (line 25). The set keeps the
// define alive; no count changes.
inline P_Define* defineAt(const P_DefinePosition& pos) {
    if (!(0 != pos->pointer())) {
        U_assertAbort("P_DefineIter", 24,
                      "0 != pos->pointer () && \"DefinePtr is Null pointer in container.\"");
    }
    if (!pos->isSet()) {
        U_assertAbort("P_DefineIter", 25, "pos->isSet () && \"Unset DefinePtr in container.\"");
    }
    return pos->pointer();
}
