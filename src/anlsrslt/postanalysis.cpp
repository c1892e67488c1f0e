#include "anlsrslt/postanalysis.h"

#include "util/U_Assert.h"

void* P_passThrough(void* handle) {
    return handle;
}

const char* P_getLiteralSuffix(P_Literal* han) {
    // The text of the check is the one this system has always reported.
    if (!PI_hasLiteralSuffix(han)) {
        U_assertAbort("postanalysis", 1484,
                      "PI_hasLiteralSuffix (han) && \"Only try to get a suffix if there was one\"");
    }
    return han->suffix;
}
