// The whole reading of a run's record files against the tagged-line reader
// alone over the same files.
//
// The benchmark writes the record files of a generated program: sources that
// each include five of a set of shared headers and repeat the declarations of
// those headers (as the analyser writes them into every source's record
// file), define their own functions and file-scope variables, relate their
// functions to the headers' ones, and carry metrics per function and per file,
// a few external-variable records and template defines.
//
// BM_TaggedLineReaderAlone reads every record file with the tagged-line
// reader and touches each record; BM_WholeReading runs the read driver over
// the sources with trelimp's readers (registerTrelimpReaders: "DEFINE", "R"
// with the six relation kinds and the includes, "EXTV", "S"), as a trelimp
// run reads them, and times the reading up to the first post-analysis
// function; trelimp's writer is not registered.
// The whole reading runs once, into a fresh model, as in a real run; the
// reader alone runs ten times. The program ends with the ratio of the times
// (goal: at most 5).
//
// 200 sources by default; TRELIMP_BENCH_SOURCES sets another number. The
// files are made in a temporary directory that is removed at the end.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "BenchEnvironment.h"
#include "BenchSize.h"
#include "RatioReporter.h"
#include "RecordCorpus.h"
#include "anlsrslt/PostAnalysisFunctions.h"
#include "anlsrslt/RelationInclude.h"
#include "anlsrslt/RelationKindStore.h"
#include "anlsrslt/SymbolTable.h"
#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "driver/ReaderRegistration.h"

namespace {

constexpr int kHeaders = 40;
constexpr int kHeadersPerSource = 5;
constexpr int kClassesPerHeader = 4;
constexpr int kMethodsPerClass = 12;
constexpr int kFunctionsPerSource = 100;
constexpr int kCallsPerFunction = 5;

RecordCorpus& corpus() {
    static RecordCorpus instance;
    return instance;
}

std::string headerPath(int header) {
    return (corpus().directory / "inc" / ("h" + std::to_string(header) + ".h")).string();
}

std::string sourcePath(int source) {
    return (corpus().directory / "src" / ("s" + std::to_string(source) + ".cpp")).string();
}

// Names and type texts are single words, as the analyser writes them: a blank
// would end the field.
std::string methodName(int header, int cls, int method) {
    return "lib" + std::to_string(header) + "::Class" + std::to_string(cls) + "::method" +
           std::to_string(method) + "(int,char*)";
}

// The declarations of one shared header, as every source that includes it
// repeats them.
void writeHeaderDeclarations(std::string& out, int header) {
    const std::string file = headerPath(header);
    int line = 10;
    for (int cls = 0; cls < kClassesPerHeader; ++cls) {
        const std::string className =
            "lib" + std::to_string(header) + "::Class" + std::to_string(cls);
        out += "<DEFINE> " + className + " " + file + " " + std::to_string(line++) +
               " N DC OC C X {c:" + className + "} -\n";
        for (int method = 0; method < kMethodsPerClass; ++method) {
            out += "<DEFINE> " + methodName(header, cls, method) + " " + file + " " +
                   std::to_string(line++) + " N DC OF P X int(int,char*) F\n";
        }
    }
    const std::string vec = "lib" + std::to_string(header) + "::Vec";
    out += "<DEFINE> " + vec + "<T> " + file + " " + std::to_string(line) +
           " N DC OC T X {c:" + vec + "<T>} -\n";
    out += "<DEFINE> " + vec + "<int> " + file + " " + std::to_string(line) +
           " N DX OC T X {c:" + vec + "<int>} -\n";
}

std::string recordFileOf(int source) {
    std::string out;
    const std::string file = sourcePath(source);
    const std::string module = "mod" + std::to_string(source);
    std::vector<int> headers;
    for (int i = 0; i < kHeadersPerSource; ++i) {
        headers.push_back((source * 7 + i * 3) % kHeaders);
        out +=
            "<R>I " + file + " " + headerPath(headers.back()) + " " + std::to_string(i + 1) + "\n";
    }
    for (int header : headers) {
        writeHeaderDeclarations(out, header);
    }
    out += "<DEFINE> " + module + "::g_count " + file + " 8 N DC OV N X int -\n";
    out += "<DEFINE> " + module + "::g_count " + file + " 9 N DD OV N X int -\n";
    for (int function = 0; function < kFunctionsPerSource; ++function) {
        const std::string name = module + "::function" + std::to_string(function) + "(int,char*)";
        const int line = 20 + function * 30;
        out += "<DEFINE> " + name + " " + file + " " + std::to_string(line) +
               " N DC OF N X void(int,char*) F\n";
        out += "<DEFINE> " + name + " " + file + " " + std::to_string(line + 1) +
               " N DD OF N X void(int,char*) F\n";
        out += "<DEFINE> " + module + "::function" + std::to_string(function) + "::local " + file +
               " " + std::to_string(line + 2) + " N DC OV N N int -\n";
        for (int call = 0; call < kCallsPerFunction; ++call) {
            const int header = headers[(function + call) % kHeadersPerSource];
            out +=
                "<R>C " + name + " " +
                methodName(header, call % kClassesPerHeader, (function + call) % kMethodsPerClass) +
                " " + std::to_string(line + 3 + call) + " R\n";
        }
        out += "<R>V " + name + " " + module + "::g_count " + std::to_string(line + 9) + " RW\n";
        if (function % 10 == 0) {
            out += "<EXTV> " + module + "::g_count " + name + " " + std::to_string(function) + "\n";
        }
    }
    out += "<S>STFIL " + file + "\n<S>STNAM " + file + "\n<S>LOC 3020\n<S>NFUNC 100\n";
    for (int function = 0; function < kFunctionsPerSource; ++function) {
        out += "<S>STNAM " + module + "::function" + std::to_string(function) + "(int,char*)\n";
        out +=
            "<S>CY " + std::to_string(1 + function % 9) + "\n<S>LOC 28\n<S>NEST 3\n<S>PARAMS 2\n";
    }
    return out;
}

void writeCorpus(int sources) {
    RecordCorpus& c = corpus();
    c.directory = makeBenchDirectory("P_ReadDriver_bench");
    std::filesystem::create_directories(c.directory / "out");
    std::filesystem::create_directories(c.directory / "src");
    std::filesystem::create_directories(c.directory / "inc");
    std::ofstream(c.directory / "zec.cfg") << "#options\n";
    c.words = {"-outputpath", (c.directory / "out").string()};
    for (int source = 0; source < sources; ++source) {
        c.addRecordFile(
            (c.directory / "out" / ("s" + std::to_string(source) + ".cpp.met")).string(),
            recordFileOf(source));
        c.words.push_back(sourcePath(source));
    }
}

// Where the reading ends: a post-analysis function that runs before every
// client's.
std::chrono::steady_clock::time_point readingEnd;

void markReadingEnd() {
    readingEnd = std::chrono::steady_clock::now();
}

// trelimp's readers, and the mark of the reading's end.
int registerReaders(U_RefPtr<C_CmdArgs>&, int&) {
    P_registerPostAnalysisFunction(&markReadingEnd, kPostAnalysisClientPriority - 1);
    registerTrelimpReaders();
    return 0;
}

void BM_TaggedLineReaderAlone(benchmark::State& state) {
    for (auto _ : state) {
        corpus().readTaggedLines();
    }
    corpus().setFigures(state);
}

void BM_WholeReading(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        corpus().runReadDriver(registerReaders);
        state.SetIterationTime(std::chrono::duration<double>(readingEnd - start).count());
    }
    // What the model holds afterwards: a line that the readers drop (a name
    // without symbol, a malformed field) would show here.
    state.counters["symbols"] = static_cast<double>(SymbolTable::instance().symbols().size());
    state.counters["relations"] =
        static_cast<double>(RelationKindStore::instance().relationsOf('C').size() +
                            RelationKindStore::instance().relationsOf('V').size());
    state.counters["includes"] = static_cast<double>(includeStore().size());
    corpus().setFigures(state);
}

BENCHMARK(BM_TaggedLineReaderAlone)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_WholeReading)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
    const int sources = benchSize("TRELIMP_BENCH_SOURCES", 200);
    writeCorpus(sources);
    enterBenchDirectory(corpus().directory.string());
    std::printf("record files: %d, %llu bytes, %llu lines\n", sources,
                static_cast<unsigned long long>(corpus().bytes),
                static_cast<unsigned long long>(corpus().lines));

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("BM_WholeReading", "BM_TaggedLineReaderAlone", 5);
    benchmark::Shutdown();

    std::filesystem::remove_all(corpus().directory);
    return 0;
}
