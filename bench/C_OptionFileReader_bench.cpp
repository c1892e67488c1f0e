// Reading and parsing an option file stays linear in its number of words.
//
// BM_OptionFileWords reads the words of an option file through the option-file
// source (logical lines, comments, variable substitution, quotes);
// BM_ParseOptionFile runs the whole parse loop over the file pushed by -via;
// BM_BaselineSplit reads the same bytes with fread in 64 KiB blocks and splits
// them at white space. Each reports the time per word; the program ends with
// the ratio of each of ours to the baseline at every size.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "BenchEnvironment.h"
#include "RatioReporter.h"
#include "app/C_ArgsSourceStack.h"
#include "app/C_ArgumentParser.h"
#include "app/C_ArgvSource.h"
#include "app/C_CmdArgStreamBuffer.h"
#include "app/C_CmdArgs.h"
#include "app/C_FileSource.h"
#include "app/C_OrphanHandler.h"
#include "util/U_Characters.h"

namespace {

std::filesystem::path workDirectory() {
    static const std::filesystem::path directory = makeBenchDirectory("C_OptionFileReader_bench");
    return directory;
}

// An option file of count words: option words with inline and separate
// values, quoted parts, a variable, file names, and a comment line every 50
// lines.
std::string optionFile(int count) {
    std::string path = (workDirectory() / ("opts" + std::to_string(count) + ".txt")).string();
    if (std::filesystem::exists(path)) {
        return path;
    }
    std::string text;
    for (int word = 0; word < count; ++word) {
        switch (word % 8) {
            case 0:
                text += "-tabstop" + std::to_string(word % 16);
                break;
            case 1:
                text += "-ident";
                break;
            case 2:
                text += "\"quoted value " + std::to_string(word) + "\"";
                break;
            case 3:
                text += "-d\"NAME_" + std::to_string(word) + "=1\"";
                break;
            case 4:
                text += "$BENCH_DIR/src/module_" + std::to_string(word) + ".c";
                break;
            default:
                text += "source_file_number_" + std::to_string(word) + ".c";
                break;
        }
        text += (word % 4 == 3) ? '\n' : ' ';
        if (word % 200 == 199) {
            text += "* a comment line between the words\n";
        }
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
    return path;
}

class CountingHandler : public C_OrphanHandler {
public:
    void handle(C_CmdArgs&, const std::string& word) override { count += word.size(); }
    bool isEmpty() const override { return count == 0; }
    std::size_t count = 0;
};

void setWordCounter(benchmark::State& state, int words) {
    // Seconds per word, shown with its SI prefix (n for nanoseconds).
    state.counters["time_per_word"] =
        benchmark::Counter(static_cast<double>(words) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_OptionFileWords(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string path = optionFile(count);
    for (auto _ : state) {
        C_FileSource source(path, kEncodingDefault, workDirectory().string());
        std::string word;
        int words = 0;
        while (source.next(true, word)) {
            ++words;
        }
        benchmark::DoNotOptimize(words);
    }
    setWordCounter(state, count);
}

void BM_ParseOptionFile(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string path = optionFile(count);
    for (auto _ : state) {
        U_RefPtr<C_CmdArgs> args = new C_CmdArgs("zec");
        C_ArgsSourceStack stack(true);
        stack.push(new C_ArgvSource(std::vector<std::string>{"-via", path}));
        C_CmdArgStreamBuffer buffer(&stack, kEncodingDefault, workDirectory().string());
        std::istream in(&buffer);
        CountingHandler handler;
        parseArguments(*args, in, &handler);
        benchmark::DoNotOptimize(handler.count);
    }
    setWordCounter(state, count);
}

void BM_BaselineSplit(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::string path = optionFile(count);
    std::vector<char> block(64 * 1024);
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "rb");
        std::string word;
        std::size_t words = 0;
        std::size_t got;
        while ((got = std::fread(block.data(), 1, block.size(), file)) > 0) {
            for (std::size_t i = 0; i < got; ++i) {
                if (U_isSpaceByte(block[i])) {
                    words += word.empty() ? 0 : 1;
                    word.clear();
                } else {
                    word += block[i];
                }
            }
        }
        std::fclose(file);
        benchmark::DoNotOptimize(words);
    }
    setWordCounter(state, count);
}

BENCHMARK(BM_OptionFileWords)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseOptionFile)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaselineSplit)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Both readings of an option file against the plain split, per word count.
void printRatios(const RatioReporter& reporter) {
    for (const std::string size : {"1000", "10000", "100000"}) {
        const double baseline = reporter.realTime("BM_BaselineSplit/" + size);
        for (const char* ours : {"BM_OptionFileWords", "BM_ParseOptionFile"}) {
            const double mine = reporter.realTime(ours + ("/" + size));
            if (baseline > 0 && mine > 0) {
                std::printf("%s/%s : baseline ratio %.2f\n", ours, size.c_str(), mine / baseline);
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A BIN directory without a configuration file; no language setting.
    ::setenv("ZECBIN", workDirectory().string().c_str(), 1);
    ::setenv("BENCH_DIR", "/home/bench/project", 1);
    ::unsetenv("LANG");
    ::unsetenv("NO_LANG_CACHE");
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    std::error_code ignored;
    std::filesystem::remove_all(workDirectory(), ignored);
    return 0;
}
