#include "driver/ModelAccess.h"
#include "anlsrslt/P_ReadDriver.h"
#include "anlsrslt/P_Symbol.h"
#include "messages/M_Output.h"
