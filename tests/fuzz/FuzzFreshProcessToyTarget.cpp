// A libFuzzer target of four nested branches, each taken by one more letter
// of "FUZZ", whose body runs in a child process (FuzzFreshProcess.h). The
// branches are taken only in the child: the fuzzer keeps an input for the
// branch it adds only when the child's coverage reaches it.

#include <cstddef>
#include <cstdint>

#include "FuzzFreshProcess.h"

namespace {

volatile int g_depth = 0;

void walk(const std::uint8_t* data, std::size_t size) {
    if (size > 0 && data[0] == 'F') {
        g_depth = 1;
        if (size > 1 && data[1] == 'U') {
            g_depth = 2;
            if (size > 2 && data[2] == 'Z') {
                g_depth = 3;
                if (size > 3 && data[3] == 'Z') {
                    g_depth = 4;
                }
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    runInFreshProcess([data, size] { walk(data, size); });
    return 0;
}
