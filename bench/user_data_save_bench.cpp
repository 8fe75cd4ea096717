// One whole save of the player record: JSON, cipher and a durable write to the SQLite store file.
#include <benchmark/benchmark.h>

#include <array>

#include "data/save/UserDataManager.h"
#include "engine/store/Prefs.h"
#include "engine/store/SqlitePrefsStore.h"
#include "support/SavedRecords.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

// Times a full save through UserDataManager and, separately, the stages it consists of. SaveLoop
// opens a store in a temporary folder, makes it the current one for Prefs, optionally plants a
// seasoned record, loads the player and then saves repeatedly. The other benchmarks time the JSON
// alone, the JSON with the cipher, and the store write alone, so their differences show what each
// stage costs.
void SaveLoop(benchmark::State& state, bool seasoned) {
    TempFolder folder;
    auto store = eng::SqlitePrefsStore::Open(folder.path() / "prefs.sqlite3");
    if (!store) {
        state.SkipWithError("no store");
        return;
    }
    TestWorld t;
    eng::Prefs::Scope scope(*store);
    // The record has to be in the store before Load below, or the loop would save a new player.
    if (seasoned) StorePlayerRecord(*store, SeasonedPlayer());
    auto* m = UserDataManager::instance();
    m->Load();
    for (auto _ : state)
        if (!m->Save()) state.SkipWithError("save failed");
    // Read back from the store after the loop, so it is the length of the stored text.
    state.counters["record_bytes"] = static_cast<double>(store->GetString(UserDataManager::kUserDataKey).size());
}

void BM_SaveNewPlayer(benchmark::State& state) { SaveLoop(state, false); }
void BM_SaveSeasonedPlayer(benchmark::State& state) { SaveLoop(state, true); }

BENCHMARK(BM_SaveNewPlayer)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveSeasonedPlayer)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

namespace {

// The parts of one save, to see where the time goes.
void BM_SeasonedRecordJson(benchmark::State& state) {
    const UserData d = SeasonedPlayer();
    for (auto _ : state) benchmark::DoNotOptimize(PlayerJson(d));
}
void BM_SeasonedRecordJsonAndCipher(benchmark::State& state) {
    const UserData d = SeasonedPlayer();
    for (auto _ : state) benchmark::DoNotOptimize(EncipheredPlayerText(d));
}
void BM_StoreWriteOfASeasonedRecord(benchmark::State& state) {
    TempFolder folder;
    auto store = eng::SqlitePrefsStore::Open(folder.path() / "prefs.sqlite3");
    // Enciphered once outside the loop, so only the write is timed.
    const std::string text = EncipheredPlayerText(SeasonedPlayer());
    // Both keys are written in one call with the same text, so each pass stores twice the record's
    // size.
    const std::array<eng::PrefsStore::StringEntry, 2> two{{{"TobrelUserData", text}, {"TobrelUserDataPrevious", text}}};
    for (auto _ : state) store->SetStrings(two);
}
BENCHMARK(BM_SeasonedRecordJson)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SeasonedRecordJsonAndCipher)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StoreWriteOfASeasonedRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
