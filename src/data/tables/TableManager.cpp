#include "data/tables/TableManager.h"

#include <algorithm>

#include "engine/util/Log.h"

namespace {

// First-row tables keep the first row of each key.
template <class T, class KeyOf>
void FillFirst(OrderedMap<int, T>& map, const std::vector<T>& rows, KeyOf key) {
    map.Clear();
    map.Reserve(rows.size());
    for (const T& row : rows) map.TryAdd(key(row), row);
}

// List tables keep every row of a key, in source order.
template <class K, class T, class KeyOf>
void FillList(OrderedMap<K, std::vector<T>>& map, const std::vector<T>& rows, KeyOf key) {
    map.Clear();
    for (const T& row : rows) map.GetOrAdd(key(row)).push_back(row);
}

// Element clamp(aiLv, 1, size) - 1 of a list; null for an empty or absent list.
template <class T>
const T* ClampedLevel(const std::vector<T>* list, int aiLv) {
    if (!list || list->empty()) return nullptr;
    const int k = std::clamp(aiLv, 1, static_cast<int>(list->size()));
    return &(*list)[static_cast<size_t>(k - 1)];
}

template <class T>
const T* FirstLevel(const std::vector<T>* list) {
    return list && !list->empty() ? &list->front() : nullptr;
}


}  // namespace

void TableManager::LoadGameTable(Finish finish) {
    if (!tableData) tableData = TableData::LoadShared();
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
    loadCount = static_cast<int>(loadList.size());
    const Finish completion = [this] {
        if (--loadCount != 0) return;
        if (!loadResult_.complete()) eng::Log::Error("TableManager tables incomplete: " + loadResult_.Summary());
        // Moved out before the call: a finish that starts another load replaces LoadFinish, which
        // must not destroy the callback while it runs.
        Finish finish = std::move(LoadFinish);
        LoadFinish = nullptr;
        if (finish) finish();
    };
    // A copy: a finish callback may start another load.
    const std::vector<Loader> loaders = loadList;
    for (const Loader& load : loaders) load(completion);
}

void TableManager::SetTableData(std::shared_ptr<const TableData> table) { tableData = std::move(table); }

const TableLoadResult& TableManager::LoadResult() const { return loadResult_; }

void TableManager::SetLanguageSource(std::function<LanguageType()> source) { languageSource_ = std::move(source); }

LanguageType TableManager::DisplayLanguage() const {
    return languageSource_ ? languageSource_() : LanguageType::ENG;
}

void TableManager::LoadCharacterListTable(const Finish& finish) {
    CharacterList.Clear();
    if (tableData) FillFirst(CharacterList, tableData->characterTable, [](auto& r) { return r.No; });
    finish();
}

void TableManager::LoadCharacterUpgradeListTable(const Finish& finish) {
    CharacterUpgradeList.Clear();
    if (tableData) FillList(CharacterUpgradeList, tableData->characterUpgradeTable, [](auto& r) { return r.No; });
    finish();
}

void TableManager::LoadWeaponListTable(const Finish& finish) {
    WeaponList.Clear();
    if (tableData) FillList(WeaponList, tableData->weaponTable, [](auto& r) { return r.WeaponNo; });
    finish();
}

void TableManager::LoadSkillListTable(const Finish& finish) {
    SkillList.Clear();
    if (tableData) FillList(SkillList, tableData->skillTable, [](auto& r) { return r.SkillNo; });
    finish();
}

void TableManager::LoadChestShopProductList(const Finish& finish) {
    ChestShopProductList.Clear();
    if (tableData) FillFirst(ChestShopProductList, tableData->chestShopTable, [](auto& r) { return r.ProductNo; });
    finish();
}

void TableManager::LoadTagMatchRewardList(const Finish& finish) {
    TagMatchRewardList.Clear();
    if (tableData)
        FillFirst(TagMatchRewardList, tableData->tagMatchRewardTable, [](auto& r) { return r.TagMatchType; });
    finish();
}

void TableManager::LoadChestList(const Finish& finish) {
    ChestList.Clear();
    if (tableData) FillFirst(ChestList, tableData->chestTable, [](auto& r) { return r.chestNo; });
    finish();
}

void TableManager::LoadChestRewardList(const Finish& finish) {
    ChestRewardList.Clear();
    if (tableData) FillList(ChestRewardList, tableData->chestRewardTable, [](auto& r) { return r.ChestNo; });
    finish();
}

void TableManager::LoadDailyMissionList(const Finish& finish) {
    DailyStepMissionList.Clear();
    DailyCompleteMissionList.Clear();
    if (tableData) {
        for (const auto& row : tableData->dailyMissionTable) {
            auto& list = row.Category == 0 ? DailyStepMissionList : DailyCompleteMissionList;
            list.TryAdd(row.MissionNo, row);
        }
    }
    finish();
}

void TableManager::LoadRotationAdRewardList(const Finish& finish) {
    RotationAdRewardList.Clear();
    if (tableData) FillFirst(RotationAdRewardList, tableData->rotationAdsRewardTable, [](auto& r) { return r.RewardNo; });
    finish();
}

void TableManager::LoadEnemyCharacterInfo(const Finish& finish) {
    EnemyCharacterInfo.Clear();
    if (tableData) FillList(EnemyCharacterInfo, tableData->characterEnemyTable, [](auto& r) { return r.No; });
    finish();
}

void TableManager::LoadEnemySkillInfo(const Finish& finish) {
    EnemySkillInfo.Clear();
    if (tableData) FillList(EnemySkillInfo, tableData->skillEnemyTable, [](auto& r) { return r.No; });
    finish();
}

void TableManager::LoadAchievementList(const Finish& finish) {
    AchievementList.Clear();
    if (tableData) FillList(AchievementList, tableData->achievementTable, [](auto& r) { return r.AchieveType; });
    finish();
}

void TableManager::LoadLanguageTable(const Finish& finish) {
    LanguageList.Clear();
    languageWords_ = tableData ? tableData->languageTable : LanguageTable();
    LanguageList.Reserve(languageWords_.size());
    for (size_t row = 0; row < languageWords_.size(); ++row) LanguageList.TryAdd(languageWords_.Id(row), row);
    finish();
}

void TableManager::LoadAllocEnemyLvTable(const Finish& finish) {
    AllocEnemyLvList.Clear();
    if (tableData) FillList(AllocEnemyLvList, tableData->allocEnemyLvTable, [](auto& r) { return r.Lv; });
    finish();
}

void TableManager::LoadWorldTourTable(const Finish& finish) {
    WorldTourList.Clear();
    if (tableData) {
        for (const auto& row : tableData->worldTourTable) {
            WorldTourList.TryAdd(row.RoundNo, row);
            maxWorldTourRoundNo = std::max(maxWorldTourRoundNo, row.RoundNo);  // duplicates count too
        }
    }
    finish();
}

void TableManager::LoadLobbyTrainingTable(const Finish& finish) {
    lobbyTraiingInfo.Clear();
    if (tableData) FillFirst(lobbyTraiingInfo, tableData->lobbyStageTrainingTable, [](auto& r) { return r.StageNo; });
    finish();
}

const TableCharacterInfo* TableManager::GetCharacterInfo(int characterNo) const {
    return CharacterList.Find(characterNo);
}

const LanguageInfo* TableManager::GetCharacterName(int characterNo) const {
    const auto* row = GetCharacterInfo(characterNo);
    return row ? GetLanguageWord(row->Name, DisplayLanguage()) : nullptr;
}

std::string TableManager::GetCharacterUI(int characterNo) const {
    const auto* row = GetCharacterInfo(characterNo);
    return row ? row->UI : std::string();
}

int TableManager::GetCharacterNoByWeapon(int weaponNo) const {
    for (const auto& [no, row] : CharacterList)
        if (row.WeaponNo == weaponNo) return row.No;
    return 0;
}

const TableCharacterUpgradeInfo* TableManager::GetCharacterUpgradeInfo(int characterNo, int level) const {
    const auto* list = CharacterUpgradeList.Find(characterNo);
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
    for (const auto& [no, row] : ChestShopProductList)
        if (row.Category == 1 && row.Item == chestNo) return row.Goods;
    return {};
}

const TableChestInfo* TableManager::GetChestInfo(int chestNo) const { return ChestList.Find(chestNo); }

const TableDailyMissionInfo* TableManager::GetCompleteMissionInfo(int missionNo) const {
    return DailyCompleteMissionList.Find(missionNo);
}

const TableDailyMissionInfo* TableManager::GetRandomCompleteMissionInfo() {
    if (DailyCompleteMissionList.empty()) return nullptr;
    const int pick = world().random().Range(0, static_cast<int>(DailyCompleteMissionList.size()));
    return &(DailyCompleteMissionList.begin() + pick)->second;
}

const TableCharacterEnemyInfo* TableManager::GetEnemyCharacterInfo(int characterNo, int aiLv) const {
    return ClampedLevel(EnemyCharacterInfo.Find(characterNo), aiLv);
}

const TableSkillEnemyInfo* TableManager::GetEnemySkillInfo(int skillNo, int aiLv) const {
    return ClampedLevel(EnemySkillInfo.Find(skillNo), aiLv);
}

const TableAllocEnemyLv* TableManager::GetAllocEnemyLv(int lv) {
    const auto* list = AllocEnemyLvList.Find(lv);
    if (!list || list->empty()) return nullptr;
    const int pick = world().random().Range(0, static_cast<int>(list->size()));
    return &(*list)[static_cast<size_t>(pick)];
}

const TableWorldTourInfo* TableManager::GetWorldTourInfo(int roundNo) const { return WorldTourList.Find(roundNo); }

const TableLobbyStageTrainingInfo* TableManager::GetLobbyStageTrainingInfo(int slotNo) const {
    return lobbyTraiingInfo.Find(slotNo + 1);
}

const LanguageInfo* TableManager::GetLanguageWord(int id, LanguageType language) const {
    const int k = static_cast<int>(language);
    if (k < 0 || k >= kLanguageCount) return nullptr;
    const std::size_t* row = LanguageList.Find(id);
    return row ? &languageWords_.Word(*row, language) : nullptr;
}
