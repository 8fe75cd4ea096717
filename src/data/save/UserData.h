/*
 * Holds everything saved about one player as plain data, with no logic beyond Fields.
 * UserDataManager keeps the live copy, fills it from new-player content, the stored text or a
 * cloud-save text, then turns the whole of it back into JSON at each save. The initializers below
 * matter on that path: a stored field that cannot be read takes its default. Parts that must not
 * stay empty are made again by RepairRecord after a load.
 */
#pragma once
// The player record, stored enciphered. Fields in declaration order, which is also the order of
// its JSON. Times are clock seconds since 2019-01-01 00:00 local time.
#include <optional>
#include <string>
#include <vector>

#include "data/save/UserAchieveRecord.h"
#include "data/save/UserBattleModeInfo.h"
#include "data/save/UserCharacterInfo.h"
#include "data/save/UserChestInfo.h"
#include "data/save/UserDailyMissionInfo.h"
#include "data/save/UserDataInt.h"
#include "data/save/UserLobbyTrainingInfo.h"
#include "data/save/UserRotateAdInfo.h"
#include "data/save/UserShopCardInfo.h"
#include "data/save/UserSkillInfo.h"

struct UserData {
    // The country code is no field here: the manager derives it from this key, so a replaced
    // record needs CountryCodeFromUserKey run again.
    std::string UserKey;       // 12 characters once made
    std::string nickName = "Player";
    std::string UserKeyVer2;   // the league key, 16 characters
    int lv = 1;
    std::vector<UserDataInt> goldList;  // only entry 0 is used
    std::vector<UserDataInt> gemList;   // only entry 0 is used
    // The manager's highest levels are computed from this list and skillList, so replacing either
    // needs RecomputeMaxLevels afterwards.
    std::vector<UserCharacterInfo> characterList;  // in the order they were gained
    std::vector<UserSkillInfo> skillList;          // in the order they were gained
    // May be absent after a load, and RepairRecord leaves it so; StartNewPlayer makes it and sets
    // its start time.
    std::optional<UserRotateAdInfo> rotateAdInfo;
    std::optional<UserDailyMissionInfo> dailyMissionInfo;
    std::vector<UserChestInfo> chestList;
    std::vector<UserShopCardInfo> shopCardList;
    int shopChestRefreshTime = 0;
    int shopCardRefreshTime = 0;
    int openFreeChestState = 0;
    int tagMatchRefreshTime = 0;
    UserAchieveRecord achieveRecord;
    bool tutorialFinish = false;
    bool tutorialGameFailFinish = false;
    bool tutorialGameModeNewFinish = false;
    int currentWorldTourRoundNo = 1;
    std::vector<UserLobbyTrainingInfo> lobbyTrainingInfo;
    int loginoutTime = 0;
    // RepairRecord brings a team that is not empty to three slots in each of these: {7, 9} becomes
    // {7, 9, 0}, while an empty team stays empty.
    UserBattleModeInfo modeBattleNewData;
    UserBattleModeInfo modeBattle3VS3Data;
    UserBattleModeInfo modeBattleSurvivalData;
    int gameModePlayState = 0;  // bits of the modes whose starter goal was claimed
    int completeStarterPack = 0;
    int lastRotateCharacterDay = 0;
    std::vector<int> rotateCharacterList;
    bool rewardTobrelClick = false;

    // Self is deduced, so one list serves a const record being written and a mutable one being
    // read. A member left out here is not stored, and a changed name no longer matches the saves
    // already written.
    template <class Self, class Visit>
    static void Fields(Self& r, Visit&& visit) {
        visit("UserKey", r.UserKey);
        visit("nickName", r.nickName);
        visit("UserKeyVer2", r.UserKeyVer2);
        visit("lv", r.lv);
        visit("goldList", r.goldList);
        visit("gemList", r.gemList);
        visit("characterList", r.characterList);
        visit("skillList", r.skillList);
        visit("rotateAdInfo", r.rotateAdInfo);
        visit("dailyMissionInfo", r.dailyMissionInfo);
        visit("chestList", r.chestList);
        visit("shopCardList", r.shopCardList);
        visit("shopChestRefreshTime", r.shopChestRefreshTime);
        visit("shopCardRefreshTime", r.shopCardRefreshTime);
        visit("openFreeChestState", r.openFreeChestState);
        visit("tagMatchRefreshTime", r.tagMatchRefreshTime);
        visit("achieveRecord", r.achieveRecord);
        visit("tutorialFinish", r.tutorialFinish);
        visit("tutorialGameFailFinish", r.tutorialGameFailFinish);
        visit("tutorialGameModeNewFinish", r.tutorialGameModeNewFinish);
        visit("currentWorldTourRoundNo", r.currentWorldTourRoundNo);
        visit("lobbyTrainingInfo", r.lobbyTrainingInfo);
        visit("loginoutTime", r.loginoutTime);
        visit("modeBattleNewData", r.modeBattleNewData);
        visit("modeBattle3VS3Data", r.modeBattle3VS3Data);
        visit("modeBattleSurvivalData", r.modeBattleSurvivalData);
        visit("gameModePlayState", r.gameModePlayState);
        visit("completeStarterPack", r.completeStarterPack);
        visit("lastRotateCharacterDay", r.lastRotateCharacterDay);
        visit("rotateCharacterList", r.rotateCharacterList);
        visit("rewardTobrelClick", r.rewardTobrelClick);
    }
};
