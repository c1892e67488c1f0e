// gen-corpus: writes a synthetic analysed project for the whole-run
// benchmark (bench/whole-run). The usage text documents the corpus's shape.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "CorpusShape.h"
#include "ProjectModel.h"
#include "RecordWriter.h"

namespace {

// Parses base-10 text and stores it in value only on success; empty text, trailing characters (as
// in "12x") or a number outside [low, high] give false and leave value unchanged.
bool parseNumber(const char* text, long long low, long long high, long long& value) {
    char* end = nullptr;
    const long long number = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || number < low || number > high) {
        return false;
    }
    value = number;
    return true;
}

// Reads the options into shape; false (after a message) on a usage error.
bool parseArguments(int argc, char** argv, CorpusShape& shape, bool& help) {
    // Words are read left to right, and --help or -h returns true at once, so words after it are
    // never checked.
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        long long value = 0;
        if (word == "--help" || word == "-h") {
            help = true;
            return true;
        }
        if (word == "--no-files") {
            shape.touchFiles = false;
            continue;
        }
        // The missing-value check comes before the branches below, so argv[++i] never reads past
        // the last word.
        const bool takesValue = word == "--sources" || word == "--seed" || word == "--c-percent";
        if (takesValue && i + 1 >= argc) {
            std::cerr << "gen-corpus: " << word << " needs a value\n";
            return false;
        }
        if (word == "--sources") {
            if (!parseNumber(argv[++i], 1, 10000000, value)) {
                std::cerr << "gen-corpus: --sources needs a number from 1 to 10000000\n";
                return false;
            }
            shape.sources = static_cast<int>(value);
        } else if (word == "--seed") {
            // The upper bound is the largest signed long long, because parseNumber works in that
            // type, so seeds stop at 2^63-1.
            if (!parseNumber(argv[++i], 0, 0x7FFFFFFFFFFFFFFFLL, value)) {
                std::cerr << "gen-corpus: --seed needs a non-negative number\n";
                return false;
            }
            shape.seed = static_cast<std::uint64_t>(value);
        } else if (word == "--c-percent") {
            if (!parseNumber(argv[++i], 0, 100, value)) {
                std::cerr << "gen-corpus: --c-percent needs a number from 0 to 100\n";
                return false;
            }
            shape.cModulePercent = static_cast<int>(value);
        } else if (!word.empty() && word[0] == '-') {
            std::cerr << "gen-corpus: unknown option " << word << "\n";
            return false;
        } else if (shape.directory.empty()) {
            shape.directory = word;
        } else {
            std::cerr << "gen-corpus: more than one directory given\n";
            return false;
        }
    }
    if (shape.directory.empty()) {
        std::cerr << "gen-corpus: no directory given\n";
        return false;
    }
    return true;
}

// Creates or truncates the file; an empty text still leaves an empty file, which is how headers
// and sources are created below. A failed open or write shows when the stream is flushed, and
// becomes a runtime_error that main reports.
void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// The bytes-a-line figure is 0.0 when no lines were written, so there is no division by zero.
void printCounts(const CorpusShape& shape, const Project& project, const LineCounts& counts) {
    std::printf("corpus %s: seed %llu\n", shape.directory.c_str(),
                static_cast<unsigned long long>(shape.seed));
    std::printf("sources %zu, headers %zu, modules %zu\n", project.sources.size(),
                project.headers.size(), project.modules.size());
    std::printf("record files %zu, lines %llu, bytes %llu (%.1f bytes a line)\n",
                project.sources.size(), static_cast<unsigned long long>(counts.lines()),
                static_cast<unsigned long long>(counts.bytes),
                counts.lines() == 0
                    ? 0.0
                    : static_cast<double>(counts.bytes) / static_cast<double>(counts.lines()));
    std::printf("lines by kind: DEFINE %llu, R-I %llu, EXTV %llu, S %llu",
                static_cast<unsigned long long>(counts.defines),
                static_cast<unsigned long long>(counts.includes),
                static_cast<unsigned long long>(counts.externVariables),
                static_cast<unsigned long long>(counts.metrics));
    // Only non-empty relation kinds are printed, with the index turned into a letter: relations[1]
    // = 5 prints ", R-B 5".
    for (std::size_t kind = 0; kind < counts.relations.size(); ++kind) {
        if (counts.relations[kind] != 0) {
            std::printf(", R-%c %llu", static_cast<char>('A' + kind),
                        static_cast<unsigned long long>(counts.relations[kind]));
        }
    }
    std::printf("\n");
}

}  // namespace

// Exit code 2 on a usage error, with the usage text on standard error; 0 for help or success; 1
// when an exception ends the run.
int main(int argc, char** argv) {
    CorpusShape shape;
    bool help = false;
    if (!parseArguments(argc, argv, shape, help)) {
        std::cerr << shape.usageText();
        return 2;
    }
    if (help) {
        std::cout << shape.usageText();
        return 0;
    }
    try {
        // lexically_normal keeps a trailing slash, so "out/" becomes "/work/out/" and the pop_back
        // below makes it "/work/out"; size > 1 keeps the root "/" as it is.
        shape.directory = std::filesystem::absolute(shape.directory).lexically_normal().string();
        if (shape.directory.size() > 1 && shape.directory.back() == '/') {
            shape.directory.pop_back();
        }
        const Project project = buildProject(shape);
        const std::filesystem::path root = shape.directory;
        std::filesystem::create_directories(root / "bin");
        for (const std::string& directory : project.directories) {
            std::filesystem::create_directories(directory);
        }
        writeText(root / "bin" / "zec.cfg", "#options\n");
        writeText(root / "bin" / "zecpp.cfg", "#options\n");
        // With --no-files, no empty header or source files are created; only the configuration,
        // record and list files are written.
        if (shape.touchFiles) {
            for (const Header& header : project.headers) {
                writeText(header.path, "");
            }
        }

        // The constructor renders the header blocks once; project is declared earlier in this
        // scope, so it outlives the writer.
        RecordWriter writer(project, shape);
        LineCounts counts;
        // text is reused for every source: recordFile replaces its content, and counts add up over
        // all sources.
        std::string text;
        std::string list;
        // The via file starts with "-outputpath" and the record directory, then lists each source
        // path on its own line; records.list names each record file on a line, in the same source
        // order.
        std::string via = "-outputpath\n" + project.recordDirectory + "\n";
        for (int i = 0; i < static_cast<int>(project.sources.size()); ++i) {
            const Source& source = project.sources[static_cast<std::size_t>(i)];
            writer.recordFile(i, text, counts);
            const std::string record = project.recordDirectory + "/" + source.baseName + ".met";
            writeText(record, text);
            if (shape.touchFiles) {
                writeText(source.path, "");
            }
            list += record + "\n";
            via += source.path + "\n";
        }
        writeText(root / "records.list", list);
        writeText(root / "trelimp.via", via);
        printCounts(shape, project, counts);
    } catch (const std::exception& error) {
        std::cerr << "gen-corpus: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
