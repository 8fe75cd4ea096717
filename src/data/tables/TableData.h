#pragma once
// The game's table asset: one array of records per table, in the source files' row order.
// It is read straight from the CSV sources under content/Table/ at start.
#include <memory>
#include <string_view>
#include <vector>

#include "data/tables/LanguageTable.h"
#include "data/tables/TableAchievement.h"
#include "data/tables/TableAllocEnemyLv.h"
#include "data/tables/TableCharacterEnemyInfo.h"
#include "data/tables/TableCharacterInfo.h"
#include "data/tables/TableCharacterUpgradeInfo.h"
#include "data/tables/TableChestInfo.h"
#include "data/tables/TableChestRewardInfo.h"
#include "data/tables/TableChestShopInfo.h"
#include "data/tables/TableDailyMissionInfo.h"
#include "data/tables/TableLoadResult.h"
#include "data/tables/TableLobbyStageTrainingInfo.h"
#include "data/tables/TableRotationAdRewardInfo.h"
#include "data/tables/TableSkillEnemyInfo.h"
#include "data/tables/TableSkillInfo.h"
#include "data/tables/TableTagMatchRewardInfo.h"
#include "data/tables/TableWeaponInfo.h"
#include "data/tables/TableWorldTourInfo.h"

struct TableData {
    // Source names under content/ (".csv" is added), in load order.
    static constexpr std::string_view kCharacterCommon = "Table/Table_CharacterCommon";
    static constexpr std::string_view kCharacterUpgrade = "Table/Table_CharacterUpgrade";
    static constexpr std::string_view kWeaponList = "Table/Table_WeaponList";
    static constexpr std::string_view kSkillList = "Table/Table_SkillList";
    static constexpr std::string_view kChestShopProductList = "Table/Table_ChestShopProductList";
    static constexpr std::string_view kTagMatchRewardList = "Table/Table_TagMatchRewardList";
    static constexpr std::string_view kChestList = "Table/Table_ChestList";
    static constexpr std::string_view kChestRewardList = "Table/Table_ChestRewardList";
    static constexpr std::string_view kDailyMissionList = "Table/Table_DailyMissionList";
    static constexpr std::string_view kRotationAdRewardList = "Table/Table_RotationAdRewardList";
    static constexpr std::string_view kCharacterEnemy = "Table/Table_CharacterEnemy";
    static constexpr std::string_view kSkillEnemy = "Table/Table_SkillEnemy";
    static constexpr std::string_view kAchievement = "Table/Table_Achievement";
    static constexpr std::string_view kLanguage = "Table/Table_Language";
    static constexpr std::string_view kAllocEnemyLv = "Table/Table_AllocEnemyLv";
    static constexpr std::string_view kWorldTourList = "Table/Table_WorldTourList";
    static constexpr std::string_view kLobbyStageTraining = "Table/Table_LobbyStageTraining";
    static constexpr int kTableCount = 17;

    // Reads all 17 sources. A source that is missing, undecodable, without rows or with a bad
    // row leaves its array empty and is listed in loadResult, with a log line per problem.
    static TableData LoadFromContent();
    // The same, shared: while the 17 files under the content folder hold the same bytes as at
    // the last complete load, that load is handed out again instead of being parsed anew.
    static std::shared_ptr<const TableData> LoadShared();

    std::vector<TableCharacterInfo> characterTable;
    std::vector<TableCharacterUpgradeInfo> characterUpgradeTable;
    std::vector<TableSkillInfo> skillTable;
    std::vector<TableWeaponInfo> weaponTable;
    std::vector<TableChestShopInfo> chestShopTable;
    std::vector<TableTagMatchRewardInfo> tagMatchRewardTable;
    std::vector<TableChestInfo> chestTable;
    std::vector<TableChestRewardInfo> chestRewardTable;
    std::vector<TableDailyMissionInfo> dailyMissionTable;
    std::vector<TableRotationAdRewardInfo> rotationAdsRewardTable;
    std::vector<TableCharacterEnemyInfo> characterEnemyTable;
    std::vector<TableSkillEnemyInfo> skillEnemyTable;
    std::vector<TableAchievement> achievementTable;
    std::vector<TableAllocEnemyLv> allocEnemyLvTable;
    std::vector<TableWorldTourInfo> worldTourTable;
    std::vector<TableLobbyStageTrainingInfo> lobbyStageTrainingTable;
    LanguageTable languageTable;

    // How the arrays were filled; complete for an asset made in code.
    TableLoadResult loadResult;
};
