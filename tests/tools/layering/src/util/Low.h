#pragma once

#include "platform/Base.h"
#include "driver/Writer.h"
#include "../driver/Writer.h"
#include "./../platform/Base.h"
