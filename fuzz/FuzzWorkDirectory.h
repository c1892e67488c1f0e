#pragma once

// The working directory of a fuzz target. A fuzzed input can name any file
// and any variable, so every target runs in an empty directory of its own,
// with HOME and TMP pointing at it and no language setting, and nothing of
// the machine's user is read or written.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

#include "platform/Process.h"

// The path of the work directory; empty before enterFuzzWorkDirectory.
inline std::string& fuzzWorkDirectory() {
    static std::string directory;
    return directory;
}

// Makes an empty directory "<name>_<process id>" under the system's temporary
// folder with the given subfolders, makes it the working directory, sets HOME
// and TMP to it, unsets LANG and NO_LANG_CACHE, and has it removed at exit.
// Returns its path.
inline std::filesystem::path enterFuzzWorkDirectory(
    const char* name, std::initializer_list<const char*> subfolders = {}) {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() /
        (std::string(name) + "_" + std::to_string(platform::currentProcessId()));
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    for (const char* subfolder : subfolders) {
        std::filesystem::create_directories(directory / subfolder);
    }
    std::filesystem::current_path(directory);
    fuzzWorkDirectory() = directory.string();
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
        std::filesystem::remove_all(fuzzWorkDirectory(), ignored);
    });
    ::setenv("HOME", directory.c_str(), 1);
    ::setenv("TMP", directory.c_str(), 1);
    ::unsetenv("LANG");
    ::unsetenv("NO_LANG_CACHE");
    return directory;
}
