// Loading a message file: the catalogue is read once per run, but a product's
// message files are large and a run over few sources must not wait for them.
//
// BM_ReadMessageFile reads a 20 MB message file (message lines of 60 to 160
// bytes in ascending number order, some continued over two lines or split
// into two texts, level directives and comments) into a new table with the
// current encoding 2; BM_BaselineSplit reads the same file with fread in
// 64 KiB blocks and splits it at line feeds with memchr. The program ends
// with the ratio (goal: at most 3). TRELIMP_BENCH_MESSAGE_MB sets another
// size. The file is made in a temporary directory removed at the end.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchEnvironment.h"
#include "BenchSize.h"
#include "RatioReporter.h"
#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "messages/M_MessageFileReader.h"
#include "messages/M_MessageTable.h"

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

struct File {
    std::filesystem::path directory;
    std::string path;
    std::uint64_t bytes = 0;
};

File& file() {
    static File instance;
    return instance;
}

void writeFile(std::uint64_t megabytes) {
    File& f = file();
    f.directory = makeBenchDirectory("M_MessageFileReader_bench");
    f.path = (f.directory / "zec.msg").string();
    std::FILE* out = std::fopen(f.path.c_str(), "wb");
    static const char* const levels[] = {"fatal", "error", "warn", "note", "info"};
    std::string text = "* generated message file\n";
    for (int level = 0; level < 5; ++level) {
        text += "#define " + std::string(levels[level]) + " " + std::to_string(level + 1) +
                " Level " + levels[level] + "\n#levelname " + std::to_string(level + 1) + " " +
                levels[level] + "\n";
    }
    const std::uint64_t target = megabytes * 1024 * 1024;
    for (std::uint64_t number = 1; f.bytes + text.size() < target; ++number) {
        std::string line = std::to_string(number) + " " + levels[number % 5] + " ";
        line += "Identifier '%1s' of class %2s is used before its declaration in %3s";
        line.resize(line.size() - (number * 7) % 40);
        if (number % 3 == 0) {
            line += "@@see the declaration of %1s at line %4s";
        }
        if (number % 11 == 0) {
            line += "\\\n continued on a second line";
        }
        if (number % 97 == 0) {
            line += "\n* a comment between the messages";
        }
        text += line + "\n";
        if (text.size() >= kBlockSize) {
            f.bytes += text.size();
            std::fwrite(text.data(), 1, text.size(), out);
            text.clear();
        }
    }
    f.bytes += text.size();
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
}

void installArguments() {
    enterBenchDirectory(file().directory.string());
}

std::uint64_t splitWithMemchr(const std::string& path) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    std::vector<char> block(kBlockSize);
    std::string carry;
    std::uint64_t checksum = 0;
    while (std::size_t count = std::fread(block.data(), 1, block.size(), in)) {
        const char* position = block.data();
        const char* end = position + count;
        while (const char* lineEnd =
                   static_cast<const char*>(std::memchr(position, '\n', end - position))) {
            std::size_t length = static_cast<std::size_t>(lineEnd - position);
            if (!carry.empty()) {
                carry.append(position, length);
                length = carry.size();
                carry.clear();
            }
            checksum += length;
            position = lineEnd + 1;
        }
        carry.append(position, end);
    }
    std::fclose(in);
    return checksum;
}

void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file().bytes));
}

void BM_BaselineSplit(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(splitWithMemchr(file().path));
    }
    setBytes(state);
}

void BM_ReadMessageFile(benchmark::State& state) {
    for (auto _ : state) {
        M_MessageTable table;
        readMessageFile(file().path, table, false);
        benchmark::DoNotOptimize(table.definitions().size());
    }
    setBytes(state);
}

BENCHMARK(BM_BaselineSplit)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReadMessageFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t megabytes = benchSize<std::uint64_t>("TRELIMP_BENCH_MESSAGE_MB", 20);
    writeFile(megabytes);
    installArguments();
    std::printf("message file: %llu bytes\n", static_cast<unsigned long long>(file().bytes));

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("BM_ReadMessageFile", "BM_BaselineSplit", 3);
    benchmark::Shutdown();

    std::filesystem::remove_all(file().directory);
    return 0;
}
