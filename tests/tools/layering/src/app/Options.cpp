#include "app/Options.h"

#  include <anlsrslt/P_Symbol.h>
#include "util/Low.h"
