#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "platform/Process.h"

// What the benchmarks that generate their input share.

// A small deterministic generator (xorshift), so that every run writes the
// same files.
class BenchRandom {
public:
    std::uint32_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<std::uint32_t>(m_state);
    }
    std::uint32_t below(std::uint32_t limit) { return next() % limit; }

private:
    std::uint64_t m_state = 0x9E3779B97F4A7C15ull;
};

// A scratch directory of the benchmark named bench, made (with its parents)
// when missing: trelimp_<bench>_<process id> in the system's temporary
// directory, so that two runs side by side do not meet. Throws
// std::filesystem::filesystem_error when it cannot be made.
inline std::filesystem::path makeBenchDirectory(const std::string& bench) {
    std::filesystem::path directory =
        std::filesystem::temp_directory_path() /
        ("trelimp_" + bench + "_" + std::to_string(platform::currentProcessId()));
    std::filesystem::create_directories(directory);
    return directory;
}

// Makes directory the product's BIN, temporary, home and TMP folder, clears
// the language setting and the output and rc paths, and installs the command
// line of product "zec" as the current arguments, so that every reader of
// the benchmark (the baselines' tagged-line reader too) runs with the
// current encoding.
inline void enterBenchDirectory(const std::string& directory) {
    for (const char* name : {"ZECBIN", "ZECTEMPFILES", "HOME", "TMP"}) {
        ::setenv(name, directory.c_str(), 1);
    }
    for (const char* name : {"LANG", "NO_LANG_CACHE", "ZECOUTPATH", "ZECRCPATH"}) {
        ::unsetenv(name);
    }
    setCurrentArgs(C_CmdArgs("zec"));
}
