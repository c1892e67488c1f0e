#pragma once

#include "anlsrslt/P_Define.h"

// The handle check of every define query: returns *def, or ends the process
// through the assertion "0 != def && \"Dont dereference 0.\"" of unit
// "DefineRecord" at the given line when def is null.
const P_Define& checkedDefine(const P_Define* def, int line);
