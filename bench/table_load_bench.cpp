// Start-up cost of the game tables: all 17 read from content/Table/ and decoded, parsed and
// typed (goal: at most 1 ms), and a later world's load: the files read again and, unchanged,
// the parsed tables reused, followed by the manager's dictionaries.
#include <benchmark/benchmark.h>

#include <memory>

#include "data/tables/TableManager.h"
#include "support/TestWorld.h"

namespace {

void BM_ReadAll17TablesFromDisk(benchmark::State& state) {
    for (auto _ : state) {
        TableData data = TableData::LoadFromContent();
        if (!data.loadResult.complete()) state.SkipWithError("tables incomplete");
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_ReadAll17TablesFromDisk)->Unit(benchmark::kMillisecond);

void BM_LoadGameTableAgain(benchmark::State& state) {
    TestWorld t;
    for (auto _ : state) {
        auto* tm = TableManager::instance();
        tm->SetTableData(nullptr);
        tm->LoadGameTable(nullptr);
        if (!tm->LoadResult().complete()) state.SkipWithError("tables incomplete");
        benchmark::DoNotOptimize(tm->LanguageList.size());
    }
}
BENCHMARK(BM_LoadGameTableAgain)->Unit(benchmark::kMillisecond);

}  // namespace
