#pragma once

// The end of a process whose work is done, without the exit-time cleanup.

namespace platform {

// Flushes standard output and standard error (the C++ streams and the C
// streams under them), then ends the process with exitCode at once: the
// destructors of function-local statics and the other exit-time handlers do
// not run. For a process whose remaining cleanup would only free memory; its
// caller has checked its output before, so a flush that fails here changes
// neither the output nor the exit code. In a build with AddressSanitizer the
// ordinary exit is taken instead, so that the leak check still runs.
[[noreturn]] void quickExit(int exitCode);

}  // namespace platform
