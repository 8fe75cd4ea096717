/*
 * Covers the daily missions and the achievement counters. CheckNewDailyMission draws a set of
 * three when the local day has changed and returns whether it did; recorded progress then makes
 * steps claimable, and claiming the steps opens the completion reward. Achievement counters run
 * apart from this and call the reporter when a count lands on a threshold. Tests move the day with
 * t.clock and swap the mission table by editing tables and calling InstallTables().
 */
#include <set>

#include "data/save/UserDataOpsFixture.h"
#include "engine/util/Log.h"

using MissionsTest = UserDataOpsFixture;

namespace {

// The set merges equal numbers, so a size of 3 shows that the three missions differ.
std::set<int> MissionNumbers(const UserDailyMissionInfo& info) {
    std::set<int> numbers;
    for (const auto& m : info.missionInfo) numbers.insert(m.MissionNo);
    return numbers;
}

}  // namespace

TEST_F(MissionsTest, DrawsOncePerDayAndAgainAfterLocalMidnight) {
    const int today = TimeManager::instance()->GetCurrentDay();
    EXPECT_TRUE(udm->CheckNewDailyMission());
    UserData stored = Stored();
    ASSERT_TRUE(stored.dailyMissionInfo.has_value());
    EXPECT_EQ(stored.dailyMissionInfo->day, today);
    EXPECT_EQ(stored.dailyMissionInfo->completeMissionNo, 100);
    EXPECT_EQ(MissionNumbers(*stored.dailyMissionInfo).size(), 3u) << "three different missions";
    for (const auto& m : stored.dailyMissionInfo->missionInfo) EXPECT_EQ(m.MissionTarget, 7);

    // Makes progress on the first day, so that the zero records after the next draw show a real
    // reset.
    udm->UpdateDailyMissionRecord(DailyMissionType::doBattle, 1);
    // One second before midnight still counts as the same day, and the next second gives today +
    // 1. The draw follows the calendar day, not the time passed since the last draw.
    t.clock->SetLocal(2026, 12, 26, 23, 59, 59);
    EXPECT_FALSE(udm->CheckNewDailyMission());
    t.clock->Advance(1);
    EXPECT_TRUE(udm->CheckNewDailyMission());
    stored = Stored();
    EXPECT_EQ(stored.dailyMissionInfo->day, today + 1);
    for (const auto& m : stored.dailyMissionInfo->missionInfo) EXPECT_EQ(m.MissionRecord, 0);
}

// Reading is enough to draw the first set and to store it, so this getter can write to the store.
TEST_F(MissionsTest, GetDailyMissionInfoDrawsTheFirstSet) {
    EXPECT_FALSE(udm->GetUserData().dailyMissionInfo.has_value());
    EXPECT_EQ(udm->GetDailyMissionInfo().missionInfo.size(), 3u);
    EXPECT_EQ(Stored().dailyMissionInfo->missionInfo.size(), 3u);
}

// The restored record is present but holds no missions, so a draw that looked only at has_value()
// would leave the player without any. The text has to be encrypted with the cloud save key, the
// one SetUserInfoSaveData reads with.
TEST_F(MissionsTest, ARestoredEmptyMissionRecordGetsThreeFreshMissions) {
    UserData restored = udm->GetUserData();
    restored.dailyMissionInfo = UserDailyMissionInfo{};  // day 0, no missions: as a stored "none" reads back
    ASSERT_TRUE(udm->SetUserInfoSaveData(*AES256Cipher::AES_encrypt(RecordToJson(restored),
                                                                   AES256Cipher::CloudSaveKey())));
    EXPECT_TRUE(udm->CheckNewDailyMission());
    EXPECT_EQ(MissionNumbers(*Stored().dailyMissionInfo).size(), 3u);
}

TEST_F(MissionsTest, RecordsAdvanceEveryMatchingMissionClaimedOrNot) {
    udm->UpdateDailyMissionRecord(DailyMissionType::doBattle, 1);
    EXPECT_FALSE(udm->GetUserData().dailyMissionInfo.has_value()) << "no missions yet: nothing counted";
    // Exactly three steps remain, so the draw has to take all of them and two are battles,
    // whatever the random order.
    tables.dailyMissionTable.erase(tables.dailyMissionTable.begin());  // steps: battle, win, battle
    InstallTables();
    udm->CheckNewDailyMission();
    // The order of the drawn missions is random, so the first battle mission has to be searched
    // for before it is claimed.
    for (int i = 0; i < 3; ++i) {
        if (udm->GetDailyMissionInfo().missionInfo[i].MissionType == DailyMissionType::doBattle) {
            udm->finishStepMission(i);
            break;
        }
    }
    udm->UpdateDailyMissionRecord(DailyMissionType::doBattle, 2);
    int battles = 0;
    const UserData stored = Stored();
    for (const auto& m : stored.dailyMissionInfo->missionInfo) {
        if (m.MissionType != DailyMissionType::doBattle) continue;
        // The claimed mission has moved on as well: claiming does not freeze its record.
        EXPECT_EQ(m.MissionRecord, 2);
        ++battles;
    }
    EXPECT_EQ(battles, 2);
}

TEST_F(MissionsTest, ClaimableWhileAStepIsDoneAndUntilTheCompletionIsClaimed) {
    EXPECT_FALSE(udm->IsClaimEnableMission());
    udm->CheckNewDailyMission();
    EXPECT_FALSE(udm->IsClaimEnableMission());
    // The draw is random, so the type to advance is read from the first mission and not assumed.
    const DailyMissionType type = udm->GetDailyMissionInfo().missionInfo[0].MissionType;
    udm->UpdateDailyMissionRecord(type, 2);
    EXPECT_TRUE(udm->IsClaimEnableMission());
    for (int i = 0; i < 3; ++i) udm->finishStepMission(i);
    EXPECT_EQ(Stored().dailyMissionInfo->missionInfo[2].State, 1);
    // With the three steps claimed no step is waiting, yet the answer stays yes until
    // finishCompletMission sets completeMissionState to 1.
    EXPECT_TRUE(udm->IsClaimEnableMission()) << "the completion reward waits";
    udm->finishCompletMission();
    EXPECT_TRUE(udm->IsFinishCompletMission());
    EXPECT_EQ(Stored().dailyMissionInfo->completeMissionState, 1);
    EXPECT_FALSE(udm->IsClaimEnableMission());
}

// The set keeps three entries even when the table holds fewer steps, and an unfilled entry has
// MissionNo 0. With 2 steps two entries are filled, with none all three are blank, and in both
// cases the draw still returns true. These tables have no completion mission, so its number is 0
// where the full table gives 100.
TEST_F(MissionsTest, ShortMissionTablesDrawWhatTheyHoldWithALogLine) {
    struct Case {
        int steps;
        size_t filled;
    } cases[] = {{2, 2}, {0, 0}};
    for (const Case& c : cases) {
        tables.dailyMissionTable.clear();
        for (int i = 1; i <= c.steps; ++i) {
            TableDailyMissionInfo m;
            m.MissionNo = i;
            m.MissionType = DailyMissionType::doBattle;
            m.SuccessCondition = 2;
            tables.dailyMissionTable.push_back(m);
        }
        InstallTables();
        // Moves on by a day, since a second draw on the same day would be refused.
        t.clock->Advance(86400);
        eng::LogCapture log;
        EXPECT_TRUE(udm->CheckNewDailyMission());
        EXPECT_TRUE(log.Contains("CheckNewDailyMission")) << c.steps;
        const UserDailyMissionInfo info = *Stored().dailyMissionInfo;
        ASSERT_EQ(info.missionInfo.size(), 3u);
        size_t filled = 0;
        for (const auto& m : info.missionInfo) filled += m.MissionNo != 0;
        EXPECT_EQ(filled, c.filled) << c.steps;
        EXPECT_EQ(info.completeMissionNo, 0);
        // Unfilled entries must not pass for finished steps, or a short table would offer rewards
        // for nothing.
        EXPECT_FALSE(udm->IsClaimEnableMission());
    }
}

// Counting in ones from 1 to 60 lands on 1, 10 and 50 once each, so three keys are reported and
// the counts between them report nothing.
TEST_F(MissionsTest, EachThresholdIsReportedExactlyOnce) {
    for (int i = 1; i <= 60; ++i) udm->UpdateAchievementRecord(AchieveType::OpenChest, 1);
    EXPECT_EQ(reporter.keys, (std::vector<std::string>{"chest1", "chest10", "chest50"}));
    EXPECT_EQ(Stored().achieveRecord.openChestCount, 60);
    EXPECT_EQ(udm->GetAchieveRecord(AchieveType::OpenChest), 60);
}

// A report needs the new count to equal a threshold. The count goes from 0 to 5 and then to 15,
// jumping over 1 and 10, so neither is reported, then or later. Callers that want each threshold
// reported must add one at a time.
TEST_F(MissionsTest, AStepPastAThresholdReportsNothing) {
    udm->UpdateAchievementRecord(AchieveType::OpenChest, 5);
    udm->UpdateAchievementRecord(AchieveType::OpenChest, 10);
    EXPECT_TRUE(reporter.keys.empty());
    EXPECT_EQ(Stored().achieveRecord.openChestCount, 15);
}

TEST_F(MissionsTest, LeagueCountersCountButNeverReport) {
    udm->UpdateAchievementRecord(AchieveType::doBattle3VS3Mode, 1);
    EXPECT_TRUE(reporter.keys.empty());
    EXPECT_EQ(Stored().achieveRecord.doBattle3VS3ModeCount, 1);
    EXPECT_EQ(udm->GetAchieveRecord(AchieveType::doBattle3VS3Mode), 1);
    // A type outside the enumeration reads as 0.
    EXPECT_EQ(udm->GetAchieveRecord(static_cast<AchieveType>(99)), 0);
}

// Thresholds passed without a reporter are not made up for later. The counts 1 and 10 go by
// unreported, and after the reporter is set 40 more steps bring the count to 50, which gives one
// key.
TEST_F(MissionsTest, WithoutAReporterThresholdsStillCountAndTheGapIsLoggedOnce) {
    udm->SetAchievementReporter(nullptr);
    eng::LogCapture log;
    for (int i = 1; i <= 10; ++i) udm->UpdateAchievementRecord(AchieveType::OpenChest, 1);
    EXPECT_EQ(Stored().achieveRecord.openChestCount, 10);
    EXPECT_EQ(log.Count("no achievement reporter"), 1) << "two thresholds passed, one error";
    udm->SetAchievementReporter(&reporter);
    for (int i = 1; i <= 40; ++i) udm->UpdateAchievementRecord(AchieveType::OpenChest, 1);
    EXPECT_EQ(reporter.keys, std::vector<std::string>{"chest50"});
}
