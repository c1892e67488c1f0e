// Shift-JIS to EUC-JP over 64 MB of Japanese text with ASCII lines between:
// the converter (through memory and through buffered file streams) against
// glibc's iconv over the same bytes in the same run. Prints the ratio of
// iconv's time to ours (above 1: we are faster).
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "app/FileDestination.h"
#include "app/FileSource.h"
#include "app/MemoryDestination.h"
#include "app/MemorySource.h"
#include "app/QL_JisArithmetic.h"
#include "app/QL_TranslateStream.h"
#include "platform/Process.h"
#include "platform/StdioFile.h"

namespace {

// makeShiftJisText stops at the first line that reaches this size, so the text ends a little past
// 64 MiB rather than exactly on it.
constexpr std::size_t kTextSize = 64u * 1024u * 1024u;

// A small deterministic generator, so that every run converts the same text.
class Random {
public:
    // A xorshift step on 64 bits from a fixed seed, so the sequence and thus the text are the same
    // in every run; the shift by 11 drops the low bits from the returned 32.
    std::uint32_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return static_cast<std::uint32_t>(m_state >> 11);
    }
    // Yields 0 to n - 1 by remainder; for example below(5) < 2 holds for 0 and 1, so about two
    // lines in five are ASCII.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint32_t>(n)); }

private:
    std::uint64_t m_state = 0x9E3779B97F4A7C15ULL;
};

// Row and cell plus 0x20 give the two JIS bytes (row 4, cell 1 gives 0x24, 0x21); the values left
// in c1 and c2 after jisToSjis are appended as the Shift-JIS pair.
void appendJis(std::string& text, int row, int cell) {
    int c1 = row + 0x20;
    int c2 = cell + 0x20;
    jisToSjis(1, c1, c2);
    text += static_cast<char>(c1);
    text += static_cast<char>(c2);
}

// Lines of Japanese prose (hiragana, kanji of the first level, katakana,
// punctuation, full-width digits, now and then a half-width katakana word or
// an ASCII word) alternating with lines of ASCII, as in a source file with
// Japanese comments.
std::string makeShiftJisText() {
    static const char* const kAsciiLines[] = {
        "    result = translate(source, destination, from, to);",
        "#include \"app/QL_TranslateStream.h\"",
        "    for (int i = 0; i < count; ++i) {",
        "<DEFINE> 12 34 name::space::function(int, char*)",
        "    }",
        "",
        "static const char* const kNames[] = {\"ASC\", \"EUC\", \"SJ\"};",
    };
    Random random;
    std::string text;
    text.reserve(kTextSize + 256);
    while (text.size() < kTextSize) {
        if (random.below(5) < 2) {
            text += kAsciiLines[random.below(7)];
            text += '\n';
            continue;
        }
        text += "// ";
        // Each Japanese line holds 20 to 59 pieces, most of them two-byte characters.
        const int length = 20 + random.below(40);
        for (int i = 0; i < length; ++i) {
            // Out of 100: 48 hiragana, 30 kanji from rows 16 to 46, 12 katakana, 5 punctuation, 2
            // full-width digits, 1 single half-width katakana byte, 2 ASCII words.
            const int kind = random.below(100);
            if (kind < 48) {
                appendJis(text, 4, 1 + random.below(83));  // hiragana
            } else if (kind < 78) {
                appendJis(text, 16 + random.below(31), 1 + random.below(94));  // kanji
            } else if (kind < 90) {
                appendJis(text, 5, 1 + random.below(86));  // katakana
            } else if (kind < 95) {
                appendJis(text, 1, 2 + random.below(2));  // 、。
            } else if (kind < 97) {
                appendJis(text, 3, 16 + random.below(10));  // full-width digits
            } else if (kind < 98) {
                // One byte from 0xB1 to 0xD8.
                text += static_cast<char>(0xB1 + random.below(40));  // half-width katakana
            } else {
                text += " ID";
                text += std::to_string(random.below(1000));
                text += ' ';
            }
        }
        text += '\n';
    }
    return text;
}

// Built once, on first call, and shared by every benchmark and by the agreement check in main, so
// all of them convert the same bytes.
const std::string& shiftJisText() {
    static const std::string text = makeShiftJisText();
    return text;
}

// Best time per iteration of each benchmark, in seconds.
std::map<std::string, double>& bestTimes() {
    static std::map<std::string, double> times;
    return times;
}

// Times each iteration itself with steady_clock and keeps the fastest, instead of the library's
// mean; the bytes figure is iterations times the text size.
template <class Work>
void timeIterations(benchmark::State& state, const char* name, Work work) {
    // Large enough that the first iteration always replaces it.
    double best = 1e30;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        work();
        std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        best = std::min(best, elapsed.count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(shiftJisText().size()));
    bestTimes()[name] = best;
}

// Converts the whole text in one call into a buffer twice its size, exits on any conversion error
// and trims the buffer to what was written.
std::string iconvMemory(iconv_t descriptor, const std::string& input) {
    std::string output(input.size() * 2, '\0');
    // The call with null buffers resets the descriptor's shift state before the conversion.
    iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    if (iconv(descriptor, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        std::fprintf(stderr, "iconv failed on the benchmark text\n");
        std::exit(1);
    }
    // For example 10 input bytes give a 20-byte buffer; with outLeft at 6, the result keeps 14
    // bytes.
    output.resize(output.size() - outLeft);
    return output;
}

// Used only by main's check, so it returns the converted bytes rather than discarding them.
std::string ourMemory(const std::string& input) {
    MemorySource source(input.data(), input.size());
    MemoryDestination destination;
    destination.reserve(input.size() * 2);
    translateStream(source, destination, kEncodingSjis, kEncodingEuc);
    return destination.str();
}

void BM_ConverterMemory(benchmark::State& state) {
    const std::string& input = shiftJisText();
    timeIterations(state, "converter memory", [&] {
        MemorySource source(input.data(), input.size());
        MemoryDestination destination;
        destination.reserve(input.size() * 2);
        translateStream(source, destination, kEncodingSjis, kEncodingEuc);
        // Keeps the result in use so the conversion is not optimised away.
        benchmark::DoNotOptimize(destination.bytes().data());
    });
}

void BM_IconvMemory(benchmark::State& state) {
    const std::string& input = shiftJisText();
    iconv_t descriptor = iconv_open("EUC-JP", "SHIFT_JIS");
    // Made once outside the timed work and reused by every iteration.
    std::string output(input.size() * 2, '\0');
    timeIterations(state, "iconv memory", [&] {
        iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char* out = output.data();
        std::size_t outLeft = output.size();
        // The result is not checked here; main has already checked that the same text converts and
        // matches.
        iconv(descriptor, &in, &inLeft, &out, &outLeft);
        benchmark::DoNotOptimize(output.data());
    });
    iconv_close(descriptor);
}

struct BenchFiles {
    std::string input;
    std::string output;
};

// Set only once the input file has been written; main removes the files only then, since calling
// benchFiles() at cleanup would otherwise write the 64 MB file just to delete it.
bool benchFilesMade = false;

// The input file (written on first use) and the output file of the file
// benchmarks.
const BenchFiles& benchFiles() {
    // The static lambda runs once; the process id in the names keeps simultaneous runs from
    // sharing files, and a failed open, write or close ends the program.
    static const BenchFiles files = [] {
        std::string base =
            "/tmp/trelimp-sjis-bench-" + std::to_string(platform::currentProcessId());
        BenchFiles made{base + ".sjis", base + ".euc"};
        platform::StdioFile file;
        const std::string& text = shiftJisText();
        if (!file.open(made.input, platform::StdioFile::Mode::Write) ||
            !file.write(reinterpret_cast<const unsigned char*>(text.data()), text.size()) ||
            !file.close()) {
            std::fprintf(stderr, "cannot write %s\n", made.input.c_str());
            std::exit(1);
        }
        benchFilesMade = true;
        return made;
    }();
    return files;
}

void BM_ConverterFile(benchmark::State& state) {
    const BenchFiles& files = benchFiles();
    timeIterations(state, "converter file", [&] {
        FileSource source;
        FileDestination destination;
        if (!source.open(U_SharedString(files.input.c_str())) ||
            !destination.open(U_SharedString(files.output.c_str()))) {
            std::exit(1);
        }
        translateStream(source, destination, kEncodingSjis, kEncodingEuc);
        // Closing happens inside the timed work, so flushing the output is counted.
        destination.Close();
        source.Close();
    });
}

// iconv as a file converter would use it: 64 KiB blocks read, converted
// (a character cut at a block's end carried into the next) and written.
void BM_IconvFile(benchmark::State& state) {
    const BenchFiles& files = benchFiles();
    iconv_t descriptor = iconv_open("EUC-JP", "SHIFT_JIS");
    timeIterations(state, "iconv file", [&] {
        platform::StdioFile input;
        platform::StdioFile output;
        if (!input.open(files.input, platform::StdioFile::Mode::ReadBinary) ||
            !output.open(files.output, platform::StdioFile::Mode::Write)) {
            std::exit(1);
        }
        iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
        // Static so the blocks are not on the stack; inBlock has 8 spare bytes for a character
        // carried from the previous block, and outBlock is twice its size, as in iconvMemory.
        static unsigned char inBlock[64 * 1024 + 8];
        static unsigned char outBlock[2 * (64 * 1024 + 8)];
        std::size_t carried = 0;
        for (;;) {
            // New bytes go after the carried ones: with one byte carried, a full read fills
            // inBlock from offset 1 and iconv gets 65,537 bytes.
            std::size_t count = input.read(inBlock + carried, 64 * 1024);
            if (count == 0) {
                break;
            }
            char* in = reinterpret_cast<char*>(inBlock);
            std::size_t inLeft = carried + count;
            char* out = reinterpret_cast<char*>(outBlock);
            std::size_t outLeft = sizeof outBlock;
            // iconv stops before a character cut at the block's end, leaving in and inLeft on its
            // first byte.
            iconv(descriptor, &in, &inLeft, &out, &outLeft);
            output.write(outBlock, sizeof outBlock - outLeft);
            // Moves those leftover bytes to the front of inBlock; with 1 byte left, inBlock[0]
            // takes it and carried becomes 1.
            std::copy(reinterpret_cast<unsigned char*>(in),
                      reinterpret_cast<unsigned char*>(in) + inLeft, inBlock);
            carried = inLeft;
        }
        output.close();
        input.close();
    });
    iconv_close(descriptor);
}

BENCHMARK(BM_ConverterMemory)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_IconvMemory)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ConverterFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_IconvFile)->Unit(benchmark::kMillisecond)->Iterations(5);

// Prints only when both names ran and ours took some time; the ratio is baseline over ours, so
// iconv 300 ms against converter 150 ms prints 2.00.
void printRatio(const char* what, const char* ours, const char* baseline) {
    const auto& times = bestTimes();
    auto o = times.find(ours);
    auto b = times.find(baseline);
    if (o != times.end() && b != times.end() && o->second > 0) {
        std::printf("%s: iconv %.1f ms, converter %.1f ms, ratio iconv/converter %.2f\n", what,
                    b->second * 1e3, o->second * 1e3, b->second / o->second);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Both sides must produce the same bytes, or the comparison means nothing.
    const std::string& text = shiftJisText();
    // Checked here once; the benchmarks open their own descriptors without checking.
    iconv_t descriptor = iconv_open("EUC-JP", "SHIFT_JIS");
    if (descriptor == reinterpret_cast<iconv_t>(-1)) {
        std::fprintf(stderr, "iconv has no SHIFT_JIS to EUC-JP\n");
        return 1;
    }
    // Compares the complete outputs byte for byte before anything is timed.
    if (iconvMemory(descriptor, text) != ourMemory(text)) {
        std::fprintf(stderr, "converter and iconv disagree on the benchmark text\n");
        return 1;
    }
    iconv_close(descriptor);

    // The default reporter is enough, since the ratios come from bestTimes, not from the reported
    // runs.
    benchmark::RunSpecifiedBenchmarks();
    printRatio("Shift-JIS to EUC-JP, 64 MB in memory", "converter memory", "iconv memory");
    printRatio("Shift-JIS to EUC-JP, 64 MB file to file", "converter file", "iconv file");
    benchmark::Shutdown();
    if (benchFilesMade) {
        std::error_code ignored;
        std::filesystem::remove(benchFiles().input, ignored);
        std::filesystem::remove(benchFiles().output, ignored);
    }
    return 0;
}
