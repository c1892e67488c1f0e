/*
 * Maps process calls onto POSIX: a retrying write to descriptor 2, _exit, a stored error mode and
 * getpid.
 */
#include "platform/Process.h"

#include <unistd.h>

#include <cerrno>

namespace platform {

void writeToStandardError(const char* data, std::size_t length) {
    while (length > 0) {
        ssize_t written = ::write(2, data, length);
        // Interrupted writes are retried; any other error drops the remaining bytes without a
        // report.
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        data += written;
        length -= static_cast<std::size_t>(written);
    }
}

void exitImmediately(int exitCode) {
    ::_exit(exitCode);
}

unsigned setErrorMode(unsigned mode) {
    // One process-wide value that starts at 0, so the first call returns 0.
    static unsigned current = 0;
    unsigned previous = current;
    current = mode;
    return previous;
}

unsigned long currentProcessId() {
    return static_cast<unsigned long>(::getpid());
}

}  // namespace platform
