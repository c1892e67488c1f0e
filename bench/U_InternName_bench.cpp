// Interning a name that is already interned: the hot case, since record files
// repeat their names line after line.
//
// BM_InternName and BM_InternNameCString re-intern 100k C++-like qualified
// names (8 to 80 bytes) through internName, from a std::string and from a C
// string; BM_FilenameString does the same through
// U_SingletonString<FilenameStringCompare> (letter case folded).
// BM_BaselineSetFind looks the same names up, in the same order, in a
// std::unordered_set<std::string>. Each reports the time per name; the
// program ends with the ratio of each of ours to the baseline.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "RatioReporter.h"
#include "util/U_InternName.h"
#include "util/U_SingletonString.h"

namespace {

constexpr std::size_t kNameCount = 100000;

// Distinct names such as "net::detail::Connection17::send(int, const char*)",
// 8 to 80 bytes long, in a shuffled order.
const std::vector<std::string>& names() {
    static const std::vector<std::string> list = [] {
        static const char* const scopes[] = {"std",    "boost", "app",   "core", "util",
                                             "net",    "gui",   "db",    "io",   "detail",
                                             "parser", "model", "render"};
        static const char* const classes[] = {
            "Widget",   "Manager", "Buffer", "Parser", "Handler", "Registry",  "Connection",
            "Iterator", "Node",    "Tree",   "Stream", "Config",  "Allocator", "Symbol"};
        static const char* const members[] = {"get",  "set",        "update", "process", "begin",
                                              "end",  "size",       "find",   "insert",  "erase",
                                              "draw", "operator==", "~Node",  "m_count", "value"};
        static const char* const suffixes[] = {"",         "(int)",         "(const char*, int)",
                                               "<int>",    "(void)",        "<T, Alloc>",
                                               "() const", "(std::size_t)", ""};
        std::mt19937_64 random(20240601);
        auto pick = [&random](const auto& table) {
            return table[random() % (sizeof table / sizeof table[0])];
        };
        std::unordered_set<std::string> seen;
        std::vector<std::string> result;
        while (result.size() < kNameCount) {
            std::string name;
            for (std::uint64_t depth = random() % 3; depth > 0; --depth) {
                name += pick(scopes);
                name += "::";
            }
            name += pick(classes);
            name += std::to_string(random() % 5000);
            if (random() % 4 != 0) {
                name += "::";
                name += pick(members);
                name += pick(suffixes);
            }
            if (name.size() < 8 || name.size() > 80 || !seen.insert(name).second) {
                continue;
            }
            result.push_back(std::move(name));
        }
        return result;
    }();
    return list;
}

const std::vector<std::string>& upperCaseNames() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> result = names();
        for (std::string& name : result) {
            for (char& c : name) {
                c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
            }
        }
        return result;
    }();
    return list;
}

void setNameCounter(benchmark::State& state) {
    state.counters["time_per_name"] = benchmark::Counter(
        static_cast<double>(names().size()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_BaselineSetFind(benchmark::State& state) {
    const std::unordered_set<std::string> set(names().begin(), names().end());
    for (auto _ : state) {
        std::size_t found = 0;
        for (const std::string& name : names()) {
            found += set.find(name) != set.end();
        }
        benchmark::DoNotOptimize(found);
    }
    setNameCounter(state);
}

void BM_InternName(benchmark::State& state) {
    for (const std::string& name : names()) {
        internName(name);
    }
    for (auto _ : state) {
        for (const std::string& name : names()) {
            benchmark::DoNotOptimize(internName(name));
        }
    }
    setNameCounter(state);
}

void BM_InternNameCString(benchmark::State& state) {
    for (const std::string& name : names()) {
        internName(name);
    }
    for (auto _ : state) {
        for (const std::string& name : names()) {
            benchmark::DoNotOptimize(internName(name.c_str()));
        }
    }
    setNameCounter(state);
}

// Interned in upper case first, looked up in the names' own spelling: every
// lookup compares with letter case folded.
void BM_FilenameString(benchmark::State& state) {
    using Handle = U_SingletonString<FilenameStringCompare>;
    for (const std::string& name : upperCaseNames()) {
        Handle handle(name);
    }
    for (auto _ : state) {
        for (const std::string& name : names()) {
            Handle handle(name);
            benchmark::DoNotOptimize(handle);
        }
    }
    setNameCounter(state);
}

BENCHMARK(BM_BaselineSetFind)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InternName)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InternNameCString)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilenameString)->Unit(benchmark::kMillisecond);

// Each interning route against the lookup in an unordered_set.
void printRatios(const RatioReporter& reporter) {
    const double baseline = reporter.realTime("BM_BaselineSetFind");
    for (const char* ours : {"BM_InternName", "BM_InternNameCString", "BM_FilenameString"}) {
        const double mine = reporter.realTime(ours);
        if (baseline > 0 && mine > 0) {
            std::printf("%s : ratio to unordered_set find %.2f\n", ours, mine / baseline);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
