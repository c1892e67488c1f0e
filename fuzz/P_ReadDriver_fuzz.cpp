// Arbitrary bytes as the record file of one source, read by the read driver
// with trelimp's readers registered (registerTrelimpReaders: the metric
// codes with "S", the source hook, the six relation kinds and the include
// relations of "R", "EXTV", "DEFINE" with the scope-enclosing symbols), and
// what a client may add: the three define callback sets, "ALLOC" and
// "CTLG"/"CTLGN" with a callback each, and "LIT". The debug words of the
// readers' reports are on; standard output is discarded. Runs in an empty
// temporary directory with a fixed environment. Each input runs in a process
// of its own, forked from the fuzzer's (runInFreshProcess), and meets an
// empty model, as the first record file of a run does. The source is
// @ROOT@/src/a.c: every "@ROOT@" of the input stands for the work
// directory, so that the seeds' record lines can name the source being read.
//
// No input may crash, trip a sanitizer or end the process through an
// assertion, and every run of the driver must end normally with 0. Checked
// besides:
//   - a declaration that joins a symbol (the declaration callbacks) joins
//     one that the new-symbol callbacks were told of before;
//   - at the end of each run, from a post-analysis function, the walks of
//     the relations of each kind, of the include relations and of the
//     external variables visit every stored element once, each with its
//     names and symbols set, grouped by their key (a key's elements stand
//     together), relations with only the R, W and V flags and no two of one
//     key with the same other name and line (repeats merge), and
//     P_getExternVarCount giving the size of each external variable's group;
//   - after each run, the node and edge walks of the graphs it finished run
//     to their end, and the literal walk goes a bounded number of steps and
//     gives its id back when it stops early.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "FuzzFreshProcess.h"
#include "FuzzWorkDirectory.h"
#include "anlsrslt/AllocRecord.h"
#include "anlsrslt/ControlGraphIterators.h"
#include "anlsrslt/ControlGraphRecord.h"
#include "anlsrslt/DefineCallbacks.h"
#include "anlsrslt/ExternVarIterators.h"
#include "anlsrslt/ExternVarRecord.h"
#include "anlsrslt/IncludeIterators.h"
#include "anlsrslt/LiteralIterators.h"
#include "anlsrslt/LiteralRecord.h"
#include "anlsrslt/P_ReadDriver.h"
#include "anlsrslt/PostAnalysisFunctions.h"
#include "anlsrslt/RelationInclude.h"
#include "anlsrslt/RelationIterators.h"
#include "anlsrslt/RelationKindStore.h"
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
    // Every symbol the new-symbol callbacks were told of.
    std::unordered_set<const P_Symbol*> newSymbols;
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

void onNewSymbol(P_Symbol* symbol, P_Define*) {
    state().newSymbols.insert(symbol);
}

void onDeclaration(P_Symbol* symbol, P_Define*) {
    check(state().newSymbols.count(symbol) == 1);
}

void onDefinition(P_Symbol*, P_Define*) {}

// The keys of a walk stand together: a key that was left never comes back.
class KeyGroups {
public:
    // Whether key continues the current group or starts a new one.
    bool admits(const void* key) {
        if (key == m_current) {
            return true;
        }
        m_current = key;
        return m_left.insert(key).second;
    }

private:
    const void* m_current = nullptr;
    std::unordered_set<const void*> m_left;
};

// The walk functions of one relation kind letter.
struct RelationWalk {
    char kind;
    std::int32_t (*first)();
    bool (*next)(std::int32_t);
    P_Relation* (*current)(std::int32_t);
    bool (*atEnd)(std::int32_t);
};

const RelationWalk kRelationWalks[] = {
    {'C', getFirstRelationC, getNextRelationC, getCurrentRelationC, isRelationCAtEnd},
    {'X', getFirstRelationX, getNextRelationX, getCurrentRelationX, isRelationXAtEnd},
    {'B', getFirstRelationB, getNextRelationB, getCurrentRelationB, isRelationBAtEnd},
    {'V', getFirstRelationV, getNextRelationV, getCurrentRelationV, isRelationVAtEnd},
    {'R', getFirstRelationR, getNextRelationR, getCurrentRelationR, isRelationRAtEnd},
    {'P', getFirstRelationP, getNextRelationP, getCurrentRelationP, isRelationPAtEnd},
};

void walkRelations(const RelationWalk& walk) {
    std::size_t count = 0;
    KeyGroups keys;
    std::set<std::tuple<const char*, const char*, std::uint32_t>> seen;
    const std::int32_t id = walk.first();
    for (; !walk.atEnd(id); walk.next(id)) {
        P_Relation* relation = walk.current(id);
        check(relation != nullptr);
        const char* object = P_getRelationObject(relation);
        const char* subject = P_getRelationSubject(relation);
        check(object != nullptr && subject != nullptr &&
              P_getRelationObjectSymbol(relation) != nullptr &&
              P_getRelationSubjectSymbol(relation) != nullptr);
        check((relation->flags & ~(kRelationFlagR | kRelationFlagW | kRelationFlagV)) == 0);
        const char* key = walk.kind == 'X' ? subject : object;
        const char* match = walk.kind == 'X' ? object : subject;
        check(keys.admits(key));
        check(seen.emplace(key, match, P_getRelationLine(relation)).second);
        ++count;
    }
    if (count == 0) {
        releaseRelationIterator(id);
    }
    check(count == RelationKindStore::instance().relationsOf(walk.kind).size());
}

void walkIncludes() {
    std::size_t count = 0;
    KeyGroups files;
    const std::int32_t id = getFirstInclude();
    for (; !isIncludeAtEnd(id); getNextInclude(id)) {
        P_IncludeRelation* include = getCurrentInclude(id);
        check(include != nullptr && P_getIncludedFile(include) != nullptr);
        const char* including = P_getIncludingFile(include);
        check(including != nullptr && files.admits(including));
        P_getIncludeLine(include);
        ++count;
    }
    if (count == 0) {
        releaseIncludeIterator(id);
    }
    check(count == includeStore().size());
}

void walkExternVars() {
    std::size_t count = 0;
    KeyGroups names;
    const char* group = nullptr;
    std::uint64_t groupSize = 0;
    const std::int32_t id = getFirstExternVar();
    for (; !isExternVarAtEnd(id); getNextExternVar(id)) {
        P_ExternVar* variable = getCurrentExternVar(id);
        check(variable != nullptr && P_getExternVarFirstName(variable) != nullptr &&
              P_getExternVarFirstSymbol(variable) != nullptr &&
              P_getExternVarSecondSymbol(variable) != nullptr);
        const char* second = P_getExternVarSecondName(variable);
        check(second != nullptr && names.admits(second));
        if (second != group) {
            check(group == nullptr || P_getExternVarCount(group) == groupSize);
            group = second;
            groupSize = 0;
        }
        ++groupSize;
        P_getExternVarNumber(variable);
        ++count;
    }
    check(group == nullptr || P_getExternVarCount(group) == groupSize);
    if (count == 0) {
        releaseExternVarIterator(id);
    }
    check(count == externVarStore().size());
}

// The post-analysis function: the relation, include and external-variable
// walks over the finished model.
void walkModel() {
    for (const RelationWalk& walk : kRelationWalks) {
        walkRelations(walk);
    }
    walkIncludes();
    walkExternVars();
}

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

// trelimp's readers, then what this client adds.
int registerReaders(U_RefPtr<C_CmdArgs>&, int&) {
    registerTrelimpReaders();
    registerNewSymbolCallback(onNewSymbol);
    registerDeclarationCallback(onDeclaration);
    registerDefinitionCallback(onDefinition);
    P_registerAllocCallback(onAlloc);
    P_registerControlGraphCallback(onGraph);
    P_enableLiterals();
    P_registerPostAnalysisFunction(walkModel);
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
    runInFreshProcess([data, size] {
        State& s = state();
        writeFuzzInputFile(s.recordFile, withFuzzWorkDirectory(std::string(
                                             reinterpret_cast<const char*>(data), size)));
        U_RefPtr<P_ReadDriver> driver(new P_ReadDriver("1.0", registerReaders));
        driver->setCmdArgs(s.args);
        check(driver->run(s.files) == 0);
        walkGraphs();
        walkLiterals();
    });
    return 0;
}
