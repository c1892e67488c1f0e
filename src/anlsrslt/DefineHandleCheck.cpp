/*
 * Null test applied before a define handle is dereferenced; aborts with the caller's line.
 */
#include "anlsrslt/DefineHandleCheck.h"

#include "util/U_Assert.h"

const P_Define& checkedDefine(const P_Define* def, int line) {
    if (def == nullptr) {
        U_assertAbort("DefineRecord", line, "0 != def && \"Dont dereference 0.\"");
    }
    return *def;
}
