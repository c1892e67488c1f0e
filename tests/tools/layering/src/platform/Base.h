#pragma once

#include <vector>
#include "../../outside.h"
