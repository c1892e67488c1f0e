// Encoding and taking apart qualified names, against plain passes over the
// same bytes measured in the same run.
//
//   - One million realistic names (namespaces, scope tags, templates,
//     parameter lists, operators): encoding, cutting into parts, and the
//     printable-form cache, each against a baseline.
//   - Names of growing length and nesting depth: the cost per byte of the
//     encoder and the cutters stays flat; the two places where naive code is
//     quadratic (dropping each closing '@' with an erase, removing template
//     lists from the start again and again) are measured naively beside ours.
//
// The summary after the table gives ns per byte at the smallest and the
// largest size, the ratios to the baselines, and the memory the printable-form
// cache holds for the million names.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "util/U_InternName.h"
#include "util/U_NormalisedName.h"
#include "util/U_QualifiedNameEncoding.h"
#include "util/U_QualifiedNameParts.h"

namespace {

constexpr std::size_t kRealisticCount = 1000000;

// Deterministic generator, the same names in every run.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return m_state;
    }
    // Returns a value in [0, bound) as the remainder of the next state, so bound must be nonzero;
    // the xorshift steps above never leave state zero unless it starts at zero, and the only seed
    // used below is 0x5EED.
    std::size_t below(std::size_t bound) { return next() % bound; }
    template <std::size_t N>
    const char* pick(const char* const (&choices)[N]) {
        return choices[below(N)];
    }

private:
    std::uint64_t m_state;
};

// Besides plain identifiers, some entries are brace-tagged components such as "{c:Outer}", so the
// encoder also meets those inside scopes.
const char* const kNamespaces[] = {"std",  "boost",     "detail",    "app",       "ui",
                                   "core", "net",       "io",        "{c:Outer}", "{s:Impl}",
                                   "mw",   "internal",  "v2",        "{u:Data}",  "gfx",
                                   "db",   "transport", "scheduler", "text",      "codec"};
const char* const kClasses[] = {"Vector",   "Map",        "Widget",  "Session",  "Buffer",
                                "Iterator", "Allocator",  "Handler", "Node",     "Parser",
                                "Stream",   "Connection", "Matrix",  "Registry", "Token"};
const char* const kTypes[] = {"int",
                              "char",
                              "double",
                              "std::string",
                              "const char*",
                              "unsigned long",
                              "Foo&",
                              "std::vector<int>",
                              "Map<int,Foo>",
                              "std::pair<int,std::string>",
                              "T",
                              "bool"};
// Quoted operator names carry both '@' marks, while "@constructor" and "@destructor" carry only
// the opening one; both shapes reach the encoder.
const char* const kMembers[] = {
    "push_back",    "size",        "begin",        "find",        "insert",       "run",
    "handleEvent",  "parse",       "@operator()@", "@operator<@", "@operator==@", "@operator[]@",
    "@constructor", "@destructor", "get",          "m_count",     "value",        "@operator<<@"};

// Builds 0 to 3 namespaces, then a class in 7 of 10 names (half of them with 1 to 3 template
// arguments), a member, a one-argument template list in 1 of 5, and a parameter list of 0 to 3
// types in 7 of 10; one possible result is "net::Map<int,Foo&>::find(int)".
std::string realisticName(Generator& random) {
    std::string name;
    for (std::size_t depth = random.below(4); depth > 0; --depth) {
        name += random.pick(kNamespaces);
        name += "::";
    }
    if (random.below(10) < 7) {
        name += random.pick(kClasses);
        if (random.below(2) == 0) {
            name += '<';
            for (std::size_t count = 1 + random.below(3); count > 0; --count) {
                name += random.pick(kTypes);
                // count is still above 1 for every argument but the last, so commas go only
                // between arguments.
                name += count > 1 ? "," : "";
            }
            // An argument that ends in '>' gets " >" so the list never closes with ">>", e.g.
            // "Map<std::vector<int> >".
            name += name.back() == '>' ? " >" : ">";
        }
        name += "::";
    }
    name += random.pick(kMembers);
    if (random.below(5) == 0) {
        name += "<";
        name += random.pick(kTypes);
        name += ">";
    }
    if (random.below(10) < 7) {
        name += '(';
        for (std::size_t count = random.below(4); count > 0; --count) {
            name += random.pick(kTypes);
            name += count > 1 ? "," : "";
        }
        name += ')';
    }
    return name;
}

// The three vectors share one index: encoded[i] is names[i] after encodeQualifiedName, and
// internedEncoded[i] is what internName returned for encoded[i]; bytes sums only the raw names'
// sizes.
struct Corpus {
    std::vector<std::string> names;
    std::vector<std::string> encoded;
    std::vector<const char*> internedEncoded;
    std::size_t bytes = 0;
};

const Corpus& corpus() {
    // The function-local static is built once, on the first call, and main makes that call before
    // any timing, so generating, encoding and interning the million names is never measured.
    static const Corpus instance = [] {
        Corpus built;
        Generator random(0x5EED);
        built.names.reserve(kRealisticCount);
        for (std::size_t i = 0; i < kRealisticCount; ++i) {
            built.names.push_back(realisticName(random));
            built.bytes += built.names.back().size();
            built.encoded.push_back(built.names.back());
            encodeQualifiedName(built.encoded.back());
            built.internedEncoded.push_back(internName(std::string_view(built.encoded.back())));
        }
        return built;
    }();
    return instance;
}

// Every benchmark reports the raw-name byte count, even those that walk the encoded names, so all
// per-byte figures share one denominator; SummaryReporter reads the "bytes" counter back to
// compute ns per byte.
void setBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
}

// The floor any encoder pays: copying the name into the working buffer and
// one table-driven pass over its bytes.
void copyAndTranslate(std::string& buffer, const std::string& name) {
    // The table maps every byte to itself except '<' and '(', so the pass costs one table lookup
    // and one store per byte.
    static const auto table = [] {
        std::array<unsigned char, 256> map{};
        for (int i = 0; i < 256; ++i) {
            map[i] = static_cast<unsigned char>(i);
        }
        map['<'] = 0x8C;
        map['('] = 0x8E;
        return map;
    }();
    buffer.assign(name);
    for (char& byte : buffer) {
        byte = static_cast<char>(table[static_cast<unsigned char>(byte)]);
    }
}

void BM_EncodeRealistic(benchmark::State& state) {
    const Corpus& names = corpus();
    std::string buffer;
    for (auto _ : state) {
        for (const std::string& name : names.names) {
            // encodeQualifiedName rewrites its argument in place, so each name is first copied
            // into the reused buffer and the corpus keeps its raw names.
            buffer.assign(name);
            encodeQualifiedName(buffer);
            // Keeps the encoded buffer live so the encode call cannot be dropped as unused.
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    setBytes(state, names.bytes);
}

void BM_EncodeRealisticBaseline(benchmark::State& state) {
    const Corpus& names = corpus();
    std::string buffer;
    for (auto _ : state) {
        for (const std::string& name : names.names) {
            copyAndTranslate(buffer, name);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    setBytes(state, names.bytes);
}

// Everything the analysis-result library derives from one define's name.
std::size_t takeApart(std::string_view name) {
    // Summing every part's length, plus the two flags counted as 0 or 1, gives the caller one
    // value to keep live, so no single call can be optimised away; name must already be encoded.
    return scopeNameView(name).size() + lastComponentView(name).size() +
           lastComponentWithTemplateArgsView(name).size() + lastComponentNameView(name).size() +
           lastComponentTemplateArgsView(name).size() + parameterListTextView(name).size() +
           hasTemplateScope(name) + hasParameterList(name);
}

void BM_TakeApartRealistic(benchmark::State& state) {
    const Corpus& names = corpus();
    for (auto _ : state) {
        std::size_t total = 0;
        for (const std::string& name : names.encoded) {
            total += takeApart(name);
        }
        benchmark::DoNotOptimize(total);
    }
    setBytes(state, names.bytes);
}

// The same derivations through the functions without the View suffix, plus blankFirstParameter, so
// the cost of producing each part can be set against the view versions on identical input.
void BM_TakeApartRealisticStrings(benchmark::State& state) {
    const Corpus& names = corpus();
    for (auto _ : state) {
        std::size_t total = 0;
        for (const std::string& name : names.encoded) {
            total += scopeName(name).size() + lastComponent(name).size() +
                     lastComponentWithTemplateArgs(name).size() + lastComponentName(name).size() +
                     lastComponentTemplateArgs(name).size() + parameterListText(name).size() +
                     blankFirstParameter(name).size();
        }
        benchmark::DoNotOptimize(total);
    }
    setBytes(state, names.bytes);
}

// The floor of a backward scan: one memrchr for the last colon and one
// memchr for a parameter marker per name.
void BM_TakeApartRealisticBaseline(benchmark::State& state) {
    const Corpus& names = corpus();
    for (auto _ : state) {
        std::size_t total = 0;
        for (const std::string& name : names.encoded) {
            // memrchr is the GNU extension that scans backward; each name adds at most 2 to total.
            total += memrchr(name.data(), ':', name.size()) != nullptr;
            total += std::memchr(name.data(), 0x8E, name.size()) != nullptr;
        }
        benchmark::DoNotOptimize(total);
    }
    setBytes(state, names.bytes);
}

// With is_transparent here and std::equal_to<> as the key comparator, find accepts a
// std::string_view directly and builds no temporary std::string for the lookup.
struct TransparentHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
        return std::hash<std::string_view>()(text);
    }
};

using BaselineCache =
    std::unordered_map<std::string, const char*, TransparentHash, std::equal_to<>>;

// One shared map for the baseline benchmark; it outlives each benchmark run, so the fill before
// the timed loop inserts only on the first run.
BaselineCache& baselineCache() {
    static BaselineCache cache;
    return cache;
}

// The untimed loop first fills the cache, so the timed loop measures lookups that find an entry.
void BM_NormalisedNameCachedHit(benchmark::State& state) {
    const Corpus& names = corpus();
    for (const char* name : names.internedEncoded) {
        normalisedNameCached(name);
    }
    for (auto _ : state) {
        for (const char* name : names.internedEncoded) {
            benchmark::DoNotOptimize(normalisedNameCached(name));
        }
    }
    setBytes(state, names.bytes);
}

void BM_NormalisedNameCachedHitBaseline(benchmark::State& state) {
    const Corpus& names = corpus();
    BaselineCache& cache = baselineCache();
    for (const char* name : names.internedEncoded) {
        // Checking with find before emplace skips building the std::string key and decoding again
        // for a name already present.
        if (cache.find(std::string_view(name)) == cache.end()) {
            cache.emplace(name, internName(std::string_view(decodeQualifiedName(name))));
        }
    }
    for (auto _ : state) {
        for (const char* name : names.internedEncoded) {
            // Dereferencing without a check holds because the loop above inserted every name in
            // the same list.
            benchmark::DoNotOptimize(cache.find(std::string_view(name))->second);
        }
    }
    setBytes(state, names.bytes);
}

// Names of growing length and nesting depth. Each family builds a name of
// about the given number of bytes.
enum Family { kLong, kNested, kQuoted, kTemplateLists };

// Sizes are approximate and can be exceeded: for kLong at 16 bytes, one 31-byte scope already
// passes size/2, then "f(" makes 33 bytes, no parameter is added and "x)" ends at 35, which is why
// the benchmarks report name.size() rather than the requested size.
std::string scaledName(Family family, std::size_t size) {
    std::string name;
    switch (family) {
        case kLong:  // namespaces, templates and a long parameter list
            while (name.size() < size / 2) {
                name += "ns::Cls<int, std::vector<T> >::";
            }
            name += "f(";
            while (name.size() < size) {
                name += "const A<B,C>&,int,";
            }
            name += "x)";
            break;
        case kNested: {  // parentheses and templates nested ever deeper
            // For size 16 the depth is 3, giving "A<<<<T>>>>::f(((x,y))),z)"; both the template
            // and the parenthesis nesting grow with size.
            std::size_t depth = size / 8 + 1;
            name = "A<" + std::string(depth, '<') + "T" + std::string(depth, '>') + ">::f(";
            name += std::string(depth, '(') + "x,y" + std::string(depth, ')') + ",z)";
            break;
        }
        case kQuoted:  // many quoted components, each losing its closing '@'
            name = "A";
            while (name.size() < size) {
                // Each 8-byte component ends in a closing '@', so the number of quoted components
                // grows linearly with size.
                name += "::@op()@";
            }
            name += "(p)";
            break;
        // The lists are not nested, so each '<' pairs with the next '>'; the naive remover below
        // depends on that.
        case kTemplateLists:  // many template lists (encoded below)
            while (name.size() < size) {
                name += "a<b,c>::";
            }
            name += "f(x)";
            break;
    }
    return name;
}

void BM_EncodeScaled(benchmark::State& state) {
    // range(0) is the family and range(1) the target size, in the order scaledSizes passes them to
    // Args.
    std::string name = scaledName(static_cast<Family>(state.range(0)), state.range(1));
    std::string buffer;
    for (auto _ : state) {
        buffer.assign(name);
        encodeQualifiedName(buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    setBytes(state, name.size());
}

void BM_EncodeScaledBaseline(benchmark::State& state) {
    std::string name = scaledName(static_cast<Family>(state.range(0)), state.range(1));
    std::string buffer;
    for (auto _ : state) {
        copyAndTranslate(buffer, name);
        benchmark::DoNotOptimize(buffer.data());
    }
    setBytes(state, name.size());
}

// Naive removal of the closing '@' of every quoted component: one erase
// each, shifting the rest of the text every time.
void BM_DropClosingAtNaive(benchmark::State& state) {
    std::string name = scaledName(kQuoted, state.range(1));
    std::string buffer;
    for (auto _ : state) {
        buffer.assign(name);
        // Each erase moves the rest of the text down one byte, so for n components the total work
        // grows with n times the length; the search then resumes at at + 3, past the component
        // just shortened.
        for (std::size_t at = buffer.find("::@"); at != std::string::npos;
             at = buffer.find("::@", at + 3)) {
            std::size_t closing = buffer.find('@', at + 3);
            if (closing != std::string::npos) {
                buffer.erase(closing, 1);
            }
        }
        benchmark::DoNotOptimize(buffer.data());
    }
    setBytes(state, name.size());
}

void BM_TakeApartScaled(benchmark::State& state) {
    std::string name = scaledName(static_cast<Family>(state.range(0)), state.range(1));
    // The name is encoded once, outside the timed loop, so only the taking apart is measured.
    encodeQualifiedName(name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(takeApart(name));
        benchmark::DoNotOptimize(blankFirstParameter(name).size());
    }
    setBytes(state, name.size());
}

void BM_WithoutTemplateArgsScaled(benchmark::State& state) {
    std::string name = scaledName(kTemplateLists, state.range(1));
    encodeQualifiedName(name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(internWithoutTemplateArgs(name));
    }
    setBytes(state, name.size());
}

// The naive form: from the start again after every removal.
void BM_WithoutTemplateArgsNaive(benchmark::State& state) {
    std::string name = scaledName(kTemplateLists, state.range(1));
    encodeQualifiedName(name);
    // These markers stand for the template brackets in encoded text; the plain '<' and '>' are not
    // searched.
    const char open = U_QualifiedNameMarker::kTemplateOpen;
    const char close = U_QualifiedNameMarker::kTemplateClose;
    std::string copy;
    for (auto _ : state) {
        copy = name;
        for (;;) {
            std::size_t first = copy.find(open);
            // With no opening marker, last is set to npos as well, so a single test ends the loop
            // either when no list is left or when an opening has no closing after it.
            std::size_t last = first == std::string::npos ? first : copy.find(close, first + 1);
            if (last == std::string::npos) {
                break;
            }
            // Removes the list with both markers; the next pass searches again from position 0,
            // and that rescan is what makes this form quadratic.
            copy.erase(first, last - first + 1);
        }
        benchmark::DoNotOptimize(internName(std::string_view(copy)));
    }
    setBytes(state, name.size());
}

// Sizes run 16, 64, 256 and so on up to 1 << 20 (nine sizes); the naive benchmarks stop at 1 << 16
// (seven sizes).
constexpr std::int64_t kSmallest = 16;
constexpr std::int64_t kLargest = 1 << 20;
constexpr std::int64_t kLargestNaive = 1 << 16;

void scaledSizes(benchmark::internal::Benchmark* benchmark, std::initializer_list<Family> families,
                 std::int64_t largest) {
    for (Family family : families) {
        for (std::int64_t size = kSmallest; size <= largest; size *= 4) {
            // The unscoped Family converts to its integer, so runs are named like
            // "BM_EncodeScaled/2/1024", the form scaledRunName rebuilds.
            benchmark->Args({family, size});
        }
    }
}

BENCHMARK(BM_EncodeRealistic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeRealisticBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeApartRealistic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeApartRealisticStrings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeApartRealisticBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalisedNameCachedHit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NormalisedNameCachedHitBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeScaled)->Apply([](auto* b) {
    scaledSizes(b, {kLong, kNested, kQuoted, kTemplateLists}, kLargest);
});
BENCHMARK(BM_EncodeScaledBaseline)->Apply([](auto* b) {
    scaledSizes(b, {kLong, kNested, kQuoted, kTemplateLists}, kLargest);
});
BENCHMARK(BM_DropClosingAtNaive)->Apply([](auto* b) { scaledSizes(b, {kQuoted}, kLargestNaive); });
BENCHMARK(BM_TakeApartScaled)->Apply([](auto* b) {
    scaledSizes(b, {kLong, kNested, kTemplateLists}, kLargest);
});
BENCHMARK(BM_WithoutTemplateArgsScaled)->Apply([](auto* b) {
    scaledSizes(b, {kTemplateLists}, kLargest);
});
BENCHMARK(BM_WithoutTemplateArgsNaive)->Apply([](auto* b) {
    scaledSizes(b, {kTemplateLists}, kLargestNaive);
});

// Keeps every run's time and byte count for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // seconds is the real time of one iteration; for example 2 ms over 50,000,000 bytes gives 2e6
    // ns / 5e7 = 0.04 ns per byte, stored under the full run name before the row is passed on to
    // the console table.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            auto bytes = run.counters.find("bytes");
            // Runs that failed or did not report "bytes" are not recorded, so nsPerByte returns -1
            // for them.
            if (!run.error_occurred && bytes != run.counters.end()) {
                double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
                m_nsPerByte[run.benchmark_name()] = seconds * 1e9 / bytes->second.value;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // ns per byte of a run, or a negative number when it did not run.
    double nsPerByte(const std::string& name) const {
        auto found = m_nsPerByte.find(name);
        return found == m_nsPerByte.end() ? -1.0 : found->second;
    }

private:
    std::map<std::string, double> m_nsPerByte;
};

std::string scaledRunName(const char* benchmark, Family family, std::int64_t size) {
    // Family prints as its integer value: kLong 0, kNested 1, kQuoted 2, kTemplateLists 3.
    return std::string(benchmark) + "/" + std::to_string(family) + "/" + std::to_string(size);
}

void printScaling(const SummaryReporter& results, const char* label, const char* ours,
                  const char* baseline, Family family, std::int64_t largest) {
    // Steps by 4 from kSmallest exactly as scaledSizes does, so top is the largest size actually
    // registered: 1 << 20 for kLargest, 1 << 16 for kLargestNaive.
    std::int64_t top = kSmallest;
    while (top * 4 <= largest) {
        top *= 4;
    }
    double small = results.nsPerByte(scaledRunName(ours, family, kSmallest));
    double large = results.nsPerByte(scaledRunName(ours, family, top));
    // Prints nothing when either end did not run, for example when excluded by a benchmark filter.
    if (small < 0 || large < 0) {
        return;
    }
    // The printed factor is large / small; x1.00 means the cost per byte is the same at both ends,
    // i.e. linear time.
    std::printf("  %-34s %7.3f ns/byte at %lld bytes, %7.3f at %lld (x%.2f)", label, small,
                static_cast<long long>(kSmallest), large, static_cast<long long>(top),
                large / small);
    double baseSmall = results.nsPerByte(scaledRunName(baseline, family, kSmallest));
    double baseLarge = results.nsPerByte(scaledRunName(baseline, family, top));
    // When no baseline is given, its run names match no recorded run, nsPerByte returns -1 and
    // this part is skipped.
    if (baseSmall > 0 && baseLarge > 0) {
        // baseline + 3 prints the name without its "BM_" prefix.
        std::printf("; %s %.3f / %.3f, ratio %.2f / %.2f", baseline + 3, baseSmall, baseLarge,
                    small / baseSmall, large / baseLarge);
    }
    std::printf("\n");
}

std::size_t heapInUse() {
    // mallinfo2 is the glibc call whose uordblks field gives the bytes currently allocated, so
    // differences between calls measure what a step allocated.
    return mallinfo2().uordblks;
}

// Memory of the printable-form cache for the million names, and of an
// std::unordered_map holding the same entries.
void printCacheMemory() {
    // Works in three heap measurements taken in order: the pooled printable forms, then the cache,
    // then an unordered_map holding the same entries; the corpus is already built, so it lies
    // outside all three.
    const Corpus& names = corpus();
    std::size_t start = heapInUse();
    for (const std::string& name : names.names) {
        // Interning the raw names here puts the pool's growth in pooled - start, keeping it out of
        // the cache figure that follows.
        internName(std::string_view(name));  // the printable forms, pooled first
    }
    std::size_t pooled = heapInUse();
    std::size_t entriesBefore = normalisedNameCacheEntries();
    for (const char* name : names.internedEncoded) {
        normalisedNameCached(name);
    }
    std::size_t cached = heapInUse();
    // Entries that were present before this loop are subtracted, so only those added for these
    // names are counted.
    std::size_t entries = normalisedNameCacheEntries() - entriesBefore;
    BaselineCache map;
    for (const char* name : names.internedEncoded) {
        // Checks first, as the baseline benchmark does, so a repeated name adds no second
        // std::string key.
        if (map.find(std::string_view(name)) == map.end()) {
            map.emplace(name, normalisedNameCached(name));
        }
    }
    std::size_t mapped = heapInUse();
    std::printf(
        "\nPrintable-form cache for %zu names: %zu entries (names with markers), %.1f MB "
        "(%.1f bytes per entry); the same entries in std::unordered_map: %.1f MB (ratio %.2f).\n"
        "Printable forms added to the string pool: %.1f MB.\n",
        names.names.size(), entries, (cached - pooled) / 1e6,
        entries != 0 ? static_cast<double>(cached - pooled) / entries : 0.0,
        (mapped - cached) / 1e6,
        static_cast<double>(cached - pooled) / static_cast<double>(mapped - cached),
        (pooled - start) / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Exits with status 1 on an unknown option, before the million names are built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Builds the corpus up front, so neither the memory figures nor any benchmark pays for
    // generating it.
    corpus();
    printCacheMemory();

    SummaryReporter results;
    benchmark::RunSpecifiedBenchmarks(&results);

    const Corpus& names = corpus();
    std::printf("\nSummary (%zu realistic names, %.1f MB, %.1f bytes each):\n", names.names.size(),
                names.bytes / 1e6, static_cast<double>(names.bytes) / names.names.size());
    auto realistic = [&](const char* label, const char* ours, const char* baseline) {
        // The realistic benchmarks take no arguments, so their run names are the bare benchmark
        // names.
        double mine = results.nsPerByte(ours);
        double base = results.nsPerByte(baseline);
        if (mine > 0 && base > 0) {
            std::printf("  %-34s %7.3f ns/byte, baseline %7.3f, ratio %.2f\n", label, mine, base,
                        mine / base);
        }
    };
    realistic("encode", "BM_EncodeRealistic", "BM_EncodeRealisticBaseline");
    realistic("take apart (views)", "BM_TakeApartRealistic", "BM_TakeApartRealisticBaseline");
    realistic("take apart (strings)", "BM_TakeApartRealisticStrings",
              "BM_TakeApartRealisticBaseline");
    realistic("printable form, cached", "BM_NormalisedNameCachedHit",
              "BM_NormalisedNameCachedHitBaseline");
    std::printf("Per byte by size (smallest, largest; flat means linear):\n");
    printScaling(results, "encode long", "BM_EncodeScaled", "BM_EncodeScaledBaseline", kLong,
                 kLargest);
    printScaling(results, "encode nested", "BM_EncodeScaled", "BM_EncodeScaledBaseline", kNested,
                 kLargest);
    printScaling(results, "encode quoted", "BM_EncodeScaled", "BM_EncodeScaledBaseline", kQuoted,
                 kLargest);
    printScaling(results, "encode template lists", "BM_EncodeScaled", "BM_EncodeScaledBaseline",
                 kTemplateLists, kLargest);
    // Passing an empty baseline makes printScaling print only this run's own ends and factor.
    printScaling(results, "naive closing-@ erase", "BM_DropClosingAtNaive", "", kQuoted,
                 kLargestNaive);
    printScaling(results, "take apart long", "BM_TakeApartScaled", "", kLong, kLargest);
    printScaling(results, "take apart nested", "BM_TakeApartScaled", "", kNested, kLargest);
    printScaling(results, "take apart template lists", "BM_TakeApartScaled", "", kTemplateLists,
                 kLargest);
    printScaling(results, "internWithoutTemplateArgs", "BM_WithoutTemplateArgsScaled", "",
                 kTemplateLists, kLargest);
    printScaling(results, "naive from-the-start removal", "BM_WithoutTemplateArgsNaive", "",
                 kTemplateLists, kLargestNaive);
    benchmark::Shutdown();
    return 0;
}
