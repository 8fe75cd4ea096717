#include "data/tables/TableData.h"

#include <fmt/format.h>

#include <string>

#include "data/tables/CSVReader.h"
#include "data/tables/TableRowReader.h"
#include "engine/util/Log.h"

namespace {

// A bad table logs this many of its errors, then a count of the rest.
constexpr size_t kErrorsLogged = 10;

template <class T>
void ReadTable(std::string_view source, std::vector<T>& out, TableLoadResult& result) {
    out.clear();
    const std::string name(source);
    const auto rows = CSVReader::ReadFile(source);
    if (!rows) {
        result.Fail(name, "not readable");
        return;
    }
    if (rows->empty()) {
        eng::Log::Error(fmt::format("{} has no rows", name));
        result.Fail(name, "no rows");
        return;
    }
    std::vector<std::string> errors;
    out.reserve(rows->size());
    for (size_t i = 0; i < rows->size(); ++i) {
        TableRowReader reader(source, static_cast<int>(i), (*rows)[i]);
        out.push_back(T::Read(reader));
        errors.insert(errors.end(), reader.errors().begin(), reader.errors().end());
    }
    if (!errors.empty()) {
        for (size_t e = 0; e < errors.size() && e < kErrorsLogged; ++e) eng::Log::Error(errors[e]);
        if (errors.size() > kErrorsLogged)
            eng::Log::Error(fmt::format("{}: {} more errors", name, errors.size() - kErrorsLogged));
        eng::Log::Error(fmt::format("{} not loaded: {} bad cells", name, errors.size()));
        out.clear();
        result.Fail(name, errors.front());
        return;
    }
    ++result.tablesLoaded;
}

}  // namespace

TableData TableData::LoadFromContent() {
    TableData d;
    TableLoadResult& r = d.loadResult;
    ReadTable(kCharacterCommon, d.characterTable, r);
    ReadTable(kCharacterUpgrade, d.characterUpgradeTable, r);
    ReadTable(kWeaponList, d.weaponTable, r);
    ReadTable(kSkillList, d.skillTable, r);
    ReadTable(kChestShopProductList, d.chestShopTable, r);
    ReadTable(kTagMatchRewardList, d.tagMatchRewardTable, r);
    ReadTable(kChestList, d.chestTable, r);
    ReadTable(kChestRewardList, d.chestRewardTable, r);
    ReadTable(kDailyMissionList, d.dailyMissionTable, r);
    ReadTable(kRotationAdRewardList, d.rotationAdsRewardTable, r);
    ReadTable(kCharacterEnemy, d.characterEnemyTable, r);
    ReadTable(kSkillEnemy, d.skillEnemyTable, r);
    ReadTable(kAchievement, d.achievementTable, r);
    ReadTable(kLanguage, d.languageTable, r);
    ReadTable(kAllocEnemyLv, d.allocEnemyLvTable, r);
    ReadTable(kWorldTourList, d.worldTourTable, r);
    ReadTable(kLobbyStageTraining, d.lobbyStageTrainingTable, r);
    return d;
}
