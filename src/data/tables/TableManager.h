#pragma once
// The game's 17 static tables, loaded once at start and read-only afterwards. Rows are handed
// out by pointer (null for a number no row has); dictionaries iterate in the source's row order.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "data/tables/FindChestInfo.h"
#include "data/tables/FindChestResult.h"
#include "data/tables/OrderedMap.h"
#include "data/tables/TableData.h"

class TableManager : public SceneSingleton<TableManager> {
public:
    using Finish = std::function<void()>;
    using Loader = std::function<void(const Finish&)>;

    // Loads all 17 tables and calls finish once all have reported; with the tables read at once,
    // finish runs before this returns. LoadResult() then tells whether every table came in.
    void LoadGameTable(Finish finish);
    // Uses this asset for the next LoadGameTable instead of reading content/Table/.
    void SetTableData(std::shared_ptr<const TableData> table);
    // What the last load achieved (failed tables are empty); start-up reports it.
    const TableLoadResult& LoadResult() const;

    // The display language, read at the moment of each name lookup. Until the game wires its
    // own source the display language is English.
    void SetLanguageSource(std::function<LanguageType()> source);
    LanguageType DisplayLanguage() const;

    // The loaders, in load order; each fills its dictionary from the asset and calls finish once.
    void LoadCharacterListTable(const Finish& finish);
    void LoadCharacterUpgradeListTable(const Finish& finish);
    void LoadWeaponListTable(const Finish& finish);
    void LoadSkillListTable(const Finish& finish);
    void LoadChestShopProductList(const Finish& finish);
    void LoadTagMatchRewardList(const Finish& finish);
    void LoadChestList(const Finish& finish);
    void LoadChestRewardList(const Finish& finish);
    void LoadDailyMissionList(const Finish& finish);
    void LoadRotationAdRewardList(const Finish& finish);
    void LoadEnemyCharacterInfo(const Finish& finish);
    void LoadEnemySkillInfo(const Finish& finish);
    void LoadAchievementList(const Finish& finish);
    void LoadLanguageTable(const Finish& finish);
    void LoadAllocEnemyLvTable(const Finish& finish);
    void LoadWorldTourTable(const Finish& finish);
    void LoadLobbyTrainingTable(const Finish& finish);

    // Lookups.
    const TableCharacterInfo* GetCharacterInfo(int characterNo) const;
    const LanguageInfo* GetCharacterName(int characterNo) const;
    std::string GetCharacterUI(int characterNo) const;
    int GetCharacterNoByWeapon(int weaponNo) const;
    const TableCharacterUpgradeInfo* GetCharacterUpgradeInfo(int characterNo, int level) const;
    const TableWeaponInfo* GetWeaponInfo(int weaponNo) const;
    const LanguageInfo* GetWeaponName(int weaponNo) const;
    std::string GetWeaponUI(int weaponNo) const;
    const TableSkillInfo* GetSkillInfo(int skillNo) const;
    const LanguageInfo* GetSkillName(int skillNo) const;
    std::string GetSkillUI(int skillNo) const;
    std::string ChestGoodsInfo(int chestNo) const;
    const TableChestInfo* GetChestInfo(int chestNo) const;

    // Chest draws with the world's random source over the installed ChestCollection.
    // selectCount picks without repetition (0: the chest's own count); gems and gold left out
    // when skipGoldGem. An unknown chest gives no picks.
    std::vector<FindChestInfo> OpenChest2(int chestNo, int selectCount, bool skipGoldGem);
    // One weighted pick among every candidate; findIndex is FindChestResult::kNone when nothing was.
    FindChestResult OpenChest(int chestNo);
    // Every candidate in random order, the skill 1 card drawn.
    FindChestResult OpenTutorialChest(int chestNo);
    const TableDailyMissionInfo* GetCompleteMissionInfo(int missionNo) const;
    const TableDailyMissionInfo* GetRandomCompleteMissionInfo();
    const TableCharacterEnemyInfo* GetEnemyCharacterInfo(int characterNo, int aiLv) const;
    const TableSkillEnemyInfo* GetEnemySkillInfo(int skillNo, int aiLv) const;
    const TableAllocEnemyLv* GetAllocEnemyLv(int lv);
    const TableWorldTourInfo* GetWorldTourInfo(int roundNo) const;
    int GetMaxWorldTourRoundNo() const { return maxWorldTourRoundNo; }
    const TableLobbyStageTrainingInfo* GetLobbyStageTrainingInfo(int slotNo) const;
    const LanguageInfo* GetLanguageWord(int id, LanguageType language) const;

    // The dictionaries, read-only for everyone else.
    OrderedMap<int, TableCharacterInfo> CharacterList;
    OrderedMap<int, std::vector<TableCharacterUpgradeInfo>> CharacterUpgradeList;
    OrderedMap<int, std::vector<TableWeaponInfo>> WeaponList;
    OrderedMap<int, std::vector<TableSkillInfo>> SkillList;
    OrderedMap<int, TableChestShopInfo> ChestShopProductList;
    OrderedMap<int, TableTagMatchRewardInfo> TagMatchRewardList;
    OrderedMap<int, TableChestInfo> ChestList;
    OrderedMap<int, std::vector<TableChestRewardInfo>> ChestRewardList;
    OrderedMap<int, TableDailyMissionInfo> DailyStepMissionList;
    OrderedMap<int, TableRotationAdRewardInfo> RotationAdRewardList;
    OrderedMap<int, std::vector<TableCharacterEnemyInfo>> EnemyCharacterInfo;
    OrderedMap<int, std::vector<TableSkillEnemyInfo>> EnemySkillInfo;
    OrderedMap<AchieveType, std::vector<TableAchievement>> AchievementList;
    OrderedMap<int, std::vector<TableAllocEnemyLv>> AllocEnemyLvList;
    OrderedMap<int, TableWorldTourInfo> WorldTourList;
    OrderedMap<int, TableLobbyStageTrainingInfo> lobbyTraiingInfo;
    // Word code -> its row of the language table (the first row of a code); the words
    // themselves through GetLanguageWord.
    OrderedMap<int, std::size_t> LanguageList;

    struct Dictionaries;

private:
    std::shared_ptr<const Dictionaries> BuildDictionaries() const;
    const Dictionaries& Built();

    OrderedMap<int, TableDailyMissionInfo> DailyCompleteMissionList;
    LanguageTable languageWords_;
    std::vector<Loader> loadList;
    int loadCount = 0;
    Finish LoadFinish;
    int maxWorldTourRoundNo = 0;
    std::shared_ptr<const TableData> tableData;
    bool fromContent_ = false;  // tableData is the content folder's shared load
    std::shared_ptr<const Dictionaries> dictionaries_;
    TableLoadResult loadResult_;
    std::function<LanguageType()> languageSource_;
};
