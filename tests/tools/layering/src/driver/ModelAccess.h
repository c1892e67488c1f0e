#pragma once

#include "anlsrslt/P_Define.h"
