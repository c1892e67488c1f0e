// The tagged-line reader on the main road: every record line of every record
// file passes it.
//
// BM_TaggedLineReader reads a record file of "<DEFINE>", "<R>" and "<S>"
// lines of 60 to 200 bytes with the current encoding 2; BM_BaselineSplit
// reads the same file with fread in 64 KiB blocks and splits it at line feeds
// with memchr. BM_TaggedLineReaderShiftJis reads the same records in
// Shift-JIS with the current encoding 8, through the translation into a
// temporary EUC-JP file; BM_BaselineCopySplit copies that file to a temporary
// file with fread/fwrite in 64 KiB blocks and then reads and splits the copy
// with memchr. The program ends with the two ratios (goal: at most 2).
//
// The files are 256 MB; TRELIMP_BENCH_RECORD_MB sets another size for quick
// runs. They are made in a temporary directory that is removed at the end.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchEnvironment.h"
#include "BenchSize.h"
#include "RatioReporter.h"
#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/QL_Encoding.h"
#include "app/TaggedLineReader.h"

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

struct Files {
    std::filesystem::path directory;
    std::string records;   // internal encoding (EUC-JP text)
    std::string shiftJis;  // the same records in Shift-JIS
    std::uint64_t bytes = 0;
};

Files& files() {
    static Files instance;
    return instance;
}

// One record line of 60 to 200 bytes with its line feed. Every eighth line
// names something in Japanese (two hiragana, EUC-JP).
std::string recordLine(BenchRandom& random, std::uint64_t number) {
    static const char* const kinds[] = {"F", "V", "C", "T", "M"};
    std::string line;
    std::uint32_t pick = random.below(10);
    std::string name = "ns" + std::to_string(number % 97) + "::Class" +
                       std::to_string(number % 1013) + "::member_" + std::to_string(number);
    if (number % 8 == 0) {
        name += "\xA4\xA2\xA4\xA4";
    }
    std::string file = "src/module_" + std::to_string(number % 37) + "/file_" +
                       std::to_string(number % 211) + ".cpp";
    if (pick < 4) {
        line = "<DEFINE>\t" + std::string(kinds[random.below(5)]) + "\t" + name + "\t" + file +
               "\t" + std::to_string(random.below(5000)) + "\t" + std::to_string(random.below(80));
    } else if (pick < 8) {
        line = "<R>\t" + std::string(kinds[random.below(5)]) + "\t" + name + "\tns" +
               std::to_string(random.below(97)) + "::callee_" +
               std::to_string(random.below(100000)) + "\t" + file + "\t" +
               std::to_string(random.below(5000));
    } else {
        line = "<S>\t" + std::to_string(random.below(60)) + "\t" + name + "\t" +
               std::to_string(random.below(1000));
    }
    std::size_t length = 59 + random.below(141);  // 60 to 200 with the line feed
    if (line.size() < length) {
        line += '\t';
        while (line.size() < length) {
            line += static_cast<char>('a' + random.below(26));
        }
    } else {
        line.resize(length);
        // Do not cut a Japanese character in two.
        while (static_cast<unsigned char>(line.back()) >= 0x80) {
            line.back() = 'x';
        }
    }
    line += '\n';
    return line;
}

std::string toShiftJis(const std::string& line) {
    std::string result;
    result.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line.compare(i, 4, "\xA4\xA2\xA4\xA4") == 0) {
            result += "\x82\xA0\x82\xA2";
            i += 3;
        } else {
            result += line[i];
        }
    }
    return result;
}

void writeFiles(std::uint64_t megabytes) {
    Files& f = files();
    f.directory = makeBenchDirectory("TaggedLineReader_bench");
    f.records = (f.directory / "records.met").string();
    f.shiftJis = (f.directory / "records_sj.met").string();
    std::FILE* records = std::fopen(f.records.c_str(), "wb");
    std::FILE* shiftJis = std::fopen(f.shiftJis.c_str(), "wb");
    BenchRandom random;
    std::string chunk;
    std::string chunkShiftJis;
    const std::uint64_t target = megabytes * 1024 * 1024;
    for (std::uint64_t number = 0; f.bytes < target; ++number) {
        std::string line = recordLine(random, number);
        f.bytes += line.size();
        chunk += line;
        chunkShiftJis += toShiftJis(line);
        if (chunk.size() >= kBlockSize) {
            std::fwrite(chunk.data(), 1, chunk.size(), records);
            std::fwrite(chunkShiftJis.data(), 1, chunkShiftJis.size(), shiftJis);
            chunk.clear();
            chunkShiftJis.clear();
        }
    }
    std::fwrite(chunk.data(), 1, chunk.size(), records);
    std::fwrite(chunkShiftJis.data(), 1, chunkShiftJis.size(), shiftJis);
    std::fclose(records);
    std::fclose(shiftJis);
}

// The command-line state the reader needs: ZEC with its BIN and temporary
// directories in the work directory, the default language.
void installArguments() {
    enterBenchDirectory(files().directory.string());
}

// Lines of the file at path, split with memchr after fread in 64 KiB blocks;
// counts the lines that begin with '<' and their bytes.
std::uint64_t splitWithMemchr(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::vector<char> block(kBlockSize);
    std::string carry;
    std::uint64_t checksum = 0;
    for (;;) {
        std::size_t count = std::fread(block.data(), 1, block.size(), file);
        if (count == 0) {
            break;
        }
        const char* position = block.data();
        const char* end = position + count;
        while (const char* lineEnd =
                   static_cast<const char*>(std::memchr(position, '\n', end - position))) {
            std::size_t length = static_cast<std::size_t>(lineEnd - position);
            char first = position[0];
            if (!carry.empty()) {
                carry.append(position, length);
                length = carry.size();
                first = carry[0];
                carry.clear();
            }
            if (length != 0 && first == '<') {
                checksum += length;
            }
            position = lineEnd + 1;
        }
        carry.append(position, end);
    }
    std::fclose(file);
    return checksum;
}

std::uint64_t readRecords(const std::string& path) {
    std::uint64_t checksum = 0;
    TaggedLineReader reader;
    reader.open(path);
    const TaggedLineReader end;
    for (; reader != end; ++reader) {
        checksum += reader.current().second.size() + reader.current().first.size();
    }
    return checksum;
}

void setBytes(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files().bytes));
}

void BM_BaselineSplit(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(splitWithMemchr(files().records));
    }
    setBytes(state);
}

void BM_TaggedLineReader(benchmark::State& state) {
    setCurrentEncoding(QL_Encoding(kEncodingDefault));
    for (auto _ : state) {
        benchmark::DoNotOptimize(readRecords(files().records));
    }
    setBytes(state);
}

void BM_BaselineCopySplit(benchmark::State& state) {
    const std::string copy = (files().directory / "copy.tmp").string();
    for (auto _ : state) {
        std::FILE* in = std::fopen(files().shiftJis.c_str(), "rb");
        std::FILE* out = std::fopen(copy.c_str(), "wb");
        std::vector<char> block(kBlockSize);
        while (std::size_t count = std::fread(block.data(), 1, block.size(), in)) {
            std::fwrite(block.data(), 1, count, out);
        }
        std::fclose(in);
        std::fclose(out);
        benchmark::DoNotOptimize(splitWithMemchr(copy));
        std::filesystem::remove(copy);
    }
    setBytes(state);
}

void BM_TaggedLineReaderShiftJis(benchmark::State& state) {
    setCurrentEncoding(QL_Encoding(kEncodingSjis));
    for (auto _ : state) {
        benchmark::DoNotOptimize(readRecords(files().shiftJis));
    }
    setCurrentEncoding(QL_Encoding(kEncodingDefault));
    setBytes(state);
}

BENCHMARK(BM_BaselineSplit)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TaggedLineReader)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_BaselineCopySplit)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TaggedLineReaderShiftJis)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t megabytes = benchSize<std::uint64_t>("TRELIMP_BENCH_RECORD_MB", 256);
    writeFiles(megabytes);
    installArguments();
    std::printf("record file: %llu bytes\n", static_cast<unsigned long long>(files().bytes));

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("BM_TaggedLineReader", "BM_BaselineSplit", 2);
    reporter.printRatio("BM_TaggedLineReaderShiftJis", "BM_BaselineCopySplit", 2);
    benchmark::Shutdown();

    std::filesystem::remove_all(files().directory);
    return 0;
}
