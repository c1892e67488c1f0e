// Adding relations to a key that already holds many must not scan them: a
// relation store that searched a key in stored order for a relation to merge
// with would make every add to a key of 100,000 relations about 1,000 times
// dearer than an add to a key of 100.
//
// Each iteration fills a new key with the relations of its size (untimed),
// then times 2,000 adds to it: even adds repeat the stored relations from the
// end of the key (the last place a scan would find them) and merge, odd adds
// are new. BM_AddToASmallKey does so to keys of 100 relations (the baseline),
// BM_AddToALargeKey to keys of 100,000. The program ends with the ratio of
// the times (goal: at most 20).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "RatioReporter.h"
#include "anlsrslt/DefineRecordParser.h"
#include "anlsrslt/P_Relation.h"
#include "anlsrslt/P_Symbol.h"
#include "anlsrslt/RelationRecord.h"
#include "util/U_InternName.h"
#include "util/U_Ref.h"

namespace {

constexpr int kSmall = 100;
constexpr int kLarge = 100000;
constexpr int kAdds = 2000;

// The subject names of every key: the stored ones, then the new ones.
const std::vector<const char*>& subjects() {
    static const std::vector<const char*> names = [] {
        std::vector<const char*> result;
        for (int i = 0; i < kLarge + kAdds; ++i) {
            result.push_back(internName("s" + std::to_string(i)));
        }
        return result;
    }();
    return names;
}

P_Symbol* objectSymbol() {
    static const U_RefPtr<P_Symbol> symbol(
        new P_Symbol(parseDefineRecord("<DEFINE> a /src/a.c 1 D DD VF C X int -")));
    return symbol.pointer();
}

void add(const char* key, const char* subject, std::uint32_t flags) {
    addRelationByObject('C', U_CountedPtr<P_Relation>(new P_Relation(
                                 key, subject, 1, objectSymbol(), objectSymbol(), flags)));
}

// Times the adds to a new key of size relations in every iteration.
void addToKeys(benchmark::State& state, int size) {
    const std::vector<const char*>& names = subjects();
    int keys = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const char* key = internName("key" + std::to_string(size) + "-" + std::to_string(keys++));
        for (int i = 0; i < size; ++i) {
            add(key, names[i], 0);
        }
        state.ResumeTiming();
        for (int i = 0; i < kAdds; ++i) {
            add(key, i % 2 == 0 ? names[size - 1 - (i / 2) % size] : names[size + i],
                kRelationFlagW);
        }
    }
    state.SetItemsProcessed(state.iterations() * kAdds);
}

void BM_AddToASmallKey(benchmark::State& state) {
    addToKeys(state, kSmall);
}

void BM_AddToALargeKey(benchmark::State& state) {
    addToKeys(state, kLarge);
}

BENCHMARK(BM_AddToASmallKey)->Unit(benchmark::kMicrosecond)->Iterations(20);
BENCHMARK(BM_AddToALargeKey)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("BM_AddToALargeKey", "BM_AddToASmallKey", 20);
    benchmark::Shutdown();
    return 0;
}
