// Arbitrary bytes as the record file of one source, read by the read driver
// with every reader that trelimp enables registered: "DEFINE" (through the
// define callbacks), "R" with the six relation kinds and the include
// relations, "EXTV" and "S". The debug words of the readers' reports are on;
// standard output is discarded. Runs in an empty temporary directory with a
// fixed environment; the model grows over the inputs as it grows over the
// record files of one run. The source is @ROOT@/src/a.c: every "@ROOT@" of
// the input stands for the work directory, so that the seeds' record lines
// can name the source being read.
//
// No input may crash, trip a sanitizer or end the process through an
// assertion, and every run of the driver must end normally with 0.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "FuzzWorkDirectory.h"
#include "anlsrslt/DefineCallbacks.h"
#include "anlsrslt/ExternVarRecord.h"
#include "anlsrslt/MetricRecord.h"
#include "anlsrslt/ModelRecords.h"
#include "anlsrslt/P_ReadDriver.h"
#include "anlsrslt/RelationInclude.h"
#include "anlsrslt/RelationRecord.h"
#include "app/C_CmdArgs.h"
#include "app/C_OrphanFileHandler.h"

namespace {

struct State {
    std::string directory;  // the work directory
    std::string recordFile;
    U_RefPtr<C_CmdArgs> args;
    C_OrphanFileHandler files;
};

State& state() {
    static State instance;
    return instance;
}

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void onDefine(P_Symbol*, P_Define*) {}

int registerReaders(U_RefPtr<C_CmdArgs>&, int&) {
    P_enableMetric("CY");
    enableRelationIncludeAndExternVarRecords();
    registerNewSymbolCallback(onDefine);
    registerDeclarationCallback(onDefine);
    registerDefinitionCallback(onDefine);
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    State& s = state();
    const std::filesystem::path directory =
        enterFuzzWorkDirectory(argc, argv, "trelimp_P_ReadDriver_fuzz", {"src"});
    s.directory = directory.string();
    s.recordFile = s.directory + "/a.c.met";
    ::setenv("ZECBIN", directory.c_str(), 1);
    ::unsetenv("ZECOUTPATH");
    std::ofstream(s.directory + "/zec.cfg") << "#options\n";

    std::vector<std::string> words = {"-outputpath",
                                      s.directory,
                                      "-debug",
                                      "show-relation-errors",
                                      "-debug",
                                      "show-extv-errors",
                                      "-debug",
                                      "show-symbol-errors",
                                      "-debug",
                                      "show-metric-errors",
                                      s.directory + "/src/a.c"};
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    s.args = new C_CmdArgs("zec", static_cast<int>(pointers.size()), pointers.data());
    s.args->processOptions(&s.files);
    check(s.files.size() == 1);

    std::cout.rdbuf(&discardingBuffer());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    State& s = state();
    std::ofstream(s.recordFile, std::ios::binary | std::ios::trunc)
        << withFuzzWorkDirectory(std::string(reinterpret_cast<const char*>(data), size));
    U_RefPtr<P_ReadDriver> driver(new P_ReadDriver("1.0", registerReaders));
    driver->setCmdArgs(s.args);
    check(driver->run(s.files) == 0);
    return 0;
}
