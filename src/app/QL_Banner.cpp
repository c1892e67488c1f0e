/*
 * Prints the banner at most once per process, using a function-local flag, when asked directly or
 * when a command word begins with -ver.
 */
#include "app/QL_Banner.h"

#include <cstring>
#include <iostream>

#include "platform/Strings.h"

namespace {

bool& bannerWritten() {
    static bool written = false;
    return written;
}

}  // namespace

void printBannerOnce(const char* text) {
    if (!bannerWritten()) {
        std::cout << text;
        bannerWritten() = true;
    }
}

void printBannerOnVersionWord(int argc, char** argv, const char* text) {
    // Several matching words still print once, since printBannerOnce checks the flag.
    for (int i = 1; i < argc; ++i) {
        if (std::strlen(argv[i]) >= 4 && platform::compareNoCaseAscii(argv[i], "-ver", 4) == 0) {
            printBannerOnce(text);
        }
    }
}
