#pragma once

#include "anlsrslt/P_DriverBase.h"
