#include "app/Options.h"

#  include <anlsrslt/P_Symbol.h>
#include "util/Low.h"
#include "../util/Low.h"
#include "./Options.h"
#include "util/../driver/Writer.h"
