// record-scan: the tagged-line reader alone over record files, the baseline
// of the whole-run benchmark (bench/whole-run). It reads every record file
// with TaggedLineReader, as trelimp's record-file reader does, and touches
// each record (counts records, tag bytes and line bytes), so that the time
// measured is the reading and splitting of the lines without any model.
//
// usage: record-scan [--product zec|zecpp] [--list FILE]... [RECORD-FILE]...
// A list file names one record file a line. The product (default zecpp)
// selects the encoding settings, as in a trelimp run; its BIN variable
// (ZECBIN or ZECPPBIN) must be set. Prints one line of counts; exit code 1
// when a file cannot be opened (after reading the others), 2 on a usage error.
// --help (or -h) prints the usage on standard output and exits 0.

#include <cstdint>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/TaggedLineReader.h"

namespace {

constexpr const char* usageText =
    "usage: record-scan [--product zec|zecpp] [--list FILE]... [RECORD-FILE]...\n"
    "Reads record files with the tagged-line reader alone and prints one line of counts.\n"
    "  --product P  zec or zecpp (default zecpp): the encoding settings; its BIN\n"
    "               variable (ZECBIN or ZECPPBIN) must be set\n"
    "  --list FILE  a file that names one record file a line (may be repeated)\n"
    "  --help, -h   this text\n"
    "Exit code 1 when a record file cannot be opened, 2 on a usage error.\n";

struct ScanCounts {
    std::uint64_t files = 0;
    std::uint64_t records = 0;
    std::uint64_t tagBytes = 0;
    std::uint64_t lineBytes = 0;
    std::uint64_t unreadable = 0;
};

void scan(const std::string& path, ScanCounts& counts) {
    TaggedLineReader reader;
    if (!reader.open(path)) {
        std::fprintf(stderr, "record-scan: cannot open %s\n", path.c_str());
        ++counts.unreadable;
        return;
    }
    ++counts.files;
    const TaggedLineReader end;
    for (; reader != end; ++reader) {
        const TaggedLineReader::Record& record = reader.current();
        ++counts.records;
        counts.tagBytes += record.first.size();
        counts.lineBytes += record.second.size();
    }
}

bool readList(const std::string& listFile, std::vector<std::string>& files) {
    std::ifstream in(listFile);
    if (!in) {
        std::fprintf(stderr, "record-scan: cannot read the list %s\n", listFile.c_str());
        return false;
    }
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) {
            files.push_back(line);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string product = "zecpp";
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--help" || word == "-h") {
            std::fputs(usageText, stdout);
            return 0;
        }
        if ((word == "--product" || word == "--list") && i + 1 >= argc) {
            std::fprintf(stderr, "record-scan: %s needs a value\n", word.c_str());
            std::fputs(usageText, stderr);
            return 2;
        }
        if (word == "--product") {
            product = argv[++i];
        } else if (word == "--list") {
            if (!readList(argv[++i], files)) {
                return 2;
            }
        } else {
            files.push_back(word);
        }
    }
    try {
        // The reader translates with the current arguments' encoding.
        setCurrentArgs(C_CmdArgs(product.c_str()));
        ScanCounts counts;
        for (const std::string& file : files) {
            scan(file, counts);
        }
        std::printf("files %llu records %llu tag-bytes %llu line-bytes %llu\n",
                    static_cast<unsigned long long>(counts.files),
                    static_cast<unsigned long long>(counts.records),
                    static_cast<unsigned long long>(counts.tagBytes),
                    static_cast<unsigned long long>(counts.lineBytes));
        return counts.unreadable == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "record-scan: %s\n", error.what());
        return 2;
    }
}
