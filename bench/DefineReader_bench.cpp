// DEFINE records on their whole road: one million "<DEFINE>" lines of one
// record file through the record-handler registry into the DEFINE reader
// (parse, define linking, symbol table, a new-symbol callback), against the
// tagged-line reader alone over the same file in the same run.
//
// BM_TaggedLineReader reads the file and touches every record.
// BM_DefineRecordsParseAndSymbolTable reads it with the tagged-line reader
// and hands every line to the DEFINE parser and the symbol table directly.
// BM_DefineRecordsThroughRegistry reads it with readSourceRecords, the DEFINE
// reader registered. Each timed iteration fills a new symbol table; the
// tables are kept until the benchmark's iterations are done and destroyed
// outside the timing, since a run of the tool never frees what it read (an
// iteration that reused the memory of the previous one's destroyed model
// would measure a heap the tool never has). The program ends with the two
// ratios in real and in CPU time (goal: at most 4) and the allocations
// counted while every name and type of the file is interned a second time
// (goal: 0).
//
// The lines are those of a realistic source: per entity a declaration in a
// header, its definition in the source (one in five on the declaration's
// line, which the declaration then absorbs), redeclarations, "DI" variables,
// enumerations, macros and a few template instances, in blocks of one file
// each. TRELIMP_BENCH_DEFINE_LINES sets another number of lines (default one
// million), TRELIMP_BENCH_DEFINE_ITERATIONS the iterations of each benchmark
// (default 3; every iteration of the two symbol-table benchmarks keeps its
// model in memory until the benchmark ends).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "BenchEnvironment.h"
#include "BenchSize.h"
#include "RatioReporter.h"
#include "anlsrslt/DefineCallbacks.h"
#include "anlsrslt/DefineRecordParser.h"
#include "anlsrslt/P_Symbol.h"
#include "anlsrslt/RecordFileReader.h"
#include "anlsrslt/SymbolTable.h"
#include "app/C_CmdArgs.h"
#include "app/C_CurrentArgs.h"
#include "app/TaggedLineReader.h"
#include "app/U_FilenameConversions.h"
#include "util/U_InternName.h"
#include "util/U_QualifiedNameEncoding.h"

namespace {

// Allocations made by operator new in this process.
std::uint64_t allocationCount = 0;

}  // namespace

void* operator new(std::size_t size) {
    ++allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

struct Files {
    std::filesystem::path directory;
    std::string outputDirectory;
    std::vector<std::string> sources;  // the analysed sources, one record file each
    std::uint64_t lines = 0;
    std::uint64_t bytes = 0;
    std::vector<std::string> names;  // every distinct name, for re-interning
    std::vector<std::string> types;  // every distinct type
};

Files& files() {
    static Files instance;
    return instance;
}

struct Entity {
    std::string name;
    const char* space;
    const char* linkage;
    std::string type;
    std::string file;
    std::uint32_t line;
    bool inlineDefinition;  // defined on its declaration's line
};

constexpr std::uint32_t kHeaders = 200;
constexpr std::uint32_t kEntitiesPerHeader = 200;
constexpr std::uint32_t kHeadersPerSource = 60;
constexpr std::uint32_t kOwnEntitiesPerSource = 4000;

// An entity declared in a header (external names, classes, enumerations,
// macros, a few template instances) or in a source (internal names).
Entity makeEntity(BenchRandom& random, std::uint64_t number, const std::string& file, bool header) {
    const std::string scope =
        "ns" + std::to_string(number % 97) + "::Class" + std::to_string(number % 1013);
    const std::string id = std::to_string(number);
    Entity entity{"",
                  "-F",
                  "X",
                  "void",
                  file,
                  1 + static_cast<std::uint32_t>(number % 4000),
                  random.below(5) == 0};
    if (!header) {
        entity.name = "local_" + id + "(int)";
        entity.linkage = "I";
        return entity;
    }
    switch (random.below(20)) {
        case 0:
            entity = {"Enum_" + id, "-C", "X", "{e:Enum_" + id + "}", file, entity.line, false};
            break;
        case 1:
            entity = {"MACRO_" + id, "-M", "N", "-", file, entity.line, false};
            break;
        case 2:
            entity.name = scope + "<int," + std::to_string(number % 7) + ">::get(int)";
            entity.type = "int";
            break;
        case 3:
            entity = {"Class_" + id, "-C", "X", "{c:Class_" + id + "}", file, entity.line, true};
            break;
        case 4:
        case 5:
            entity.name = scope + "::value_" + id;
            entity.space = "-V";
            entity.type = "int";
            break;
        default:
            entity.name = scope + "::member_" + id + "(int,char*)";
            break;
    }
    return entity;
}

std::string defineLine(const Entity& entity, const std::string& file, std::uint32_t line,
                       const char* kind, const char* attributes) {
    return "<DEFINE> " + entity.name + " " + file + " " + std::to_string(line) + " N " + kind +
           " " + entity.space + " C " + entity.linkage + " " + entity.type + " " + attributes +
           "\n";
}

// The lines a header contributes to every record file of a source that
// includes it: each entity declared, inline definitions on the same line,
// macros defined.
std::string headerLines(const std::vector<Entity>& entities) {
    std::string lines;
    for (const Entity& entity : entities) {
        if (entity.space[1] == 'M') {
            lines += defineLine(entity, entity.file, entity.line, "DD", "-");
            continue;
        }
        lines += defineLine(entity, entity.file, entity.line, "DC", "-");
        if (entity.inlineDefinition) {
            lines += defineLine(entity, entity.file, entity.line, "DD", "U");
        }
    }
    return lines;
}

// Record files of a project: kHeaders headers of kEntitiesPerHeader
// entities; every source includes kHeadersPerSource of them, defines some
// of their functions and has kOwnEntitiesPerSource internal functions. As
// many sources as make lineCount lines.
void writeFiles(std::uint64_t lineCount) {
    Files& f = files();
    f.directory = makeBenchDirectory("DefineReader_bench");
    std::filesystem::create_directories(f.directory / "out");
    f.outputDirectory = (f.directory / "out").string();
    BenchRandom random;
    std::vector<std::vector<Entity>> headers(kHeaders);
    std::vector<std::string> headerText(kHeaders);
    std::uint64_t number = 0;
    for (std::uint32_t h = 0; h < kHeaders; ++h) {
        const std::string file = "include/module_" + std::to_string(h) + ".h";
        for (std::uint32_t i = 0; i < kEntitiesPerHeader; ++i, ++number) {
            headers[h].push_back(makeEntity(random, number, file, true));
            f.names.push_back(headers[h].back().name);
            f.types.push_back(headers[h].back().type);
        }
        headerText[h] = headerLines(headers[h]);
    }
    for (std::uint32_t s = 0; f.lines < lineCount; ++s) {
        const std::string source = "src/unit_" + std::to_string(s) + ".cpp";
        std::string text;
        std::vector<std::uint32_t> included;
        for (std::uint32_t i = 0; i < kHeadersPerSource; ++i) {
            const std::uint32_t h = random.below(kHeaders);
            included.push_back(h);
            text += headerText[h];
        }
        for (std::uint32_t i = 0; i < kOwnEntitiesPerSource / 2; ++i, ++number) {
            Entity own = makeEntity(random, number, source, false);
            f.names.push_back(own.name);
            text += defineLine(own, source, own.line, "DC", "-");
            text += defineLine(own, source, own.line + 1 + random.below(50), "DD", "S");
            // A function of an included header defined here.
            const Entity& external = headers[included[i % included.size()]][i % kEntitiesPerHeader];
            if (external.space[1] == 'F' && !external.inlineDefinition) {
                text += defineLine(external, source, 4000 + i, "DD", "V");
            } else {
                text += defineLine(external, source, 4000 + i, "DR", "-");
            }
        }
        std::uint64_t lines = 0;
        for (char byte : text) {
            lines += byte == '\n' ? 1 : 0;
        }
        f.lines += lines;
        f.bytes += text.size();
        f.sources.push_back(source);
        std::FILE* out = std::fopen(
            (f.outputDirectory + "/unit_" + std::to_string(s) + ".cpp.met").c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    }
}

void installArguments() {
    enterBenchDirectory(files().directory.string());
}

std::uint64_t symbolCount = 0;

void newSymbol(P_Symbol*, P_Define*) {
    ++symbolCount;
}

void setCounters(benchmark::State& state) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * files().bytes));
    state.counters["lines"] = static_cast<double>(files().lines);
}

// The record file of every source, in reading order.
const std::vector<std::string>& recordFiles() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> result;
        for (const std::string& source : files().sources) {
            result.push_back(files().outputDirectory + "/" +
                             std::filesystem::path(source).filename().string() + ".met");
        }
        return result;
    }();
    return paths;
}

void BM_TaggedLineReader(benchmark::State& state) {
    for (auto _ : state) {
        std::uint64_t checksum = 0;
        for (const std::string& path : recordFiles()) {
            TaggedLineReader reader;
            reader.open(path);
            for (; !reader.atEnd(); reader.next()) {
                checksum += reader.current().second.size() + reader.current().first.size();
            }
        }
        benchmark::DoNotOptimize(checksum);
    }
    setCounters(state);
}

void BM_DefineRecordsParseOnly(benchmark::State& state) {
    for (auto _ : state) {
        std::uint64_t parsed = 0;
        for (const std::string& path : recordFiles()) {
            TaggedLineReader reader;
            reader.open(path);
            for (; !reader.atEnd(); reader.next()) {
                parsed += parseDefineRecord(reader.current().second).isSet() ? 1 : 0;
            }
        }
        benchmark::DoNotOptimize(parsed);
    }
    setCounters(state);
}

void BM_DefineRecordsParseAndSymbolTable(benchmark::State& state) {
    std::vector<std::unique_ptr<SymbolTable>> tables;
    for (auto _ : state) {
        state.PauseTiming();
        tables.push_back(std::make_unique<SymbolTable>());
        SymbolTable* table = tables.back().get();
        state.ResumeTiming();
        for (const std::string& path : recordFiles()) {
            table->clearFileScope();
            TaggedLineReader reader;
            reader.open(path);
            for (; !reader.atEnd(); reader.next()) {
                // The DEFINE reader's road: the parser hands out the name key.
                EncodedNameCache::Names name;
                U_RefPtr<P_Define> def = parseDefineRecord(reader.current().second, name);
                if (def.isSet()) {
                    table->addDefine(def, EncodedNameCache::instance().keyOf(name));
                }
            }
        }
        state.counters["symbols"] = static_cast<double>(table->symbols().size());
    }
    setCounters(state);
}

void BM_DefineRecordsThroughRegistry(benchmark::State& state) {
    P_registerNewSymbolCallback(newSymbol);
    const U_Filename output = fromInternalPath(files().outputDirectory);
    std::vector<U_Filename> sources;
    for (const std::string& source : files().sources) {
        sources.push_back(fromInternalPath(source));
    }
    std::vector<std::unique_ptr<SymbolTable>> tables;
    for (auto _ : state) {
        state.PauseTiming();
        tables.push_back(std::make_unique<SymbolTable>());
        SymbolTable* table = tables.back().get();
        const std::uint64_t allocationsBefore = allocationCount;
        state.ResumeTiming();
        for (const U_Filename& source : sources) {
            readSourceRecords(output, source, table);
        }
        state.counters["allocations/line"] =
            static_cast<double>(allocationCount - allocationsBefore) /
            static_cast<double>(files().lines);
        state.counters["symbols"] = static_cast<double>(table->symbols().size());
    }
    setCounters(state);
}

// The two benchmarks that keep no model are cheap: they run ten times as
// many iterations.
void registerBenchmarks(benchmark::IterationCount iterations) {
    benchmark::RegisterBenchmark("BM_TaggedLineReader", BM_TaggedLineReader)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10 * iterations);
    benchmark::RegisterBenchmark("BM_DefineRecordsParseOnly", BM_DefineRecordsParseOnly)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10 * iterations);
    benchmark::RegisterBenchmark("BM_DefineRecordsParseAndSymbolTable",
                                 BM_DefineRecordsParseAndSymbolTable)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations);
    benchmark::RegisterBenchmark("BM_DefineRecordsThroughRegistry", BM_DefineRecordsThroughRegistry)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(iterations);
}

// Interns every name (encoded) and type of the file again, after the reading
// interned them all; returns the allocations that internName made meanwhile.
std::uint64_t allocationsWhileReinterning() {
    std::vector<std::string> encodedNames;
    encodedNames.reserve(files().names.size());
    for (const std::string& name : files().names) {
        encodedNames.push_back(name);
        encodeQualifiedName(encodedNames.back());
        internName(encodedNames.back());
    }
    std::uint64_t checksum = 0;
    const std::uint64_t before = allocationCount;
    for (const std::string& type : files().types) {
        checksum += reinterpret_cast<std::uintptr_t>(internName(type));
    }
    for (const std::string& name : encodedNames) {
        checksum += reinterpret_cast<std::uintptr_t>(internName(name));
    }
    const std::uint64_t allocations = allocationCount - before;
    benchmark::DoNotOptimize(checksum);
    return allocations;
}

// The ratio in real and in CPU time: the CPU-time ratio is the steadier one
// on a shared machine.
void printRealAndCpuRatio(const RatioReporter& reporter, const char* ours, const char* baseline) {
    const double baseReal = reporter.realTime(baseline);
    const double baseCpu = reporter.cpuTime(baseline);
    if (reporter.realTime(ours) > 0 && baseReal > 0 && baseCpu > 0) {
        std::printf("ratio %s / %s = %.2f real, %.2f CPU (goal <= 4)\n", ours, baseline,
                    reporter.realTime(ours) / baseReal, reporter.cpuTime(ours) / baseCpu);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t lines = benchSize<std::uint64_t>("TRELIMP_BENCH_DEFINE_LINES", 1000000);
    const benchmark::IterationCount iterations =
        benchSize<benchmark::IterationCount>("TRELIMP_BENCH_DEFINE_ITERATIONS", 3);
    registerBenchmarks(iterations);
    writeFiles(lines);
    installArguments();
    std::printf("%zu record files: %llu DEFINE lines, %llu bytes\n", files().sources.size(),
                static_cast<unsigned long long>(files().lines),
                static_cast<unsigned long long>(files().bytes));

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRealAndCpuRatio(reporter, "BM_DefineRecordsParseAndSymbolTable", "BM_TaggedLineReader");
    printRealAndCpuRatio(reporter, "BM_DefineRecordsThroughRegistry", "BM_TaggedLineReader");
    std::printf("allocations while re-interning %zu names and %zu types: %llu (goal 0)\n",
                files().names.size(), files().types.size(),
                static_cast<unsigned long long>(allocationsWhileReinterning()));
    benchmark::Shutdown();

    std::filesystem::remove_all(files().directory);
    return 0;
}
