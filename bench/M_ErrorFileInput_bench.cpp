// Reading whole error files into diagnostics and suppression records.
//
// The error-file writer of the tests makes a layout-3 file of 1,000,000
// diagnostics in some hundred files (include chains, back-references to
// locations and files, string, string-list and message-list parameters, a
// reset record every 100,000 records, a suppression record now and then)
// and a layout-2 file of as many diagnostics (file-name records, the three
// diagnostic record types). BM_ErrorFileInputLayout3 and
// BM_ErrorFileInputLayout2 read them with M_ErrorFileInput::create;
// BM_BaselineRead* read the same bytes into one buffer with fread. The
// program ends with the two ratios (goal: at most 8).
//
// TRELIMP_BENCH_DIAGNOSTICS sets another number of diagnostics for quick
// runs. The files are made in a temporary directory that is removed at the
// end.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchEnvironment.h"
#include "BenchSize.h"
#include "ErrorFileCorpus.h"
#include "ErrorFileWriter.h"
#include "RatioReporter.h"
#include "messages/M_ErrorFileInput.h"

namespace {

struct Files {
    std::filesystem::path directory;
    std::string layout3;
    std::string layout2;
};

Files& files() {
    static Files instance;
    return instance;
}

std::string makeLayout2(int count) {
    BenchRandom random;
    ErrorFileWriter writer(0x7900);
    for (int n = 0; n < count; ++n) {
        if (random.below(20) == 0) {
            writer.layout2FileName(
                errorFileCorpusHeader(static_cast<int>(random.below(kErrorFileCorpusFiles))));
        }
        const std::int32_t type = static_cast<std::int32_t>(random.below(3));
        ErrorFileLayout2Diagnostic diagnostic{
            .recordType = type == 1 ? 3 : type,
            .line = 1 + static_cast<int>(random.below(5000)),
            .includeLine = random.below(2) == 0 ? -1 : static_cast<int>(random.below(300)),
            .columnMinusOne = static_cast<int>(random.below(80)),
            .message = 100 + static_cast<int>(random.below(900)),
            .flags = random.below(10) == 0 ? 2 : 0,
        };
        diagnostic.texts.push_back("name_" + std::to_string(random.below(10000)));
        if (diagnostic.recordType == 3) {
            diagnostic.texts.push_back("unsigned long");
        }
        writer.layout2(diagnostic);
    }
    return writer.bytes();
}

void readWhole(benchmark::State& state, const std::string& path) {
    std::uint64_t bytes = 0;
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        std::fseek(file, 0, SEEK_END);
        const long size = std::ftell(file);
        std::fseek(file, 0, SEEK_SET);
        std::unique_ptr<char[]> buffer(new char[static_cast<std::size_t>(size)]);
        bytes += std::fread(buffer.get(), 1, static_cast<std::size_t>(size), file);
        std::fclose(file);
        benchmark::DoNotOptimize(buffer.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void readInput(benchmark::State& state, const std::string& path) {
    benchmarkErrorFileInput(
        state, [&path] { return M_ErrorFileInput::create(errorFileCorpusSource(), path); });
}

void BM_BaselineReadLayout3(benchmark::State& state) {
    readWhole(state, files().layout3);
}
void BM_ErrorFileInputLayout3(benchmark::State& state) {
    readInput(state, files().layout3);
}
void BM_BaselineReadLayout2(benchmark::State& state) {
    readWhole(state, files().layout2);
}
void BM_ErrorFileInputLayout2(benchmark::State& state) {
    readInput(state, files().layout2);
}

BENCHMARK(BM_BaselineReadLayout3)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ErrorFileInputLayout3)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BaselineReadLayout2)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_ErrorFileInputLayout2)->Unit(benchmark::kMillisecond)->MinTime(2.0);

bool save(const std::filesystem::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    const int count = benchSize("TRELIMP_BENCH_DIAGNOSTICS", 1000000);
    files().directory = makeBenchDirectory("M_ErrorFileInput_bench");
    files().layout3 = (files().directory / "layout3.err").string();
    files().layout2 = (files().directory / "layout2.err").string();
    const std::string layout3 = makeErrorFileCorpus({.diagnostics = count});
    const std::string layout2 = makeLayout2(count);
    if (!save(files().layout3, layout3) || !save(files().layout2, layout2)) {
        std::fprintf(stderr, "cannot write the error files\n");
        return 1;
    }
    std::printf("layout 3: %zu bytes, layout 2: %zu bytes, %d diagnostics each\n", layout3.size(),
                layout2.size(), count);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("BM_ErrorFileInputLayout3", "BM_BaselineReadLayout3", 8);
    reporter.printRatio("BM_ErrorFileInputLayout2", "BM_BaselineReadLayout2", 8);
    benchmark::Shutdown();
    std::filesystem::remove_all(files().directory);
    return 0;
}
