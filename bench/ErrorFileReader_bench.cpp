// The error-file step of one source with a diagnostic callback registered,
// against reading the same error file alone.
//
// The error-file writer of the tests makes a layout-3 file of 100,000
// diagnostics (ErrorFileCorpus.h: some hundred files, include chains,
// parameters of every kind, a suppression record now and then; every tenth
// diagnostic repeats an earlier one of the file). BM_ErrorFileStep runs
// readErrorFile over it: suppression index, sort into source order, removal
// of duplicates, report filter, posting and suppression test of every
// diagnostic, one callback per diagnostic. BM_ErrorFileInput reads the file
// with M_ErrorFileInput::createInDirectory alone. The program ends with the
// ratio of the two (goal: at most 1.5).
//
// Posted diagnostics are kept for the run, so from its second call on the
// step finds every diagnostic posted before (as a header's diagnostics are
// when a later source includes it): the benchmark measures that steady
// state. The first call, which posts them all, is timed once before the
// benchmarks and printed.
//
// TRELIMP_BENCH_DIAGNOSTICS sets another number of diagnostics. The file is
// made in a temporary directory that is removed at the end.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchEnvironment.h"
#include "BenchSize.h"
#include "ErrorFileCorpus.h"
#include "RatioReporter.h"
#include "anlsrslt/DiagnosticCallbacks.h"
#include "anlsrslt/ErrorFileReader.h"
#include "messages/M_ErrorFileInput.h"
#include "util/U_Filename.h"

namespace {

struct Setting {
    std::filesystem::path directory;
    U_Filename directoryName;
    U_Filename sourceName;
    std::uint64_t heard = 0;
    std::uint64_t suppressed = 0;
};

Setting& setting() {
    static Setting instance;
    return instance;
}

void countDiagnostic(P_Diagnostic*, bool, bool suppressed) {
    ++setting().heard;
    setting().suppressed += suppressed ? 1 : 0;
}

void BM_ErrorFileStep(benchmark::State& state) {
    const std::uint64_t heardBefore = setting().heard;
    for (auto _ : state) {
        if (readErrorFile(setting().directoryName, setting().sourceName) != 0) {
            state.SkipWithError("the step did not read the file");
            return;
        }
    }
    state.counters["diagnostics"] = benchmark::Counter(
        static_cast<double>(setting().heard - heardBefore), benchmark::Counter::kAvgIterations);
}

void BM_ErrorFileInput(benchmark::State& state) {
    const std::string source = errorFileCorpusSource();
    const std::string directory = setting().directory.string();
    benchmarkErrorFileInput(state, [&source, &directory] {
        return M_ErrorFileInput::createInDirectory(source, directory);
    });
}

BENCHMARK(BM_ErrorFileInput)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ErrorFileStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    const int count = benchSize("TRELIMP_BENCH_DIAGNOSTICS", 100000);
    Setting& bench = setting();
    bench.directory = makeBenchDirectory("ErrorFileReader_bench");
    enterBenchDirectory(bench.directory.string());
    bench.directoryName = U_Filename::fromPath(bench.directory.string());
    bench.sourceName = U_Filename::fromPath(errorFileCorpusSource());

    const std::string corpus = makeErrorFileCorpus({.diagnostics = count, .duplicateEvery = 10});
    const std::string path = (bench.directory / "main.cpp.err").string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const bool saved = file != nullptr &&
                       std::fwrite(corpus.data(), 1, corpus.size(), file) == corpus.size() &&
                       std::fclose(file) == 0;
    if (!saved) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    P_registerDiagnosticCallback2(countDiagnostic);

    const auto start = std::chrono::steady_clock::now();
    readErrorFile(bench.directoryName, bench.sourceName);
    const std::chrono::duration<double, std::milli> first =
        std::chrono::steady_clock::now() - start;
    std::printf(
        "error file: %zu bytes, %d diagnostics; first step (all posted new): %.1f ms, "
        "%llu heard, %llu suppressed\n",
        corpus.size(), count, first.count(), static_cast<unsigned long long>(bench.heard),
        static_cast<unsigned long long>(bench.suppressed));

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("BM_ErrorFileStep", "BM_ErrorFileInput", 1.5);
    benchmark::Shutdown();
    std::filesystem::remove_all(bench.directory);
    return 0;
}
