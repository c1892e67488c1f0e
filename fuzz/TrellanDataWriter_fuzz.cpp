// Arbitrary bytes as the record files of a small project, read and written
// as trelimp reads and writes them: trelimp's member run (TRELIMPDriver::
// process) with its own registration (registerCallbacks), the Trellan writer
// writing into memory in place of standard output.
//
// The first byte picks the product: bit 0 clear ZEC with the sources a.c,
// b.c, c.c, set ZECPP with a.cpp, b.cpp, c.cpp (all under @ROOT@/src, which
// also holds the empty headers a.h, b.h, c.h). The rest is split at each
// "\n%%\n" into the record files of up to three sources, in that order (the
// third takes every later separator as it is); each source with a record
// file is listed on the command line. Every "@ROOT@" of a record file stands
// for the work directory, so that the seeds can name the sources. Runs in an
// empty temporary directory with a fixed environment; standard error goes to
// a buffer that is shown only when a check fails.
//
// Checked for every input: no crash, no sanitizer report, the member run
// ends with 0, and the whole of standard output is well formed Trellan data:
// the header and the sections in their order, "numFiles" equal to the rows
// of Files, every row and line of the fields its section gives it, and every
// reference "fileId:entityId" of an entity or relation line resolved: an
// entity id by its Names row, a file id (other than 0) by its Files row, and
// a reference to a file itself ("fileId:0") only to a listed file.
//
// Each input runs in a process of its own, forked from the fuzzer's
// (runInFreshProcess): the model is process-wide and the writer walks the
// whole of it, so each input meets an empty model, the check covers the
// output of that input's record files alone, and the time per input does not
// grow with the inputs read before it.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzFreshProcess.h"
#include "FuzzWorkDirectory.h"
#include "app/C_CmdArgs.h"
#include "app/C_OrphanFileHandler.h"
#include "driver/ReaderRegistration.h"
#include "driver/TRELIMPDriver.h"

namespace {

constexpr std::string_view kSeparator = "\n%%\n";
constexpr std::size_t kSourceCount = 3;
const char* const kSourceStems[kSourceCount] = {"a", "b", "c"};

struct State {
    std::stringbuf output;
    std::stringbuf errors;
};

State& state() {
    static State instance;
    return instance;
}

[[noreturn]] void fail(const char* reason, std::string_view line) {
    std::fprintf(stderr, "TrellanDataWriter_fuzz: %s: \"%.*s\"\n--- standard error:\n%s\n", reason,
                 static_cast<int>(line.size()), line.data(), state().errors.str().c_str());
    std::abort();
}

void require(bool condition, const char* reason, std::string_view line) {
    if (!condition) {
        fail(reason, line);
    }
}

bool isNumber(std::string_view text) {
    if (text.empty() || text.size() > 10) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

long toNumber(std::string_view text) {
    return std::stol(std::string(text));
}

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) {
            return parts;
        }
        text.remove_prefix(at + 1);
    }
}

// Reads the Trellan data line by line and aborts at the first fault.
class TrellanDataCheck {
public:
    explicit TrellanDataCheck(std::string_view text) : m_text(text) {}

    void run() {
        require(!m_text.empty() && m_text.back() == '\n', "output does not end a line", m_text);
        m_lines = splitAt(m_text.substr(0, m_text.size() - 1), '\n');
        header();
        expect("Metrics");
        expect("cyclomatic complexity");
        expect("lines of code");
        expect("");
        expect("Files");
        files();
        expect("Names");
        names();
        expect("Entities");
        entities();
    }

private:
    std::string_view next(const char* what) {
        require(m_at < m_lines.size(), what, "(end of output)");
        return m_lines[m_at++];
    }

    void expect(std::string_view line) {
        const std::string_view found = next("output ends early");
        require(found == line, "unexpected line", found);
    }

    void header() {
        expect("ZEC data\t1.0");
        expect("project\twhatever");
        expect("compiler\twhatever");
        expect("os\twindows");
        const std::string_view date = next("no date line");
        const std::string_view form = "generated-at\t99/99/99";
        bool fits = date.size() == form.size();
        for (std::size_t i = 0; fits && i < form.size(); ++i) {
            fits = form[i] == '9' ? date[i] >= '0' && date[i] <= '9' : date[i] == form[i];
        }
        require(fits, "bad date line", date);
        const std::string_view count = next("no numFiles line");
        require(count.substr(0, 9) == "numFiles\t" && isNumber(count.substr(9)),
                "bad numFiles line", count);
        m_fileCount = toNumber(count.substr(9));
        expect("");
    }

    // Rows "id\t0\tpath", ids 1, 2, ... in order, then the empty line.
    void files() {
        for (std::string_view row = next("Files not ended"); !row.empty();
             row = next("Files not ended")) {
            const std::vector<std::string_view> fields = splitAt(row, '\t');
            require(fields.size() >= 3 && isNumber(fields[0]) && fields[1] == "0", "bad Files row",
                    row);
            require(toNumber(fields[0]) == static_cast<long>(m_fileIds.size()) + 1,
                    "Files ids out of order", row);
            m_fileIds.insert(toNumber(fields[0]));
        }
        require(static_cast<long>(m_fileIds.size()) == m_fileCount, "numFiles is not the row count",
                std::to_string(m_fileIds.size()));
    }

    // Rows "id\tscope name parameters mark", distinct positive ids, then the
    // empty line.
    void names() {
        for (std::string_view row = next("Names not ended"); !row.empty();
             row = next("Names not ended")) {
            const std::size_t tab = row.find('\t');
            require(tab != std::string_view::npos && isNumber(row.substr(0, tab)), "bad Names row",
                    row);
            const long id = toNumber(row.substr(0, tab));
            require(id > 0 && m_entityIds.insert(id).second, "bad or repeated Names id", row);
            require(row.size() > tab + 2, "Names row without text", row);
            const std::string_view mark = row.substr(row.size() - 2);
            require(mark == " c" || mark == " n", "bad class mark", row);
        }
    }

    // "fileId:entityId" resolved as the header comment says.
    void reference(std::string_view text, std::string_view line) {
        const std::size_t colon = text.find(':');
        require(colon != std::string_view::npos && isNumber(text.substr(0, colon)) &&
                    isNumber(text.substr(colon + 1)),
                "bad reference", line);
        const long file = toNumber(text.substr(0, colon));
        const long entity = toNumber(text.substr(colon + 1));
        if (entity == 0) {
            require(m_fileIds.count(file) == 1, "reference to an unlisted file", line);
            return;
        }
        require(m_entityIds.count(entity) == 1, "entity id without Names row", line);
        require(file == 0 || m_fileIds.count(file) == 1, "file id without Files row", line);
    }

    // Entity lines "ref\tkind\tline[\t+\tcomplexity\tlines]" and indented
    // relation and include lines "\tref\tletter\tline".
    void entities() {
        while (m_at < m_lines.size()) {
            const std::string_view line = m_lines[m_at++];
            const bool indented = !line.empty() && line[0] == '\t';
            const std::vector<std::string_view> fields =
                splitAt(indented ? line.substr(1) : line, '\t');
            require(fields.size() >= 3 && !fields[1].empty() && isNumber(fields[2]),
                    "bad Entities line", line);
            require(indented ? fields.size() == 3 : fields.size() == 3 || fields[3] == "+",
                    "bad Entities line", line);
            reference(fields[0], line);
        }
    }

    std::string_view m_text;
    std::vector<std::string_view> m_lines;
    std::size_t m_at = 0;
    long m_fileCount = 0;
    std::set<long> m_fileIds;
    std::set<long> m_entityIds;
};

// Reads and writes one input's record files and checks the output.
void readAndWrite(const std::uint8_t* data, std::size_t size) {
    State& s = state();
    const bool cpp = (data[0] & 1) != 0;
    const std::string extension = cpp ? ".cpp" : ".c";
    const std::string& directory = fuzzWorkDirectory();

    std::vector<std::string> words = {"-outputpath", directory + "/out"};
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    for (std::size_t source = 0; source < kSourceCount; ++source) {
        const std::size_t at =
            source + 1 < kSourceCount ? rest.find(kSeparator) : std::string_view::npos;
        const std::string name = kSourceStems[source] + extension;
        writeFuzzInputFile(directory + "/out/" + name + ".met",
                           withFuzzWorkDirectory(std::string(rest.substr(0, at))));
        words.push_back(directory + "/src/" + name);
        if (at == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(at + kSeparator.size());
    }

    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    C_OrphanFileHandler files;
    U_RefPtr<C_CmdArgs> args(
        new C_CmdArgs(cpp ? "ZECPP" : "ZEC", static_cast<int>(pointers.size()), pointers.data()));
    args->processOptions(&files);

    TRELIMPDriver driver(&registerCallbacks);
    const int result = driver.process(args, &files);
    std::cout.flush();
    require(result == 0, "the member run failed", std::to_string(result));
    const std::string output = s.output.str();
    TrellanDataCheck(output).run();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path directory = enterFuzzWorkDirectory(
        argc, argv, "trelimp_TrellanDataWriter_fuzz", {"bin", "src", "out", "temporary"});
    for (const char* product : {"ZEC", "ZECPP"}) {
        const std::string name = product;
        ::setenv((name + "BIN").c_str(), (directory / "bin").c_str(), 1);
        ::setenv((name + "TEMPFILES").c_str(), (directory / "temporary").c_str(), 1);
        ::unsetenv((name + "RCPATH").c_str());
        ::unsetenv((name + "OUTPATH").c_str());
    }
    writeFuzzInputFile((directory / "bin" / "zec.cfg").string(), "#options\n");
    writeFuzzInputFile((directory / "bin" / "zecpp.cfg").string(), "#options\n");
    for (const char* stem : kSourceStems) {
        for (const char* extension : {".c", ".cpp", ".h"}) {
            writeFuzzInputFile((directory / "src" / (std::string(stem) + extension)).string(), "");
        }
    }
    std::cout.rdbuf(&state().output);
    std::cerr.rdbuf(&state().errors);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 0) {
        runInFreshProcess([data, size] { readAndWrite(data, size); });
    }
    return 0;
}
