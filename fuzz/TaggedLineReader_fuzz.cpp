// Arbitrary bytes as a record file read by the tagged-line reader. The first
// byte picks the current encoding: 2 (read as it is) or 8 (Shift-JIS, read
// through a temporary EUC-JP translation); the rest is the file. Runs in an
// empty temporary directory with a fixed environment.
//
// With encoding 2 the records must be exactly those of a plain reference
// reading (CR LF folded to LF, split at LF, a last line without LF kept,
// lines beginning with '<' and holding a '>'). With either encoding every
// record is well formed, and no temporary file is left once the reader goes.
// Every failure must be a configuration exception.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "FuzzWorkDirectory.h"
#include "app/C_CmdArgs.h"
#include "app/C_ConfigurationException.h"
#include "app/C_CurrentArgs.h"
#include "app/QL_Encoding.h"
#include "app/TaggedLineReader.h"
#include "platform/Process.h"

namespace {

using Records = std::vector<std::pair<std::string, std::string>>;

std::string& temporaryDirectory() {
    static std::string directory;
    return directory;
}

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

Records referenceRecords(const std::string& bytes) {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
            continue;
        }
        text += bytes[i];
    }
    Records records;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        std::size_t close = line.find('>');
        if (!line.empty() && line[0] == '<' && close != std::string::npos) {
            records.emplace_back(line.substr(1, close - 1), line);
        }
        start = end + 1;
    }
    return records;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path directory =
        enterFuzzWorkDirectory(argc, argv, "trelimp_TaggedLineReader_fuzz", {"temporary"});
    temporaryDirectory() = (directory / "temporary").string();
    ::setenv("ZECBIN", directory.c_str(), 1);
    ::setenv("ZECTEMPFILES", temporaryDirectory().c_str(), 1);
    C_CmdArgs args("zec");
    setCurrentArgs(args);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool shiftJis = (data[0] & 1) != 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string path = fuzzWorkDirectory() + "/records.met";
    writeFuzzInputFile(path, bytes);
    setCurrentEncoding(QL_Encoding(shiftJis ? kEncodingSjis : kEncodingDefault));

    Records records;
    try {
        TaggedLineReader reader;
        check(reader.open(path));
        const TaggedLineReader end;
        for (; reader != end; ++reader) {
            const std::string& tag = reader.current().first;
            const std::string& line = reader.current().second;
            check(line.size() >= tag.size() + 2 && line[0] == '<' && line[tag.size() + 1] == '>');
            check(line.compare(1, tag.size(), tag) == 0 && tag.find('>') == std::string::npos);
            check(line.find('\n') == std::string::npos);
            records.push_back(reader.current());
        }
    } catch (const C_ConfigurationException&) {
        // Every failure of a record file is a configuration error.
    }
    check(std::filesystem::is_empty(temporaryDirectory()));
    if (!shiftJis) {
        check(records == referenceRecords(bytes));
    }
    return 0;
}
