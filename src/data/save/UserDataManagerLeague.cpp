// The saved state of the three league modes and the league profile built from the team.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/TimeManager.h"
#include "data/save/AES256Cipher.h"
#include "data/save/BattleModeCharacterCode.h"
#include "data/config/GameConfig.h"
#include "data/save/RecordJson.h"
#include "data/save/UserBattleModeData.h"
#include "data/save/UserDataManager.h"
#include "engine/util/Log.h"

namespace {

// The loops over this list use the results of BattleModeInfo and BattleModeChangedFlag without a
// null check. A mode added here needs a case in both switches first.
constexpr GameMode kLeagueModes[] = {GameMode::Mode_BattleNew, GameMode::Mode_Battle3VS3,
                                     GameMode::Mode_BattleSurvival};
// Tied to the three character fields of the league profile and to the array of three in
// FillBattleModeTeam; changing it means changing those too.
constexpr int kTeamSlots = 3;

}  // namespace

// Maps a league mode to its own record inside userData, so writes through the pointer change the
// save data. Other modes give null, which callers must check unless the mode comes from
// kLeagueModes.
UserBattleModeInfo* UserDataManager::BattleModeInfo(GameMode mode) {
    switch (mode) {
        case GameMode::Mode_BattleNew: return &userData.modeBattleNewData;
        case GameMode::Mode_Battle3VS3: return &userData.modeBattle3VS3Data;
        case GameMode::Mode_BattleSurvival: return &userData.modeBattleSurvivalData;
        default: return nullptr;
    }
}

bool* UserDataManager::BattleModeChangedFlag(GameMode mode) {
    switch (mode) {
        case GameMode::Mode_BattleNew: return &updateBattleModeNewData;
        case GameMode::Mode_Battle3VS3: return &updateBattleMode3VS3Data;
        case GameMode::Mode_BattleSurvival: return &updateBattleModeSurvivalData;
        default: return nullptr;
    }
}

// ---- season, league and bonus ----

void UserDataManager::SetBattleModeSeasonNo(GameMode mode, int no) {
    if (UserBattleModeInfo* info = BattleModeInfo(mode)) info->battleModeSeasonNo = no;
    Save();
}

// 0 is also the answer for a mode that has no league record.
int UserDataManager::GetBattleModeSeasonNo(GameMode mode) {
    const UserBattleModeInfo* info = BattleModeInfo(mode);
    return info ? info->battleModeSeasonNo : 0;
}

void UserDataManager::SetBattleModeLeagueNo(GameMode mode, int no) {
    if (UserBattleModeInfo* info = BattleModeInfo(mode)) info->battleModeLeagueNo = no;
    Save();
}

int UserDataManager::GetBattleModeLeagueNo(GameMode mode) {
    const UserBattleModeInfo* info = BattleModeInfo(mode);
    return info ? info->battleModeLeagueNo : 0;
}

int UserDataManager::BattleModeNewBonusTime() const { return userData.modeBattleNewData.battleModeBonusTime; }
int UserDataManager::BattleMode3VS3BonusTime() const { return userData.modeBattle3VS3Data.battleModeBonusTime; }
int UserDataManager::BattleModeSurvivalBonusTime() const {
    return userData.modeBattleSurvivalData.battleModeBonusTime;
}

void UserDataManager::SetBattleModeNewBonusTime(int t) {
    userData.modeBattleNewData.battleModeBonusTime = t;
    Save();
}

void UserDataManager::SetBattleMode3VS3BonusTime(int t) {
    userData.modeBattle3VS3Data.battleModeBonusTime = t;
    Save();
}

void UserDataManager::SetBattleModeSurvivalBonusTime(int t) {
    userData.modeBattleSurvivalData.battleModeBonusTime = t;
    Save();
}

// The bonus runs for a set length from the saved start time. With a start of 1000 and a length of
// 600, time 1500 leaves 100 and gives true; at 1600 nothing is left and it gives false. A mode
// without a record counts as started at 0.
bool UserDataManager::IsBattleModeBonus(GameMode mode) {
    const UserBattleModeInfo* info = BattleModeInfo(mode);
    int64_t start = info ? info->battleModeBonusTime : 0;
    int64_t left = start + GameConfig::instance()->GetBattleModeHPBonusTime() -
                   TimeManager::instance()->GetCurrentTime();
    return left > 0;
}

// ---- team ----

void UserDataManager::SetBattleModeCharacter(GameMode mode, int slotNo, int characterNo) {
    UserBattleModeInfo* info = BattleModeInfo(mode);
    if (!info || slotNo < 0 || slotNo >= kTeamSlots) {
        eng::Log::Warning("SetBattleModeCharacter: no team slot " + std::to_string(slotNo) + " in mode " +
                          std::to_string(static_cast<int>(mode)));
        return;
    }
    // The list is filled with zeros up to the full team before the write, so setting slot 2 first
    // gives 0, 0 and the character.
    if (info->battleModeCharacterList.empty()) info->battleModeCharacterList.assign(kTeamSlots, 0);
    // A list that is present but too short grows here and keeps its members. Without this the
    // write below could go past its end.
    if (slotNo >= static_cast<int>(info->battleModeCharacterList.size())) {
        info->battleModeCharacterList.resize(kTeamSlots, 0);
    }
    info->battleModeCharacterList[slotNo] = characterNo;
    Save();
}

// Gives 0 for an unfilled slot, a slot outside the list and a mode without a team alike, so
// callers need no range check of their own.
int UserDataManager::GetBattleModeCharacter(GameMode mode, int slotNo) {
    const UserBattleModeInfo* info = BattleModeInfo(mode);
    if (!info || slotNo < 0 || slotNo >= static_cast<int>(info->battleModeCharacterList.size())) return 0;
    return info->battleModeCharacterList[slotNo];
}

// ---- the league profile ----

std::string UserDataManager::GetBattleModeUserInfo(GameMode mode) {
    // An empty string is the one sign of failure, whether the team is missing, a member is not
    // owned, a code does not fit or the encryption gives no result.
    const UserBattleModeInfo* info = BattleModeInfo(mode);
    if (!info || info->battleModeCharacterList.empty()) return "";
    UserBattleModeData profile;
    profile.nickName = userData.nickName;
    profile.countryCode = countryCode;
    // Lets the loop below fill the three named fields by index. The count is capped at the team
    // size because the saved list could be longer than this array.
    std::string* members[kTeamSlots] = {&profile.character01, &profile.character02, &profile.character03};
    // A survival profile is its first member alone.
    size_t count = mode == GameMode::Mode_BattleSurvival
                       ? 1
                       : std::min<size_t>(info->battleModeCharacterList.size(), kTeamSlots);
    int grade = 0;
    for (size_t i = 0; i < count; ++i) {
        const UserCharacterInfo* c = GetCharacterInfo(info->battleModeCharacterList[i]);
        // One member without an entry voids the whole profile, so a team of three with an unfilled
        // slot gives no profile. FillBattleModeTeam skips such a member instead.
        if (!c) return "";
        // A skill number without an entry in skillList still goes into the code, with level 0.
        const UserSkillInfo* skill = c->skill01 != 0 ? GetSkillInfo(c->skill01) : nullptr;
        int skillLv = skill ? skill->lv : 0;
        auto code = BattleModeCharacterCode::Make(c->characterNo, c->lv, c->weaponLv, c->skill01, skillLv);
        if (!code) {
            eng::Log::Warning("GetBattleModeUserInfo: a team member does not fit the character code");
            return "";
        }
        *members[i] = *code;
        grade += skillLv + c->lv + c->weaponLv;
    }
    // The grade adds up the levels of the members counted: character level 5, weapon level 3 and
    // skill level 2 add 10, and the same member without a skill adds 8.
    profile.grade = grade;
    return AES256Cipher::AES_encrypt(RecordToJson(profile), AES256Cipher::LeagueKey()).value_or("");
}

// Writes into objects the caller supplies, so the pointers for the filled slots must be valid. A
// slot that is unfilled or whose character is not owned is left untouched; callers should set
// defaults first. Survival gets up to three members here, not one as in the profile.
void UserDataManager::FillBattleModeTeam(GameMode mode, UserBattleModeCharacterInfo* (&members)[3]) {
    const UserBattleModeInfo* info = BattleModeInfo(mode);
    if (!info) return;
    size_t count = std::min<size_t>(info->battleModeCharacterList.size(), kTeamSlots);
    for (size_t i = 0; i < count; ++i) {
        const UserCharacterInfo* c = GetCharacterInfo(info->battleModeCharacterList[i]);
        if (!c) continue;
        const UserSkillInfo* skill = c->skill01 != 0 ? GetSkillInfo(c->skill01) : nullptr;
        *members[i] = UserBattleModeCharacterInfo{c->characterNo, c->lv, c->weaponLv, c->skill01,
                                                  skill ? skill->lv : 0};
    }
}

// ---- changed flags (memory only) ----

void UserDataManager::CheckBattleModeCharacterChange(int characterNo) {
    for (GameMode mode : kLeagueModes) {
        for (int no : BattleModeInfo(mode)->battleModeCharacterList) {
            if (no == characterNo) *BattleModeChangedFlag(mode) = true;
        }
    }
}

void UserDataManager::CheckBattleModeSkillChange(int skillNo) {
    for (GameMode mode : kLeagueModes) {
        for (int no : BattleModeInfo(mode)->battleModeCharacterList) {
            const UserCharacterInfo* c = GetCharacterInfo(no);
            // The match goes through the skill attached at this moment. Once DetachSkill has
            // cleared the slot, the team is no longer found, so the order of the two calls
            // matters.
            if (c && c->skill01 == skillNo) *BattleModeChangedFlag(mode) = true;
        }
    }
}

void UserDataManager::ResetUpdateBattleModeData(GameMode mode) {
    if (bool* flag = BattleModeChangedFlag(mode)) *flag = false;
}

// ---- last seen league ranks (settings record) ----

int UserDataManager::GetLastBattleRank(GameMode mode) const {
    switch (mode) {
        case GameMode::Mode_BattleNew: return userEtcInfo.lastBattleRank;
        case GameMode::Mode_Battle3VS3: return userEtcInfo.lastBattleRank2;
        case GameMode::Mode_BattleSurvival: return userEtcInfo.lastBattleRank3;
        default: return 0;
    }
}

// The ranks live in userEtcInfo, not userData, so this must end with SaveEtcInfo; Save is the call
// used for the league records above.
void UserDataManager::SetLastBattleRank(GameMode mode, int rank) {
    switch (mode) {
        case GameMode::Mode_BattleNew: userEtcInfo.lastBattleRank = rank; break;
        case GameMode::Mode_Battle3VS3: userEtcInfo.lastBattleRank2 = rank; break;
        case GameMode::Mode_BattleSurvival: userEtcInfo.lastBattleRank3 = rank; break;
        default: break;
    }
    SaveEtcInfo();
}
