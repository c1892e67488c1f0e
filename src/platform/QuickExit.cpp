/*
 * Flushes every standard stream, both the C++ and the C ones, before ending the process without
 * exit-time cleanup.
 */
#include "platform/QuickExit.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/AddressSanitizer.h"

namespace platform {

void quickExit(int exitCode) {
    std::cout.flush();
    std::cerr.flush();
    std::clog.flush();
    // A null argument flushes every open C output stream.
    std::fflush(nullptr);
#if defined(TRELIMP_ADDRESS_SANITIZER)
    std::exit(exitCode);
#else
    ::_exit(exitCode);
#endif
}

}  // namespace platform
