// The daily missions and the achievement counters.
#include <algorithm>
#include <string>
#include <vector>

#include "core/TimeManager.h"
#include "data/save/AchievementReporter.h"
#include "data/save/CheckedAmount.h"
#include "data/tables/TableManager.h"
#include "data/save/UserDataManager.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace {

// Both the length of the day's list and the number of claimed steps that opens the complete
// mission.
constexpr int kStepMissions = 3;

// Takes one candidate uniformly and removes it, so the day's missions differ.
const TableDailyMissionInfo* TakeRandom(std::vector<const TableDailyMissionInfo*>& candidates) {
    int i = eng::World::Current().random().Range(0, static_cast<int>(candidates.size()));
    const TableDailyMissionInfo* row = candidates[i];
    candidates.erase(candidates.begin() + i);
    return row;
}

void DrawStepMissions(std::vector<UserMissionRecord>& missions) {
    std::vector<const TableDailyMissionInfo*> candidates;
    // The candidates are pointers to the table's own rows, so the table must stay unchanged while
    // the draw runs.
    for (const auto& [no, row] : TableManager::instance()->DailyStepMissionList) candidates.push_back(&row);
    if (candidates.size() < kStepMissions) {
        eng::Log::Warning("CheckNewDailyMission: only " + std::to_string(candidates.size()) +
                          " step missions in the table, the rest stay empty");
    }
    for (auto& mission : missions) {
        // Wipes the old progress and claim state before the draw. When the table has only two
        // rows, the third mission stays blank like this.
        mission = UserMissionRecord{};
        if (candidates.empty()) continue;
        const TableDailyMissionInfo* row = TakeRandom(candidates);
        mission.MissionNo = row->MissionNo;
        mission.MissionType = row->MissionType;
        mission.MissionTarget = row->MissionTarget;
    }
}

// Record is UserAchieveRecord, const or not.
template <class Record>
auto CounterOf(Record& record, AchieveType type) -> decltype(&record.openChestCount) {
    switch (type) {
        case AchieveType::OpenChest: return &record.openChestCount;
        case AchieveType::DoBattle: return &record.doBattleCount;
        case AchieveType::Upgrade: return &record.upgradeCount;
        case AchieveType::HitEnemy: return &record.hitEnemyCount;
        case AchieveType::BattleWin: return &record.battleWinCount;
        case AchieveType::GetHPItem: return &record.getHPItemCount;
        case AchieveType::doBattleNewMode: return &record.doBattleNewModeCount;
        case AchieveType::doBattle3VS3Mode: return &record.doBattle3VS3ModeCount;
        case AchieveType::doBattleSurvivalMode: return &record.doBattleSurvivalModeCount;
        default: return nullptr;
    }
}

bool IsLeagueCounter(AchieveType type) {
    return type == AchieveType::doBattleNewMode || type == AchieveType::doBattle3VS3Mode ||
           type == AchieveType::doBattleSurvivalMode;
}

bool IsLevelType(AchieveType type) {
    return type == AchieveType::CharacterLv || type == AchieveType::WeaponLv || type == AchieveType::SkillLv;
}

}  // namespace

// Draws missions only when there are none at all. Missions from an earlier day are returned as
// they are until CheckNewDailyMission is called. The dereference holds because that call creates
// the record when it is missing.
UserDailyMissionInfo& UserDataManager::GetDailyMissionInfo() {
    if (!userData.dailyMissionInfo) CheckNewDailyMission();
    return *userData.dailyMissionInfo;
}

// Returns true when new missions were drawn. A different day number is enough, even a lower one,
// so setting the clock back also redraws.
bool UserDataManager::CheckNewDailyMission() {
    int today = TimeManager::instance()->GetCurrentDay();
    if (!userData.dailyMissionInfo) {
        userData.dailyMissionInfo.emplace();
        userData.dailyMissionInfo->missionInfo.resize(kStepMissions);
    } else if (userData.dailyMissionInfo->day == today) {
        return false;
    }
    UserDailyMissionInfo& info = *userData.dailyMissionInfo;
    // A record that already exists may hold a list of another length; the draw fills as many
    // entries as it finds, so the length is set first.
    if (info.missionInfo.size() != kStepMissions) info.missionInfo.assign(kStepMissions, UserMissionRecord{});
    DrawStepMissions(info.missionInfo);
    const TableDailyMissionInfo* complete = TableManager::instance()->GetRandomCompleteMissionInfo();
    if (!complete) eng::Log::Warning("CheckNewDailyMission: no complete mission in the table");
    info.completeMissionNo = complete ? complete->MissionNo : 0;
    info.day = today;
    info.completeMissionState = 0;
    Save();
    return true;
}

void UserDataManager::UpdateDailyMissionRecord(DailyMissionType type, int n) {
    if (!userData.dailyMissionInfo) return;
    for (auto& mission : userData.dailyMissionInfo->missionInfo) {
        // Missions of the same type all advance together. The day is not checked here, so progress
        // goes to whichever missions are stored.
        if (mission.MissionType == type) mission.MissionRecord = CheckedAmount::Saturate(mission.MissionRecord, n);
    }
    Save();
}

// True when a reached step is unclaimed, or when all three steps are claimed and the complete
// mission is not. With two steps claimed and the third at 4 of 5 it is false; at 5 it turns true.
// Claiming that step keeps it true for the complete mission, and finishCompletMission ends it.
bool UserDataManager::IsClaimEnableMission() const {
    const auto& info = userData.dailyMissionInfo;
    if (!info || info->day == 0 || info->completeMissionState == 1) return false;
    int claimed = 0;
    const size_t steps = std::min<size_t>(info->missionInfo.size(), kStepMissions);
    for (size_t i = 0; i < steps; ++i) {
        const UserMissionRecord& mission = info->missionInfo[i];
        if (mission.State == 1) {
            ++claimed;
            continue;
        }
        const TableDailyMissionInfo* row = TableManager::instance()->DailyStepMissionList.Find(mission.MissionNo);
        // The goal is read from the table, not from the save. A mission without a row there, such
        // as a blank one, does not count as reached.
        if (row && mission.MissionRecord >= row->SuccessCondition) return true;
    }
    return claimed == kStepMissions;
}

// Only marks the step as claimed. Whether its goal was reached is not tested, so callers check
// that first.
void UserDataManager::finishStepMission(int index) {
    auto& info = userData.dailyMissionInfo;
    if (!info || index < 0 || index >= static_cast<int>(info->missionInfo.size())) {
        eng::Log::Warning("finishStepMission: no mission " + std::to_string(index));
        return;
    }
    info->missionInfo[index].State = 1;
    Save();
}

void UserDataManager::finishCompletMission() {
    if (!userData.dailyMissionInfo) {
        eng::Log::Warning("finishCompletMission: no daily missions");
        return;
    }
    userData.dailyMissionInfo->completeMissionState = 1;
    Save();
}

bool UserDataManager::IsFinishCompletMission() const {
    return userData.dailyMissionInfo && userData.dailyMissionInfo->completeMissionState == 1;
}

int UserDataManager::GetAchieveRecord(AchieveType type) const {
    // Levels are answered from the highest-level fields, because CounterOf has no counter for
    // them.
    switch (type) {
        case AchieveType::CharacterLv: return maxCharacterLv;
        case AchieveType::WeaponLv: return maxWeaponLv;
        case AchieveType::SkillLv: return maxSkillLv;
        default: break;
    }
    const int* counter = CounterOf(userData.achieveRecord, type);
    return counter ? *counter : 0;
}

// n means two things: for a counter it is the amount to add, for a level type it is the level
// reached.
void UserDataManager::UpdateAchievementRecord(AchieveType type, int n) {
    int reported = 0;
    if (int* counter = CounterOf(userData.achieveRecord, type)) {
        *counter = CheckedAmount::Saturate(*counter, n);
        Save();
        // League counters are counted and saved here but not reported from this method.
        if (IsLeagueCounter(type)) return;
        reported = *counter;
    } else if (IsLevelType(type)) {
        reported = n;
    }
    // A type that is neither a counter nor a level arrives with 0, so it can only match a row
    // whose Record is 0.
    ReportAchievement(type, reported);
}

namespace {
// Keeps the error below to one log line while no reporter is installed. It is shared by the whole
// file, not kept per manager.
bool reporterMissingLogged = false;
}  // namespace

// The pointer is stored as given, so the reporter must live as long as it is installed. Setting
// one, or null, allows the missing-reporter error to be logged once more.
void UserDataManager::SetAchievementReporter(AchievementReporter* reporter) {
    achievementReporter = reporter;
    reporterMissingLogged = false;
}

void UserDataManager::ReportAchievement(AchieveType type, int value) {
    const auto* rows = TableManager::instance()->AchievementList.Find(type);
    if (!rows) return;
    for (const auto& row : *rows) {
        // Only an exact match counts: a value of 10 reports the row with Record 10, and 11 does
        // not report it again. The first match ends the search.
        if (row.Record != value) continue;
        if (achievementReporter) {
            achievementReporter->SetAchievemntGame(row.GoogleKey);
        } else if (!reporterMissingLogged) {
            reporterMissingLogged = true;
            eng::Log::Error("UserDataManager: no achievement reporter is installed (GameWiring installs it)");
        }
        return;
    }
}
