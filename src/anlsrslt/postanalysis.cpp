#include "anlsrslt/postanalysis.h"

void* P_passThrough(void* handle) {
    return handle;
}
