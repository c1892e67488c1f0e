// Arbitrary bytes as a record file, read through the record-handler registry
// with the DEFINE reader registered (and listened to, so that every define
// goes through linking into the symbol table). When the first byte is odd,
// every line of the rest gets "<DEFINE> " in front, so that the bytes reach
// the DEFINE parser; otherwise the rest is the file as it is. Runs in an
// empty temporary directory with a fixed environment.
//
// Nothing may crash, trip a sanitizer or an assertion. After each input the
// symbols made from it must be sound: a representative define, and define
// sets in P_DefineCompare order with every member found by its own order
// (kind changes re-sort the sets that hold a define). Every line of the input
// must also split into the same DEFINE fields on the parser's one-scan road
// as on its field-by-field road.

#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "FuzzWorkDirectory.h"
#include "anlsrslt/DefineCallbacks.h"
#include "anlsrslt/DefineRecordParser.h"
#include "anlsrslt/P_Define.h"
#include "anlsrslt/P_DefineCompare.h"
#include "anlsrslt/P_Symbol.h"
#include "anlsrslt/RecordFileReader.h"
#include "anlsrslt/SymbolTable.h"
#include "app/C_CmdArgs.h"
#include "app/C_ConfigurationException.h"
#include "app/C_CurrentArgs.h"
#include "app/U_FilenameConversions.h"
#include "platform/Process.h"
#include "util/U_Filename.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void newSymbol(P_Symbol* symbol, P_Define* define) {
    check(symbol != nullptr && define != nullptr);
}

// Every member of set is found through the set's own order, by identity.
void checkOrdered(const P_DefineSet& set) {
    check(std::is_sorted(set.begin(), set.end(), P_DefineCompare()));
    for (const U_RefPtr<P_Define>& def : set) {
        auto found = set.find(def);
        check(found != set.end() && found->pointer() == def.pointer());
    }
}

void checkSymbol(const P_Symbol& symbol) {
    check(symbol.lastDefine().isSet());
    check(symbol.definitionOrLastDefine() != nullptr);
    checkOrdered(symbol.defines());
}

// The parser's two roads agree on line.
void checkSplit(std::string_view line) {
    DefineRecordFields fast;
    DefineRecordFields general;
    const bool fastOk = splitDefineRecord(line, fast);
    const std::string fastFile(fast.file);
    const bool generalOk = splitDefineRecordGenerally(line, general);
    check(fastOk == generalOk);
    if (fastOk) {
        check(fast.name == general.name && fastFile == general.file && fast.line == general.line &&
              fast.flag == general.flag && fast.kind == general.kind &&
              fast.space == general.space && fast.category == general.category &&
              fast.linkage == general.linkage && fast.type == general.type &&
              fast.attributes == general.attributes &&
              fast.nameMayChangeInEncoding == general.nameMayChangeInEncoding);
    }
}

void checkSplits(const std::string& file) {
    std::string_view rest(file);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        checkSplit(rest.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(end + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::filesystem::path directory =
        enterFuzzWorkDirectory(argc, argv, "trelimp_DefineReader_fuzz", {"temporary", "out"});
    ::setenv("ZECBIN", directory.c_str(), 1);
    ::setenv("ZECTEMPFILES", (directory / "temporary").c_str(), 1);
    setCurrentArgs(C_CmdArgs("zec"));
    P_registerNewSymbolCallback(newSymbol);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool defineLines = (data[0] & 1) != 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string file;
    if (defineLines) {
        file = "<DEFINE> ";
        for (char byte : bytes) {
            file += byte;
            if (byte == '\n') {
                file += "<DEFINE> ";
            }
        }
    } else {
        file = bytes;
    }
    writeFuzzInputFile(fuzzWorkDirectory() + "/out/source.c.met", file);
    checkSplits(file);

    // A table of its own per input keeps the memory of a long run bounded
    // (define linking's tables still grow).
    SymbolTable table;
    try {
        readSourceRecords(fromInternalPath(fuzzWorkDirectory() + "/out"),
                          fromInternalPath("source.c"), &table);
    } catch (const C_ConfigurationException&) {
        // The only failure a record file may cause (its translation).
    }
    for (const U_RefPtr<P_Symbol>& symbol : table.symbols()) {
        checkSymbol(*symbol);
    }
    return 0;
}
