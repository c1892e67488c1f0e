#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Runs a program as a child process for whole-program tests and collects what
// it wrote and how it ended.
struct ChildResult {
    std::string standardOutput;
    std::string standardError;
    // The exit code; -1 when the child was ended by a signal.
    int exitCode = -1;
    // The signal that ended the child, 0 when it exited.
    int terminatingSignal = 0;
};

struct ChildOptions {
    // The environment of the child, exactly (nothing is inherited).
    std::map<std::string, std::string> environment;
    // Working directory of the child; empty keeps the test's.
    std::string workingDirectory;
    // Bytes fed to the child's standard input (then closed).
    std::string standardInput;
    // When set, the child's standard output goes to this file (opened for
    // writing) instead of being collected.
    std::string standardOutputFile;
    // When not 0, the bytes of address space that the child may take
    // (RLIMIT_AS): an allocation beyond fails in the child instead of
    // growing on the machine. Does not mix with a sanitizer build's child,
    // which reserves far more address space at its start.
    std::uint64_t addressSpaceLimit = 0;
};

// Runs program with the arguments (argv[0] is the program path). Throws
// std::runtime_error when the child cannot be started.
ChildResult runChild(const std::string& program, const std::vector<std::string>& arguments,
                     const ChildOptions& options = {});
