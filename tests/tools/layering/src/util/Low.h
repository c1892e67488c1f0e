#pragma once

#include "platform/Base.h"
#include "driver/Writer.h"
