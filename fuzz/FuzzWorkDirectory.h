#pragma once

// The working directory of a fuzz target. A fuzzed input can name any file
// and any variable, so every target runs in an empty directory of its own,
// with HOME and TMP pointing at it and no language setting, and nothing of
// the machine's user is read or written. The fuzzer's own arguments that
// name files still name the files meant where the fuzzer was started.

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/Process.h"

// The path of the work directory; empty before enterFuzzWorkDirectory.
inline std::string& fuzzWorkDirectory() {
    static std::string directory;
    return directory;
}

// path made absolute against start; an empty path stays empty.
inline std::string anchoredFuzzPath(const std::filesystem::path& start, const std::string& path) {
    if (path.empty() || std::filesystem::path(path).is_absolute()) {
        return path;
    }
    return (start / path).string();
}

// One fuzzer argument with what names a file in it made absolute against
// start: a word that is no flag (a corpus directory or an input file), the
// value of a flag that names a file or a file prefix, each entry of the
// comma-separated list of -seed_inputs (or the file after its '@'). Other
// flags come back unchanged.
inline std::string anchoredFuzzArgument(const std::filesystem::path& start,
                                        const std::string& word) {
    if (word.empty() || word[0] != '-') {
        return anchoredFuzzPath(start, word);
    }
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) {
        return word;
    }
    const std::string_view flag = std::string_view(word).substr(0, equals);
    const std::string value = word.substr(equals + 1);
    const std::string prefix = word.substr(0, equals + 1);
    for (std::string_view named :
         {"-dict", "-artifact_prefix", "-exact_artifact_path", "-merge_control_file",
          "-features_dir", "-mutation_graph_file", "-data_flow_trace", "-stop_file"}) {
        if (flag == named) {
            return prefix + anchoredFuzzPath(start, value);
        }
    }
    if (flag != "-seed_inputs") {
        return word;
    }
    if (!value.empty() && value[0] == '@') {
        return prefix + "@" + anchoredFuzzPath(start, value.substr(1));
    }
    std::string list;
    std::size_t begin = 0;
    while (begin <= value.size()) {
        std::size_t end = value.find(',', begin);
        if (end == std::string::npos) {
            end = value.size();
        }
        list += (begin == 0 ? "" : ",") + anchoredFuzzPath(start, value.substr(begin, end - begin));
        begin = end + 1;
    }
    return prefix + list;
}

// Rewrites the fuzzer's arguments (as LLVMFuzzerInitialize receives them,
// before the fuzzer reads them) with every file they name anchored at the
// current directory (anchoredFuzzArgument). The program (argv[0]) stays as
// given, since the fuzzer refuses a changed one: for the modes that start the
// target again (-fork, -jobs, -merge), start it by an absolute path. When no
// -artifact_prefix is given, one naming the current directory is added, so
// that crash files land there rather than in the work directory. The new
// arguments live until exit.
inline void anchorFuzzerArguments(int* argc, char*** argv) {
    static std::vector<std::string> words;
    static std::vector<char*> pointers;
    const std::filesystem::path start = std::filesystem::current_path();
    words.clear();
    bool hasArtifactPrefix = false;
    for (int i = 0; i < *argc; ++i) {
        const std::string word = (*argv)[i];
        hasArtifactPrefix = hasArtifactPrefix || word.rfind("-artifact_prefix=", 0) == 0;
        words.push_back(i > 0 ? anchoredFuzzArgument(start, word) : word);
    }
    if (!hasArtifactPrefix) {
        words.push_back("-artifact_prefix=" + start.string() + "/");
    }
    pointers.clear();
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    *argc = static_cast<int>(words.size());
    *argv = pointers.data();
}

// Anchors the fuzzer's arguments (anchorFuzzerArguments), then makes an
// empty directory "<name>_<process id>" under the system's temporary folder
// with the given subfolders, makes it the working directory, sets HOME and
// TMP to it, unsets LANG and NO_LANG_CACHE, and has it removed when this
// process exits (not when a child forked from it does).
// Returns its path. Call from LLVMFuzzerInitialize with its arguments.
inline std::filesystem::path enterFuzzWorkDirectory(
    int* argc, char*** argv, const char* name, std::initializer_list<const char*> subfolders = {}) {
    anchorFuzzerArguments(argc, argv);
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
    static const unsigned long owner = platform::currentProcessId();
    std::atexit([] {
        if (platform::currentProcessId() != owner) {
            return;  // a child process (runInFreshProcess) leaves it to the fuzzer's
        }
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

// text with every "@ROOT@" replaced by the work directory, as the record
// files of the seed corpora name their sources.
inline std::string withFuzzWorkDirectory(std::string text) {
    const std::string placeholder = "@ROOT@";
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + fuzzWorkDirectory().size())) {
        text.replace(at, placeholder.size(), fuzzWorkDirectory());
    }
    return text;
}

// Writes bytes as the whole content of the file at path. The old file is
// removed first, not truncated: a file system may write a truncated file's
// data through to the disk when it is closed (ext4 does), which would cost
// every input milliseconds.
inline void writeFuzzInputFile(const std::string& path, std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A stream buffer that swallows everything written to it: the sink for the
// messages of the code under test (a fuzzed input may make it report on
// every line, which would flood the fuzzer's output).
class DiscardingBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// The process's one discarding buffer, for std::cout, std::cerr or std::clog
// (stream.rdbuf(&discardingBuffer())). The fuzzer's own reports do not go
// through these streams.
inline DiscardingBuffer& discardingBuffer() {
    static DiscardingBuffer buffer;
    return buffer;
}

// Adds -runs=limit to a fuzzing run unless a run count no larger is given:
// for a target whose process-wide state grows with every input, so that one
// process reads at most limit inputs (the replay of the corpus counts) and a
// longer campaign starts the target again on the same corpus (.ci/run does).
// A run over input files alone (reproducing a crash) reads each file -runs
// times and is left as it is, and so is the parent of fork mode (-fork=N,
// N > 0): there -runs caps the inputs of all its children together, while
// each child, started without -fork and -runs, is capped by its own call.
// Call from LLVMFuzzerInitialize; the new arguments live until exit.
inline void capFuzzerRuns(int* argc, char*** argv, long limit) {
    static std::vector<std::string> words;
    static std::vector<char*> pointers;
    for (int i = 1; i < *argc; ++i) {
        const std::string_view word = (*argv)[i];
        if (word.substr(0, 6) == "-fork=" && std::strtol(word.data() + 6, nullptr, 10) > 0) {
            return;
        }
        if (word.substr(0, 6) == "-runs=") {
            const long runs = std::strtol(word.data() + 6, nullptr, 10);
            if (runs >= 0 && runs <= limit) {
                return;
            }
        } else if (!word.empty() && word[0] != '-' &&
                   std::filesystem::is_regular_file(std::string(word))) {
            return;
        }
    }
    words.assign(*argv, *argv + *argc);
    words.push_back("-runs=" + std::to_string(limit));
    pointers.clear();
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    *argc = static_cast<int>(words.size());
    *argv = pointers.data();
}
