/*
 * Pins the text form of the saved player and settings records: what RecordToJson writes and what
 * RecordFromJson accepts. Text goes out through one and back through the other, and the result is
 * compared either as a whole string or field by field. A key that is absent leaves the constructed
 * value in place, while a known key holding the wrong kind of value rejects the record as a whole,
 * which shows as an empty result.
 */
#include <gtest/gtest.h>

#include "data/save/RecordJson.h"
#include "data/save/UserData.h"
#include "data/save/UserEtcInfo.h"
#include "support/SavedRecords.h"

namespace {

// Text of a league record as constructed, shared by the three league objects in the expected
// string below.
const std::string kLeagueZero =
    R"({"battleModeSeasonNo":0,"battleModeLeagueNo":0,"battleModeCharacterList":[],"battleModeBonusTime":0})";

// The comparison is on the exact string, so adding, renaming or moving a field breaks it.
// rotateAdInfo and dailyMissionInfo are unset in a constructed record, yet they are written as
// objects of zeros, not as null and not left out.
TEST(RecordJsonTest, ConstructedPlayerRecordWritesEveryFieldInDeclarationOrder) {
    const std::string expected =
        R"({"UserKey":"","nickName":"Player","UserKeyVer2":"","lv":1,"goldList":[],"gemList":[],)"
        R"("characterList":[],"skillList":[],"rotateAdInfo":{"rewardNo":0,"startTime":0},)"
        R"("dailyMissionInfo":{"day":0,"completeMissionNo":0,"completeMissionState":0,"missionInfo":[]},)"
        R"("chestList":[],"shopCardList":[],"shopChestRefreshTime":0,"shopCardRefreshTime":0,)"
        R"("openFreeChestState":0,"tagMatchRefreshTime":0,"achieveRecord":{"openChestCount":0,)"
        R"("doBattleCount":0,"upgradeCount":0,"hitEnemyCount":0,"battleWinCount":0,"getHPItemCount":0,)"
        R"("doBattleNewModeCount":0,"doBattle3VS3ModeCount":0,"doBattleSurvivalModeCount":0},)"
        R"("tutorialFinish":false,"tutorialGameFailFinish":false,"tutorialGameModeNewFinish":false,)"
        R"("currentWorldTourRoundNo":1,"lobbyTrainingInfo":[],"loginoutTime":0,)"
        R"("modeBattleNewData":)" + kLeagueZero + R"(,"modeBattle3VS3Data":)" + kLeagueZero +
        R"(,"modeBattleSurvivalData":)" + kLeagueZero +
        R"(,"gameModePlayState":0,"completeStarterPack":0,"lastRotateCharacterDay":0,)"
        R"("rotateCharacterList":[],"rewardTobrelClick":false})";
    EXPECT_EQ(RecordToJson(UserData{}), expected);
}

TEST(RecordJsonTest, SettingsRecordWritesItsFieldsInOrder) {
    UserEtcInfo e;
    e.languageType = 5;
    e.lastBattleRank3 = 12;
    EXPECT_EQ(RecordToJson(e),
              R"({"soundState":0,"notificationState":0,"languageType":5,"reviewState":0,"gameRunCount":0,)"
              R"("changeNickNameCount":0,"lastBattleRank":0,"lastBattleRank2":0,"lastBattleRank3":12})");
}

TEST(RecordJsonTest, FullRecordRoundTripsByteForByte) {
    const UserData d = SeasonedPlayer();
    const std::string json = RecordToJson(d);
    auto back = RecordFromJson<UserData>(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(RecordToJson(*back), json);
    // ordered_json keeps the order of the keys, so a difference here means spacing, escaping or
    // number format departs from what the library writes.
    EXPECT_EQ(nlohmann::ordered_json::parse(json).dump(), json) << "the text a JSON library writes";
    EXPECT_EQ(back->characterList.at(19).weaponAmount, 40);
    EXPECT_EQ(back->dailyMissionInfo->missionInfo.at(1).State, 1);
    EXPECT_EQ(back->dailyMissionInfo->missionInfo.at(1).MissionType, DailyMissionType::upgrade);
    EXPECT_NE(json.find(R"({"MissionNo":5,"MissionType":3,)"), std::string::npos) << "enumerations as numbers";
    EXPECT_EQ(back->modeBattleNewData.battleModeCharacterList, (std::vector<int>{1, 5, 7}));
    EXPECT_TRUE(back->tutorialGameModeNewFinish);
}

// Being unset does not survive a round trip: the zero object that is written reads back as a
// present record with day 0 and no missions. Code that runs after a load therefore cannot rely on
// has_value() alone to know whether missions exist.
TEST(RecordJsonTest, NoneSubRecordsReadBackAsZeroRecords) {
    UserData d;
    ASSERT_FALSE(d.dailyMissionInfo);
    auto back = RecordFromJson<UserData>(RecordToJson(d));
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->dailyMissionInfo);
    EXPECT_EQ(back->dailyMissionInfo->day, 0);
    EXPECT_TRUE(back->dailyMissionInfo->missionInfo.empty());
    ASSERT_TRUE(back->rotateAdInfo);
    EXPECT_EQ(back->rotateAdInfo->rewardNo, 0);
}

TEST(RecordJsonTest, MissingKeysKeepConstructedValuesAndUnknownKeysAreIgnored) {
    auto d = RecordFromJson<UserData>(R"({"lv":3,"someday":[1,{"x":2}],"characterList":[{"characterNo":4}]})");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->lv, 3);
    EXPECT_EQ(d->nickName, "Player");
    EXPECT_EQ(d->currentWorldTourRoundNo, 1);
    // With the key absent the sub-record stays unset, unlike the written zero object in the test
    // before.
    EXPECT_FALSE(d->rotateAdInfo);
    EXPECT_FALSE(d->dailyMissionInfo);
    ASSERT_EQ(d->characterList.size(), 1u);
    EXPECT_EQ(d->characterList[0].characterNo, 4);
    // A list element also starts from its own constructed values, so a character given without lv
    // has 0.
    EXPECT_EQ(d->characterList[0].lv, 0);
}

TEST(RecordJsonTest, IntsTakeTheWholeThirtyTwoBitRange) {
    auto low = RecordFromJson<UserData>(R"({"lv":-2147483648,"loginoutTime":2147483647})");
    ASSERT_TRUE(low);
    EXPECT_EQ(low->lv, INT_MIN);
    EXPECT_EQ(low->loginoutTime, INT_MAX);
}

// The list goes from text that is no JSON object, through wrong kinds at the top level and inside
// nested records, to bad UTF-8 and trailing text. The numbers 2147483648 and -2147483649 lie one
// past each end of the int range. 1e3 is refused although its value is whole, and null is refused
// even for rotateAdInfo, which may be unset in memory.
TEST(RecordJsonTest, AValueOfTheWrongKindFailsTheWholeRecord) {
    const char* bad[] = {
        "", "{", "[]", "3", "null", R"("text")",
        R"({"lv":"1"})", R"({"lv":1.5})", R"({"lv":2147483648})", R"({"lv":-2147483649})",
        R"({"lv":1e3})", R"({"lv":null})", R"({"nickName":3})", R"({"nickName":null})",
        R"({"tutorialFinish":1})", R"({"goldList":{}})", R"({"goldList":[1]})",
        R"({"rotateAdInfo":null})", R"({"rotateAdInfo":[]})", R"({"characterList":[{"lv":true}]})",
        R"({"rotateCharacterList":["1"]})", R"({"dailyMissionInfo":{"missionInfo":[{"State":"x"}]}})",
        "{\"nickName\":\"\xff\xfe\"}", R"({"lv":1} trailing)",
    };
    for (const char* text : bad) EXPECT_FALSE(RecordFromJson<UserData>(text)) << text;
}

// The byte FF cannot occur in UTF-8, so the writer puts U+FFFD (EF BF BD) in its place. The reader
// rejects invalid bytes, so a name written through unchanged would make the stored record
// unreadable.
TEST(RecordJsonTest, ANameThatIsNotUtf8IsStillWritten) {
    UserData d;
    d.nickName = "Bad\xff";
    const std::string json = RecordToJson(d);
    EXPECT_NE(json.find("\"nickName\":\"Bad\xEF\xBF\xBD\""), std::string::npos) << json;
    EXPECT_TRUE(RecordFromJson<UserData>(json));
}

}  // namespace
