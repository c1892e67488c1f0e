#include "FuzzFreshProcess.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The bounds of the coverage counters of the whole program (the section
// that every instrumented unit adds its counters to), given by the linker;
// null in a program without them.
extern "C" {
extern std::uint8_t __start___sancov_cntrs[] __attribute__((weak, visibility("hidden")));
extern std::uint8_t __stop___sancov_cntrs[] __attribute__((weak, visibility("hidden")));
}

namespace {

// Memory shared with every child: a copy of the counters, then one byte that
// the child sets when it has ended normally.
struct SharedCoverage {
    std::uint8_t* counters = nullptr;
    std::size_t size = 0;
    std::uint8_t* childDone = nullptr;
};

const SharedCoverage& sharedCoverage() {
    static const SharedCoverage shared = [] {
        SharedCoverage made;
        const std::uint8_t* start = __start___sancov_cntrs;
        const std::uint8_t* stop = __stop___sancov_cntrs;
        if (start != nullptr && stop > start) {
            made.size = static_cast<std::size_t>(stop - start);
        }
        void* memory = ::mmap(nullptr, made.size + 1, PROT_READ | PROT_WRITE,
                              MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            std::perror("fuzz target: no memory to share with a child process");
            std::abort();
        }
        made.counters = static_cast<std::uint8_t*>(memory);
        made.childDone = made.counters + made.size;
        return made;
    }();
    return shared;
}

}  // namespace

void runInFreshProcess(const std::function<void()>& body) {
    const SharedCoverage& shared = sharedCoverage();
    *shared.childDone = 0;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("fuzz target: fork");
        std::abort();
    }
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        body();
        if (shared.size != 0) {
            std::memcpy(shared.counters, __start___sancov_cntrs, shared.size);
        }
        *shared.childDone = 1;
        ::_exit(0);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            std::perror("fuzz target: waitpid");
            std::abort();
        }
    }
    if (*shared.childDone == 1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        if (shared.size != 0) {
            std::memcpy(__start___sancov_cntrs, shared.counters, shared.size);
        }
        return;
    }
    body();
    std::fprintf(stderr,
                 "fuzz target: the input failed in a child process (wait status %d) "
                 "but passed in the fuzzer's own process\n",
                 status);
    std::abort();
}
