#pragma once

// Runs a fuzzed input in a child process forked from the fuzzer's process,
// for a target whose code under test keeps process-wide state that every
// input adds to and that every input walks (the model read from record
// files). Since the fuzzer's own process never reads an input, every input
// meets the state the process had before its first input, as trelimp's one
// run per process does: the time per input does not grow with the inputs
// read before it, and a crash file reproduces on its own.
//
// The child's coverage comes back to the fuzzer: before it ends, the child
// copies the coverage counters (the section that -fsanitize=fuzzer fills,
// reset by the fuzzer before every input) into memory shared with the
// fuzzer's process, which copies them over its own. What the fuzzer learns
// from the comparisons made in the child (the operands it tries in its
// mutations) does not come back; the target's dictionary holds the words it
// needs. A target that runs its inputs so links trelimp_fuzz_fresh_process
// (fuzz/CMakeLists.txt).
//
// A child that does not end normally (a crash, a sanitizer report, a failed
// check, a signal) has its input run again in the fuzzer's own process,
// where it meets the same state and fails the same way, so that the fuzzer's
// process ends with the failure. The child inherits the fuzzer's handlers,
// so a crash or a sanitizer report is reported and its input saved twice
// (the same crash file); a death the fuzzer does not see in the child (a
// kill, an exit before the body returns) is reported by the run in its own
// process. Should the input pass there, the process aborts with a message
// that says so. A child that runs too long is ended with the fuzzer's
// process when the fuzzer's -timeout ends that process. The fuzzer's memory
// limit measures its own process only: the child meets the fuzzer's limit on
// a single allocation (-malloc_limit_mb, by default -rss_limit_mb), not on
// the whole of its memory. The child ends without the leak check that ends a
// process under the sanitizers, and the fuzzer's check after an input sees
// only its own process: leaks of the code under test show in the tests under
// the sanitizers, not in such a target.

#include <functional>

// Runs body() in a child process as the comment above says; returns when the
// child has ended normally and its coverage is the fuzzer's.
void runInFreshProcess(const std::function<void()>& body);
