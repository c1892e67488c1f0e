#pragma once

#include <vector>

#include "anlsrslt/IterCont.h"
#include "anlsrslt/P_Symbol.h"
#include "util/U_Assert.h"

// The position type of the symbol iterator family (SymbolIterators.h): a
// position, by index, in the symbol table's array of all symbols.
using P_SymbolPosition = P_VectorPosition<U_RefPtr<P_Symbol>>;

// The element access of the symbol family: the symbol under position, which
// must not be an end position. An element that holds no symbol is an
// internal fault (the symbol table never holds one): it ends the process
// through the assertion report of unit "P_SymbolIter", with the wording the
// define family uses: "0 != pos->pointer () && \"DefinePtr is Null pointer
// in container.\"" (line 24), then "pos->isSet () && \"Unset DefinePtr in
// container.\"" (line 25). The table keeps the symbol alive; no count
// changes.
inline P_Symbol* symbolAt(const P_SymbolPosition& pos) {
    if (!(0 != pos->pointer())) {
        U_assertAbort("P_SymbolIter", 24,
                      "0 != pos->pointer () && \"DefinePtr is Null pointer in container.\"");
    }
    if (!pos->isSet()) {
        U_assertAbort("P_SymbolIter", 25, "pos->isSet () && \"Unset DefinePtr in container.\"");
    }
    return pos->pointer();
}
