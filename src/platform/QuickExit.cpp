#include "platform/QuickExit.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#if defined(__SANITIZE_ADDRESS__)
#define TRELIMP_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TRELIMP_ADDRESS_SANITIZER 1
#endif
#endif

namespace platform {

void quickExit(int exitCode) {
    std::cout.flush();
    std::cerr.flush();
    std::clog.flush();
    std::fflush(nullptr);
#if defined(TRELIMP_ADDRESS_SANITIZER)
    std::exit(exitCode);
#else
    ::_exit(exitCode);
#endif
}

}  // namespace platform
