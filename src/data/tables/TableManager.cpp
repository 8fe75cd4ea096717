/*
 * Turns a table asset's row vectors into keyed dictionaries and answers lookups from them.
 * LoadGameTable settles on an asset, has its dictionaries built or reused, then runs one loader
 * per table; each loader copies its part into the manager and calls a shared completion, which
 * counts down and runs the caller's finish after the last one. Lookups read the manager's own
 * copies, so they find nothing before a load, and a row pointer they return must not be kept
 * across a later load.
 */
#include "data/tables/TableManager.h"

#include <algorithm>
#include <mutex>

#include "engine/util/Log.h"

namespace {

// First-row tables keep the first row of each key.
template <class T, class KeyOf>
void FillFirst(OrderedMap<int, T>& map, const std::vector<T>& rows, KeyOf key) {
    // A repeated key is dropped without an error: of two rows with key 5, only the earlier can be
    // looked up.
    map.Clear();
    map.Reserve(rows.size());
    for (const T& row : rows) map.TryAdd(key(row), row);
}

// List tables keep every row of a key, in source order.
template <class K, class T, class KeyOf>
void FillList(OrderedMap<K, std::vector<T>>& map, const std::vector<T>& rows, KeyOf key) {
    // Rows keyed 7, 8, 7 become 7 with the first and third row and 8 with the second. Level
    // lookups index these lists by position, so the source order within a key decides which row is
    // which level.
    map.Clear();
    for (const T& row : rows) map.GetOrAdd(key(row)).push_back(row);
}

// Element clamp(aiLv, 1, size) - 1 of a list; null for an empty or absent list.
template <class T>
const T* ClampedLevel(const std::vector<T>* list, int aiLv) {
    // Tested before the clamp, because std::clamp with an upper bound of 0 under a lower bound of
    // 1 is undefined. With three rows, aiLv 0 gives the first, 2 the second and 9 the third.
    if (!list || list->empty()) return nullptr;
    const int k = std::clamp(aiLv, 1, static_cast<int>(list->size()));
    return &(*list)[static_cast<size_t>(k - 1)];
}

// Front row of a list, or null when the key is absent or its list is empty. Weapon and skill
// lookups use it, as they take no level.
template <class T>
const T* FirstLevel(const std::vector<T>* list) {
    return list && !list->empty() ? &list->front() : nullptr;
}

}  // namespace

// The dictionaries of one table asset, built once and shared by every manager loading it.
struct TableManager::Dictionaries {
    OrderedMap<int, TableCharacterInfo> CharacterList;
    OrderedMap<int, std::vector<TableCharacterUpgradeInfo>> CharacterUpgradeList;
    OrderedMap<int, std::vector<TableWeaponInfo>> WeaponList;
    OrderedMap<int, std::vector<TableSkillInfo>> SkillList;
    OrderedMap<int, TableChestShopInfo> ChestShopProductList;
    OrderedMap<int, TableTagMatchRewardInfo> TagMatchRewardList;
    OrderedMap<int, TableChestInfo> ChestList;
    OrderedMap<int, std::vector<TableChestRewardInfo>> ChestRewardList;
    OrderedMap<int, TableDailyMissionInfo> DailyStepMissionList;
    OrderedMap<int, TableDailyMissionInfo> DailyCompleteMissionList;
    OrderedMap<int, TableRotationAdRewardInfo> RotationAdRewardList;
    OrderedMap<int, std::vector<TableCharacterEnemyInfo>> EnemyCharacterInfo;
    OrderedMap<int, std::vector<TableSkillEnemyInfo>> EnemySkillInfo;
    OrderedMap<AchieveType, std::vector<TableAchievement>> AchievementList;
    OrderedMap<int, std::vector<TableAllocEnemyLv>> AllocEnemyLvList;
    OrderedMap<int, TableWorldTourInfo> WorldTourList;
    OrderedMap<int, TableLobbyStageTrainingInfo> lobbyTraiingInfo;
    // Values are row indices into languageWords below, so the two only make sense when taken from
    // the same build.
    OrderedMap<int, std::size_t> LanguageList;
    LanguageTable languageWords;
    int maxWorldTourRoundNo = 0;
};

namespace {

// All empty without an asset.
std::shared_ptr<const TableManager::Dictionaries> Build(const TableData* table) {
    auto d = std::make_shared<TableManager::Dictionaries>();
    // Without an asset the result is still an object, not null, so Built can dereference it
    // without a check.
    if (!table) return d;
    FillFirst(d->CharacterList, table->characterTable, [](auto& r) { return r.No; });
    FillList(d->CharacterUpgradeList, table->characterUpgradeTable, [](auto& r) { return r.No; });
    FillList(d->WeaponList, table->weaponTable, [](auto& r) { return r.WeaponNo; });
    FillList(d->SkillList, table->skillTable, [](auto& r) { return r.SkillNo; });
    FillFirst(d->ChestShopProductList, table->chestShopTable, [](auto& r) { return r.ProductNo; });
    FillFirst(d->TagMatchRewardList, table->tagMatchRewardTable, [](auto& r) { return r.TagMatchType; });
    FillFirst(d->ChestList, table->chestTable, [](auto& r) { return r.chestNo; });
    FillList(d->ChestRewardList, table->chestRewardTable, [](auto& r) { return r.ChestNo; });
    // Category 0 goes to the step missions and every other value to the complete missions. Repeats
    // are dropped within one dictionary only, so the same MissionNo can stand once in each.
    for (const auto& row : table->dailyMissionTable) {
        auto& list = row.Category == 0 ? d->DailyStepMissionList : d->DailyCompleteMissionList;
        list.TryAdd(row.MissionNo, row);
    }
    FillFirst(d->RotationAdRewardList, table->rotationAdsRewardTable, [](auto& r) { return r.RewardNo; });
    FillList(d->EnemyCharacterInfo, table->characterEnemyTable, [](auto& r) { return r.No; });
    FillList(d->EnemySkillInfo, table->skillEnemyTable, [](auto& r) { return r.No; });
    FillList(d->AchievementList, table->achievementTable, [](auto& r) { return r.AchieveType; });
    FillList(d->AllocEnemyLvList, table->allocEnemyLvTable, [](auto& r) { return r.Lv; });
    for (const auto& row : table->worldTourTable) {
        d->WorldTourList.TryAdd(row.RoundNo, row);
        d->maxWorldTourRoundNo = std::max(d->maxWorldTourRoundNo, row.RoundNo);  // duplicates count too
    }
    FillFirst(d->lobbyTraiingInfo, table->lobbyStageTrainingTable, [](auto& r) { return r.StageNo; });
    d->languageWords = table->languageTable;
    d->LanguageList.Reserve(d->languageWords.size());
    // Maps a word code to its row rather than copying the words. Codes 10, 20, 10 in rows 0 to 2
    // give 10 -> 0 and 20 -> 1; row 2 is then out of reach by code.
    for (size_t row = 0; row < d->languageWords.size(); ++row) d->LanguageList.TryAdd(d->languageWords.Id(row), row);
    return d;
}

}  // namespace

// The tables read from the content folder never change once loaded: their dictionaries are
// built for the first manager and handed to the next. A table made in code may still be changed
// by its maker between two loads, so its dictionaries are built at each load.
std::shared_ptr<const TableManager::Dictionaries> TableManager::BuildDictionaries() const {
    // An asset given through SetTableData, or no asset at all, goes past the shared cache, so it
    // neither reads nor replaces what the content tables left there.
    if (!tableData || !fromContent_) return Build(tableData.get());
    static std::mutex mutex;
    // Never torn down, as the table asset they are built from (see TableData::LoadShared).
    static std::weak_ptr<const TableData>& builtFor = *new std::weak_ptr<const TableData>;
    static std::shared_ptr<const Dictionaries>& built = *new std::shared_ptr<const Dictionaries>;
    // Held through the build as well, so a second manager arriving meanwhile waits and then takes
    // the finished dictionaries instead of building its own.
    std::lock_guard lock(mutex);
    // tableData is not null here, while an expired weak pointer locks to null, so a cache left by
    // a destroyed asset never matches and is rebuilt. The weak pointer also keeps the cache from
    // holding the asset itself alive; only the dictionaries stay.
    if (!built || builtFor.lock() != tableData) {
        built = Build(tableData.get());
        builtFor = tableData;
    }
    return built;
}

void TableManager::LoadGameTable(Finish finish) {
    // An asset set beforehand or kept from an earlier load is used again; only a manager without
    // one asks for the shared content. The flag set here is what lets BuildDictionaries use its
    // cache.
    if (!tableData) {
        tableData = TableData::LoadShared();
        fromContent_ = true;
    }
    // Fetched anew on each load, even when dictionaries are already held, so that changes made to
    // a code-built asset since the last load are picked up.
    dictionaries_ = BuildDictionaries();
    // Copied before the loaders run, because the completion reads it and finish may ask for
    // LoadResult.
    loadResult_ = tableData->loadResult;
    LoadFinish = std::move(finish);
    loadList = {
        [this](const Finish& f) { LoadCharacterListTable(f); },
        [this](const Finish& f) { LoadCharacterUpgradeListTable(f); },
        [this](const Finish& f) { LoadWeaponListTable(f); },
        [this](const Finish& f) { LoadSkillListTable(f); },
        [this](const Finish& f) { LoadChestShopProductList(f); },
        [this](const Finish& f) { LoadTagMatchRewardList(f); },
        [this](const Finish& f) { LoadChestList(f); },
        [this](const Finish& f) { LoadChestRewardList(f); },
        [this](const Finish& f) { LoadDailyMissionList(f); },
        [this](const Finish& f) { LoadRotationAdRewardList(f); },
        [this](const Finish& f) { LoadEnemyCharacterInfo(f); },
        [this](const Finish& f) { LoadEnemySkillInfo(f); },
        [this](const Finish& f) { LoadAchievementList(f); },
        [this](const Finish& f) { LoadLanguageTable(f); },
        [this](const Finish& f) { LoadAllocEnemyLvTable(f); },
        [this](const Finish& f) { LoadWorldTourTable(f); },
        [this](const Finish& f) { LoadLobbyTrainingTable(f); },
    };
    // Must be set before the first loader starts, since loaders report back during their own call.
    // From 17, the first sixteen reports return early and the seventeenth ends the load.
    loadCount = static_cast<int>(loadList.size());
    const Finish completion = [this] {
        if (--loadCount != 0) return;
        // Failed tables are logged but do not stop the load: finish runs either way, and the
        // caller has to check LoadResult to learn of them.
        if (!loadResult_.complete()) eng::Log::Error("TableManager tables incomplete: " + loadResult_.Summary());
        // Moved out before the call: a finish that starts another load replaces LoadFinish, which
        // must not destroy the callback while it runs.
        Finish finish = std::move(LoadFinish);
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
        // This comes before the call, or it would wipe the callback of a load started inside
        // finish.
        LoadFinish = nullptr;
        if (finish) finish();
    };
    // A copy: a finish callback may start another load.
    const std::vector<Loader> loaders = loadList;
    for (const Loader& load : loaders) load(completion);
}

void TableManager::SetTableData(std::shared_ptr<const TableData> table) {
    // Only the source changes here. Lookups keep answering from the rows already copied until
    // loaders run again, and dropping the old dictionaries makes that next run build from the new
    // asset. After a null table, LoadGameTable goes back to the shared content.
    tableData = std::move(table);
    fromContent_ = false;
    dictionaries_ = nullptr;
}

const TableLoadResult& TableManager::LoadResult() const { return loadResult_; }

void TableManager::SetLanguageSource(std::function<LanguageType()> source) { languageSource_ = std::move(source); }

LanguageType TableManager::DisplayLanguage() const {
    return languageSource_ ? languageSource_() : LanguageType::ENG;
}

const TableManager::Dictionaries& TableManager::Built() {
    // Lets a single loader be called without LoadGameTable: the first one builds and later ones
    // reuse the result. If no asset has been set, that gives empty dictionaries instead of reading
    // the content.
    if (!dictionaries_) dictionaries_ = BuildDictionaries();
    return *dictionaries_;
}

void TableManager::LoadCharacterListTable(const Finish& finish) {
    // The pattern of all the loaders: copy first, then report, so the rows are in place when
    // finish runs. The copy replaces the manager's earlier rows. finish must hold a callable, as
    // calling an empty std::function throws.
    CharacterList = Built().CharacterList;
    finish();
}

void TableManager::LoadCharacterUpgradeListTable(const Finish& finish) {
    CharacterUpgradeList = Built().CharacterUpgradeList;
    finish();
}

void TableManager::LoadWeaponListTable(const Finish& finish) {
    WeaponList = Built().WeaponList;
    finish();
}

void TableManager::LoadSkillListTable(const Finish& finish) {
    SkillList = Built().SkillList;
    finish();
}

void TableManager::LoadChestShopProductList(const Finish& finish) {
    ChestShopProductList = Built().ChestShopProductList;
    finish();
}

void TableManager::LoadTagMatchRewardList(const Finish& finish) {
    TagMatchRewardList = Built().TagMatchRewardList;
    finish();
}

void TableManager::LoadChestList(const Finish& finish) {
    ChestList = Built().ChestList;
    finish();
}

void TableManager::LoadChestRewardList(const Finish& finish) {
    ChestRewardList = Built().ChestRewardList;
    finish();
}

void TableManager::LoadDailyMissionList(const Finish& finish) {
    // One source table feeds two dictionaries, so both are replaced before the single report.
    DailyStepMissionList = Built().DailyStepMissionList;
    DailyCompleteMissionList = Built().DailyCompleteMissionList;
    finish();
}

void TableManager::LoadRotationAdRewardList(const Finish& finish) {
    RotationAdRewardList = Built().RotationAdRewardList;
    finish();
}

void TableManager::LoadEnemyCharacterInfo(const Finish& finish) {
    EnemyCharacterInfo = Built().EnemyCharacterInfo;
    finish();
}

void TableManager::LoadEnemySkillInfo(const Finish& finish) {
    EnemySkillInfo = Built().EnemySkillInfo;
    finish();
}

void TableManager::LoadAchievementList(const Finish& finish) {
    AchievementList = Built().AchievementList;
    finish();
}

void TableManager::LoadLanguageTable(const Finish& finish) {
    // The indices and the words they point to are replaced together; new indices over old words
    // would give the wrong text.
    LanguageList = Built().LanguageList;
    languageWords_ = Built().languageWords;
    finish();
}

void TableManager::LoadAllocEnemyLvTable(const Finish& finish) {
    AllocEnemyLvList = Built().AllocEnemyLvList;
    finish();
}

void TableManager::LoadWorldTourTable(const Finish& finish) {
    WorldTourList = Built().WorldTourList;
    // Never lowered by a later load.
    maxWorldTourRoundNo = std::max(maxWorldTourRoundNo, Built().maxWorldTourRoundNo);
    finish();
}

void TableManager::LoadLobbyTrainingTable(const Finish& finish) {
    lobbyTraiingInfo = Built().lobbyTraiingInfo;
    finish();
}

const TableCharacterInfo* TableManager::GetCharacterInfo(int characterNo) const {
    return CharacterList.Find(characterNo);
}

const LanguageInfo* TableManager::GetCharacterName(int characterNo) const {
    const auto* row = GetCharacterInfo(characterNo);
    // The row holds a word code, not text, so the name takes a second lookup in the language in
    // force at this call. Null means either the character or its word is unknown.
    return row ? GetLanguageWord(row->Name, DisplayLanguage()) : nullptr;
}

std::string TableManager::GetCharacterUI(int characterNo) const {
    const auto* row = GetCharacterInfo(characterNo);
    // An unknown number gives an empty string, which a caller cannot tell from a row whose UI is
    // empty.
    return row ? row->UI : std::string();
}

int TableManager::GetCharacterNoByWeapon(int weaponNo) const {
    // The dictionary is keyed by character, so this scans it in row order: if two characters share
    // a weapon the earlier row wins. 0 means that no character has it.
    for (const auto& [no, row] : CharacterList)
        if (row.WeaponNo == weaponNo) return row.No;
    return 0;
}

const TableCharacterUpgradeInfo* TableManager::GetCharacterUpgradeInfo(int characterNo, int level) const {
    const auto* list = CharacterUpgradeList.Find(characterNo);
    // Levels count from 1 and are positions in the character's list. With 10 rows, level 10 gives
    // the last one and level 11 gives null; unlike the enemy lookups, nothing is clamped.
    if (!list || level < 1 || level > static_cast<int>(list->size())) return nullptr;
    return &(*list)[static_cast<size_t>(level - 1)];
}

const TableWeaponInfo* TableManager::GetWeaponInfo(int weaponNo) const { return FirstLevel(WeaponList.Find(weaponNo)); }

const LanguageInfo* TableManager::GetWeaponName(int weaponNo) const {
    const auto* row = GetWeaponInfo(weaponNo);
    return row ? GetLanguageWord(row->Name, DisplayLanguage()) : nullptr;
}

std::string TableManager::GetWeaponUI(int weaponNo) const {
    const auto* row = GetWeaponInfo(weaponNo);
    return row ? row->UI : std::string();
}

const TableSkillInfo* TableManager::GetSkillInfo(int skillNo) const { return FirstLevel(SkillList.Find(skillNo)); }

const LanguageInfo* TableManager::GetSkillName(int skillNo) const {
    const auto* row = GetSkillInfo(skillNo);
    return row ? GetLanguageWord(row->Name, DisplayLanguage()) : nullptr;
}

std::string TableManager::GetSkillUI(int skillNo) const {
    const auto* row = GetSkillInfo(skillNo);
    return row ? row->UI : std::string();
}

std::string TableManager::ChestGoodsInfo(int chestNo) const {
    // Looks for a product by what it contains, not by its ProductNo key, hence the scan. Only
    // products of Category 1 count, the first match in row order wins, and no match gives an empty
    // string.
    for (const auto& [no, row] : ChestShopProductList)
        if (row.Category == 1 && row.Item == chestNo) return row.Goods;
    return {};
}

const TableChestInfo* TableManager::GetChestInfo(int chestNo) const { return ChestList.Find(chestNo); }

const TableDailyMissionInfo* TableManager::GetCompleteMissionInfo(int missionNo) const {
    // Step missions are held apart, so their numbers are not found here unless a complete mission
    // shares them.
    return DailyCompleteMissionList.Find(missionNo);
}

const TableDailyMissionInfo* TableManager::GetRandomCompleteMissionInfo() {
    if (DailyCompleteMissionList.empty()) return nullptr;
    // The pick is a position in row order, not a MissionNo, so gaps in the numbering do no harm.
    // It relies on Range leaving out its upper bound: 4 missions need a pick from 0 to 3.
    const int pick = world().random().Range(0, static_cast<int>(DailyCompleteMissionList.size()));
    return &(DailyCompleteMissionList.begin() + pick)->second;
}

const TableCharacterEnemyInfo* TableManager::GetEnemyCharacterInfo(int characterNo, int aiLv) const {
    // A level beyond the table falls back to the nearest row, so null means the number itself has
    // no rows.
    return ClampedLevel(EnemyCharacterInfo.Find(characterNo), aiLv);
}

const TableSkillEnemyInfo* TableManager::GetEnemySkillInfo(int skillNo, int aiLv) const {
    return ClampedLevel(EnemySkillInfo.Find(skillNo), aiLv);
}

const TableAllocEnemyLv* TableManager::GetAllocEnemyLv(int lv) {
    const auto* list = AllocEnemyLvList.Find(lv);
    if (!list || list->empty()) return nullptr;
    // Rows sharing one Lv are alternatives, and each call draws one of them, so repeated calls
    // with the same lv can give different rows.
    const int pick = world().random().Range(0, static_cast<int>(list->size()));
    return &(*list)[static_cast<size_t>(pick)];
}

const TableWorldTourInfo* TableManager::GetWorldTourInfo(int roundNo) const { return WorldTourList.Find(roundNo); }

const TableLobbyStageTrainingInfo* TableManager::GetLobbyStageTrainingInfo(int slotNo) const {
    // Slots count from 0 and StageNo from 1, so slot 0 reads room 1 and slot 2 reads room 3.
    return lobbyTraiingInfo.Find(slotNo + 1);
}

const LanguageInfo* TableManager::GetLanguageWord(int id, LanguageType language) const {
    // The language is checked as a number first, so that Word is never asked for one outside 0 to
    // kLanguageCount - 1. The code then leads to a row, and row and language together to the word.
    const int k = static_cast<int>(language);
    if (k < 0 || k >= kLanguageCount) return nullptr;
    const std::size_t* row = LanguageList.Find(id);
    return row ? &languageWords_.Word(*row, language) : nullptr;
}
