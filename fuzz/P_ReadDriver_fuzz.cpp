// Arbitrary bytes as the record file of one source, read by the read driver
// with trelimp's readers registered (registerTrelimpReaders: the metric
// codes with "S", the source hook, the six relation kinds and the include
// relations of "R", "EXTV", "DEFINE" with the scope-enclosing symbols), and
// what a client may add: the define callbacks, "ALLOC" and "CTLG"/"CTLGN"
// with a callback each, and "LIT". After each input the node and edge walks
// of the graphs it finished run to their end, and the literal walk goes a
// bounded number of steps (the store grows over the inputs) and gives its id
// back when it stops early. The debug words of the readers' reports are on;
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
#include "anlsrslt/AllocRecord.h"
#include "anlsrslt/ControlGraphIterators.h"
#include "anlsrslt/ControlGraphRecord.h"
#include "anlsrslt/DefineCallbacks.h"
#include "anlsrslt/ExternVarRecord.h"
#include "anlsrslt/LiteralIterators.h"
#include "anlsrslt/LiteralRecord.h"
#include "anlsrslt/P_ReadDriver.h"
#include "anlsrslt/RelationInclude.h"
#include "anlsrslt/RelationRecord.h"
#include "anlsrslt/postanalysis.h"
#include "app/C_CmdArgs.h"
#include "app/C_OrphanFileHandler.h"
#include "driver/ReaderRegistration.h"

namespace {

struct State {
    std::string directory;  // the work directory
    std::string recordFile;
    U_RefPtr<C_CmdArgs> args;
    C_OrphanFileHandler files;
    // The graphs finished by the current input.
    std::vector<P_ControlGraph*> graphs;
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

void onAlloc(P_Alloc* record) {
    check(P_getAllocName(record) != nullptr && P_getAllocFile(record) != nullptr &&
          P_getAllocSymbol(record) != nullptr);
    check(P_isAllocPlain(record) + P_isAllocArray(record) + P_isAllocOld(record) +
              P_isAllocOther(record) ==
          1);
}

void onGraph(P_ControlGraph* graph) {
    check(P_getControlGraphName(graph) != nullptr && P_getControlGraphSymbol(graph) != nullptr);
    state().graphs.push_back(graph);
}

// Walks the nodes and edges of the graphs of this input to their end; the
// id of an empty walk is given back.
void walkGraphs() {
    for (P_ControlGraph* graph : state().graphs) {
        std::size_t nodes = 0;
        const std::int32_t nodeId = getFirstControlGraphNode(graph);
        for (; !isControlGraphNodeAtEnd(nodeId); getNextControlGraphNode(nodeId)) {
            getCurrentControlGraphNode(nodeId);
            ++nodes;
        }
        check(nodes == getControlGraphNodes(graph).size());
        const std::int32_t edgeId = getFirstControlGraphEdge(graph);
        for (; !isControlGraphEdgeAtEnd(edgeId); getNextControlGraphEdge(edgeId)) {
            P_ControlGraphEdge* edge = getCurrentControlGraphEdge(edgeId);
            check(edge != nullptr);
            P_getControlGraphEdgeFrom(edge);
            P_getControlGraphEdgeTo(edge);
        }
        if (nodes == 0) {
            releaseControlGraphNodeIterator(nodeId);
        }
        if (getControlGraphEdges(graph).empty()) {
            releaseControlGraphEdgeIterator(edgeId);
        }
    }
    state().graphs.clear();
}

// Walks at most a bounded number of literals, asking each its predicates.
void walkLiterals() {
    std::int32_t id = getFirstLiteral();
    for (int step = 0; step < 64; ++step) {
        if (isLiteralAtEnd(id)) {
            break;
        }
        P_Literal* literal = getCurrentLiteral(id);
        check(literal != nullptr && P_getLiteralSpelling(literal) != nullptr);
        if (PI_hasLiteralSuffix(literal)) {
            P_getLiteralSuffix(literal);
        }
        if (getNextLiteral(id)) {
            return;
        }
    }
    releaseLiteralIterator(id);
}

// trelimp's readers, then what this client adds; once per process, since
// every run calls it and a further registerTrelimpReaders would register the
// metric callbacks once more (every symbol would then call them once per
// input read so far).
int registerReaders(U_RefPtr<C_CmdArgs>&, int&) {
    static bool registered = false;
    if (registered) {
        return 0;
    }
    registered = true;
    registerTrelimpReaders();
    registerNewSymbolCallback(onDefine);
    registerDeclarationCallback(onDefine);
    registerDefinitionCallback(onDefine);
    P_registerAllocCallback(onAlloc);
    P_registerControlGraphCallback(onGraph);
    P_enableLiterals();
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
    writeFuzzInputFile(s.recordFile, withFuzzWorkDirectory(
                                         std::string(reinterpret_cast<const char*>(data), size)));
    U_RefPtr<P_ReadDriver> driver(new P_ReadDriver("1.0", registerReaders));
    driver->setCmdArgs(s.args);
    check(driver->run(s.files) == 0);
    walkGraphs();
    walkLiterals();
    return 0;
}
