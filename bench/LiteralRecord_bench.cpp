// The readers of the records that a client may enable besides trelimp's own:
// "LIT" (LiteralRecord), "ALLOC" (AllocRecord) and "CTLG"/"CTLGN"
// (ControlGraphRecord), against the tagged-line reader alone over the same
// file.
//
// The benchmark writes one record file of about a million lines: the DEFINE
// lines of the functions first (a control-graph header opens a graph only
// for a function the symbol table knows), then per function its control
// graph (a header, edges, a node line), the literals of its body (numbers
// with and without suffixes, characters, strings with blanks, wide strings,
// floating literals) and a few allocation records, as the analyser writes
// them.
//
// BM_TaggedLineReaderAlone reads the file with the tagged-line reader and
// touches each record. BM_DefineReadingAlone runs the read driver over the
// source with the DEFINE reader alone (a define callback): the DEFINE lines
// read, every other line skipped. BM_ClientRecordReading then runs the read
// driver with the three readers registered (an allocation and a
// control-graph callback, the literals enabled) and the DEFINE reader with
// its define callback, so that the DEFINE lines are read on both sides of
// the second ratio. Registrations last for the process, so the DEFINE
// reading alone runs first; each reading runs once, as in a real run (the
// second finds the functions' symbols made by the first); the reader alone
// runs five times. The program ends with the ratios of the times, real and
// CPU (goal: at most 3 against the tagged-line reader alone).
//
// 42000 functions by default (about a million lines); TRELIMP_BENCH_FUNCTIONS
// sets another number. The file is made in a temporary directory that is
// removed at the end.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchEnvironment.h"
#include "BenchSize.h"
#include "RatioReporter.h"
#include "RecordCorpus.h"
#include "anlsrslt/AllocRecord.h"
#include "anlsrslt/ControlGraphRecord.h"
#include "anlsrslt/DefineCallbacks.h"
#include "anlsrslt/LiteralRecord.h"
#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"

namespace {

constexpr int kEdgesPerGraph = 7;
constexpr int kNodesPerGraph = 6;
constexpr int kLiteralsPerFunction = 12;
constexpr int kAllocsPerFunction = 2;

RecordCorpus& corpus() {
    static RecordCorpus instance;
    return instance;
}

struct Counts {
    std::uint64_t allocs = 0;
    std::uint64_t graphs = 0;
    std::uint64_t edges = 0;
};

Counts& counts() {
    static Counts instance;
    return instance;
}

// Names and type texts are single words, as the analyser writes them.
std::string functionName(int function) {
    return "app::mod" + std::to_string(function % 97) +
           "::Widget<int,std::pair<char,long>>::update" + std::to_string(function) + "(int,char*)";
}

// One literal line of a function's body, the kth.
void writeLiteral(std::string& out, const std::string& file, int line, int k) {
    const std::string position =
        " " + file + " " + std::to_string(line) + " " + std::to_string(4 + 3 * k) + " ";
    switch (k % 6) {
        case 0:
            out += "<LIT> " + std::to_string(line * 7 % 1000) + " - -" + position + "I D- " +
                   std::to_string(line * 7 % 1000) + " N M\n";
            break;
        case 1:
            out += "<LIT> 0x7fffUL UL N" + position + "- HE 0x7fff N F\n";
            break;
        case 2:
            out += "<LIT> \"connection refused: %s\" - -" + position + "I SE str C S\n";
            break;
        case 3:
            out += "<LIT> 'x' - -" + position + "I C- 'x' N A\n";
            break;
        case 4:
            out += "<LIT> 1.5e-3f f -" + position + "I FE 1.5e-3f N D\n";
            break;
        default:
            out += "<LIT> L\"wide text\" - -" + position + "I SW str P B\n";
            break;
    }
}

std::string recordText(int functions, const std::string& file) {
    std::string out;
    for (int function = 0; function < functions; ++function) {
        out += "<DEFINE> " + functionName(function) + " " + file + " " +
               std::to_string(10 + function * 20) + " N DD OF N X void(int,char*) F\n";
    }
    const char* const kinds[] = {"plain", "array", "old", "placement"};
    for (int function = 0; function < functions; ++function) {
        const std::string name = functionName(function);
        const int line = 10 + function * 20;
        out += "<CTLG> " + name + " " + std::to_string(function % 50) + "\n";
        for (int edge = 0; edge < kEdgesPerGraph; ++edge) {
            out += "<CTLG> " + std::to_string(edge) + " " + std::to_string(edge + 1) + "\n";
        }
        out += "<CTLGN>";
        for (int node = 0; node < kNodesPerGraph; ++node) {
            out += " " + std::to_string(node);
        }
        out += "\n";
        for (int k = 0; k < kLiteralsPerFunction; ++k) {
            writeLiteral(out, file, line + 1 + k, k);
        }
        for (int k = 0; k < kAllocsPerFunction; ++k) {
            out += "<ALLOC> " + name + " " + kinds[(function + k) % 4] + " " + file + " " +
                   std::to_string(line + 2 + k) + " " + std::to_string(k * 8 + 4) + "\n";
        }
    }
    return out;
}

void writeCorpus(int functions) {
    RecordCorpus& c = corpus();
    c.directory = makeBenchDirectory("LiteralRecord_bench");
    std::filesystem::create_directories(c.directory / "out");
    std::filesystem::create_directories(c.directory / "src");
    std::ofstream(c.directory / "zec.cfg") << "#options\n";
    const std::string source = (c.directory / "src" / "widgets.cpp").string();
    c.addRecordFile((c.directory / "out" / "widgets.cpp.met").string(),
                    recordText(functions, source));
    c.words = {"-outputpath", (c.directory / "out").string(), source};
}

void onDefine(P_Symbol*, P_Define*) {}

void onAlloc(P_Alloc*) {
    ++counts().allocs;
}

void onGraph(P_ControlGraph* graph) {
    ++counts().graphs;
    counts().edges += getControlGraphEdges(graph).size();
}

int registerDefineReader(U_RefPtr<C_CmdArgs>&, int&) {
    registerNewSymbolCallback(onDefine);
    return 0;
}

int registerReaders(U_RefPtr<C_CmdArgs>&, int&) {
    registerNewSymbolCallback(onDefine);
    P_registerAllocCallback(onAlloc);
    P_registerControlGraphCallback(onGraph);
    P_enableLiterals();
    return 0;
}

void BM_TaggedLineReaderAlone(benchmark::State& state) {
    for (auto _ : state) {
        corpus().readTaggedLines();
    }
    corpus().setFigures(state);
}

void BM_DefineReadingAlone(benchmark::State& state) {
    for (auto _ : state) {
        corpus().runReadDriver(registerDefineReader);
    }
    corpus().setFigures(state);
}

void BM_ClientRecordReading(benchmark::State& state) {
    for (auto _ : state) {
        corpus().runReadDriver(registerReaders);
    }
    // What the model holds afterwards: a line that the readers drop (a name
    // without symbol, a malformed field) would show here.
    state.counters["literals"] = static_cast<double>(literalStore().size());
    state.counters["allocs"] = static_cast<double>(counts().allocs);
    state.counters["graphs"] = static_cast<double>(counts().graphs);
    state.counters["edges"] = static_cast<double>(counts().edges);
    corpus().setFigures(state);
}

BENCHMARK(BM_TaggedLineReaderAlone)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_DefineReadingAlone)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ClientRecordReading)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    const int functions = benchSize("TRELIMP_BENCH_FUNCTIONS", 42000);
    writeCorpus(functions);
    enterBenchDirectory(corpus().directory.string());
    std::printf("record file: %d functions, %llu bytes, %llu lines\n", functions,
                static_cast<unsigned long long>(corpus().bytes),
                static_cast<unsigned long long>(corpus().lines));

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("BM_ClientRecordReading", "BM_TaggedLineReaderAlone", 3);
    reporter.printRatio("BM_ClientRecordReading", "BM_DefineReadingAlone", 3);
    // The machine's load moves real time more than CPU time.
    for (const char* baseline : {"BM_TaggedLineReaderAlone", "BM_DefineReadingAlone"}) {
        if (reporter.cpuTime(baseline) > 0) {
            std::printf("cpu ratio BM_ClientRecordReading / %s = %.2f\n", baseline,
                        reporter.cpuTime("BM_ClientRecordReading") / reporter.cpuTime(baseline));
        }
    }
    benchmark::Shutdown();

    std::filesystem::remove_all(corpus().directory);
    return 0;
}
