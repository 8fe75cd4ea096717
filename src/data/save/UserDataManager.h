#pragma once
// The one owner of the player's saved data: the player record (stored enciphered under
// "TobrelUserData") and the settings record (plain JSON under "EtcUserInfo"). Every other part
// of the game reads through its queries and changes the data only through its operations;
// nearly every change stores the whole record at once.
//
// Stored records are outside input. One that is not Base64, does not decipher, is not JSON of
// the record, is stored as another kind of value or cannot be read from the store never stops
// the game, and is never taken for a first start: it is kept aside under "TobrelUserDataBackup",
// logged without its content, and the game goes on from the previous save (kept under
// "TobrelUserDataPrevious" by every save) or, failing that, as a new player who saves over
// neither (a record that could not be kept aside is not saved over at all that run).
//
// The operations live in one source file per family: storage (UserDataManager.cpp) and the
// player's keys (UserDataManagerKeys.cpp).
// Also: currency and collection (UserDataManagerCurrency.cpp), league state and profile
// (...League.cpp), missions and achievements (...Missions.cpp), shop offers, timers and
// progress flags (...Shop.cpp) and the settings record (...Settings.cpp).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Immortal.h"
#include "data/save/AES256Cipher.h"
#include "data/save/UserData.h"
#include "data/save/UserEtcInfo.h"
#include "data/types/AchieveType.h"
#include "data/save/AchievementReporter.h"
#include "data/save/SaveProblemReporter.h"
#include "data/types/DailyMissionType.h"
#include "data/types/GameMode.h"
#include "data/types/RewardType.h"
#include "data/save/UserBattleModeCharacterInfo.h"

namespace eng {
struct StringRead;
}

class UserDataManager : public Immortal<UserDataManager> {
public:
    static constexpr std::string_view kUserDataKey = "TobrelUserData";
    static constexpr std::string_view kUserDataPreviousKey = "TobrelUserDataPrevious";
    static constexpr std::string_view kUserDataBackupKey = "TobrelUserDataBackup";
    static constexpr std::string_view kEtcInfoKey = "EtcUserInfo";
    static constexpr std::string_view kEtcInfoBackupKey = "EtcUserInfoBackup";

    // Several operations stored as one: what the player pays and what they get for it. While a
    // step is open, saves wait; the last step to end stores the record once. A run that ends
    // (or is killed) inside a step leaves the record stored before it. Ends when destroyed.
    class SaveStep {
    public:
        SaveStep(SaveStep&& other) noexcept : owner_(std::exchange(other.owner_, nullptr)), generation_(other.generation_) {}
        SaveStep& operator=(SaveStep&& other) noexcept;
        SaveStep(const SaveStep&) = delete;
        SaveStep& operator=(const SaveStep&) = delete;
        ~SaveStep() { End(); }
        // Ends the step now (once); the record is stored when no other step is open.
        void End();
        // Ends the step now (once) without storing what it held, as a kill would leave it: the
        // store keeps the record from before it until a later save. For a record kept only in
        // memory, whose store goes with the run.
        void Drop();

    private:
        friend class UserDataManager;
        SaveStep(UserDataManager* owner, unsigned generation) : owner_(owner), generation_(generation) {}
        UserDataManager* owner_;
        unsigned generation_;
    };

    // Storage.
    // Reads both records (a new player's when none is stored). First in the start-up.
    void Load();
    // Whether Load has read the stored records this run (before that nothing is saved).
    bool HasReadRecord() const { return loaded_; }
    // Stores the whole player record; false, keeping the stored one, when it could not (or
    // before the stored record was read). Inside a step: true, stored when the step ends.
    bool Save();
    bool SaveEtcInfo();
    [[nodiscard]] SaveStep BeginStep();
    bool InStep() const { return stepDepth_ > 0; }
    // The save as the run ends: none before the record was read; a step still open is dropped
    // (the store keeps the record from before it), as a kill would leave it. Nothing is saved
    // after it. False when the record could not be stored.
    bool SaveAtExit();
    // The store lasts only this run (the data folder could not hold one): the player is told.
    void UseUnkeptStore();
    // Where the player is told that progress cannot be saved or read (null: uninstalled). A
    // problem found while none is installed is told when one is.
    void SetSaveProblemReporter(SaveProblemReporter* reporter);
    // Makes the player a new player, stored and in memory.
    void ResetData();
    // The cloud-save text: the player record enciphered under the cloud-save key ("" on failure).
    std::string GetUserInfoSaveData() const;
    // Replaces the player record by a cloud-save text and stores it; false, with the record as it
    // was, when the text does not decipher or is not the record.
    bool SetUserInfoSaveData(std::string_view text);

    // The player's keys and name. Keys are secrets: never logged.
    const std::string& GetUserKey() const { return userData.UserKey; }
    // Takes a 12-character user key (its last two characters the country code) and makes a new
    // league key on it; saves. Other lengths are refused.
    void SetUserKey(std::string key);
    // The 16-character league key, made (and saved) when there is none yet.
    const std::string& GetUserKeyVer2();
    // The rank server's id of the player: the user key and the Base64 of the nickname.
    std::string GetFullUserKey() const;
    // The same id for another nickname (a rename asks the rank server before storing the name).
    std::string GetFullUserKeyFor(std::string_view nickName) const;
    const std::string& GetCountryCode() const { return countryCode; }
    const std::string& GetNickName() const { return userData.nickName; }
    void SetNickName(std::string name);

    // The records as they are in memory.
    const UserData& GetUserData() const { return userData; }
    const UserEtcInfo& GetUserEtcInfo() const { return userEtcInfo; }
    int GetMaxCharacterLv() const { return maxCharacterLv; }
    int GetMaxWeaponLv() const { return maxWeaponLv; }
    int GetMaxSkillLv() const { return maxSkillLv; }

    // ---- currency, collection and chests ----
    int GetGold() const;
    int GetGem() const;
    // A negative amount, or one that would overflow, is refused: nothing changes, nothing is
    // saved, and the unchanged amount is returned.
    int AddGold(int n);
    int AddGem(int n);
    // False (nothing saved) when fewer than n are held or n is negative.
    bool UseGold(int n);
    bool UseGem(int n);

    int GetUserCharacterCount() const;
    int GetCharacterCount() const;
    bool IsCharacterUnlock(int characterNo);
    UserCharacterInfo* GetCharacterInfo(int characterNo);
    int GetMaxUnlockCharacterNo() const;
    int GetRandomCharacterNo();
    // True when the character is new.
    bool AddCharacterAmount(int characterNo, int n);
    void AddWeaponAmount(int characterNo, int n);
    bool UpgradeCharacterLv(int characterNo, int need);
    bool UpgradeWeaponLv(int characterNo, int need);
    void AttachSkill(int characterNo, int skillNo);
    void DetachSkill(int skillNo);
    int GetSkillAttachCharacter(int skillNo) const;
    bool IsEnableUpgrade(int characterNo);
    bool CheckCharacterEnableMaxLv(int characterNo);
    bool CheckWeaponEnableMaxLv(int characterNo);
    std::vector<int> GetUserCharacterListChest();
    std::vector<int> GetUserWeaponListChest();

    UserSkillInfo* GetSkillInfo(int skillNo);
    int GetSkillAmount(int skillNo);
    int GetSkillCount() const;
    // True when the skill was owned already.
    bool AddSkillAmount(int skillNo, int n);
    bool UpgradeSkillLv(int skillNo, int need);
    bool CheckSkillEnableMaxLv(int skillNo);

    UserChestInfo* GetUserChestInfo(int chestNo);
    int AddChestAmount(int chestNo, int n);
    // -1 when none is held, else the count left.
    int OpenChest(int chestNo);
    // The lobby's chest-shop state: a held chest number, 1 (free chest due), 0 (card offer open), -1.
    int IsEnableOpenChest() const;

    // ---- league state and profile ----
    void SetBattleModeSeasonNo(GameMode mode, int no);
    int GetBattleModeSeasonNo(GameMode mode);
    void SetBattleModeLeagueNo(GameMode mode, int no);
    int GetBattleModeLeagueNo(GameMode mode);
    int BattleModeNewBonusTime() const;
    int BattleMode3VS3BonusTime() const;
    int BattleModeSurvivalBonusTime() const;
    void SetBattleModeNewBonusTime(int t);
    void SetBattleMode3VS3BonusTime(int t);
    void SetBattleModeSurvivalBonusTime(int t);
    bool IsBattleModeBonus(GameMode mode);
    void SetBattleModeCharacter(GameMode mode, int slotNo, int characterNo);
    int GetBattleModeCharacter(GameMode mode, int slotNo);
    // The league profile text of the mode; "" when it cannot be made.
    std::string GetBattleModeUserInfo(GameMode mode);
    // Copies the own team into a league ranking row (any row with characterInfo01..03).
    template <class Row>
    void GetBattleModeCharacterInfo(GameMode mode, Row& row) {
        UserBattleModeCharacterInfo* members[3] = {&row.characterInfo01, &row.characterInfo02,
                                                   &row.characterInfo03};
        FillBattleModeTeam(mode, members);
    }
    void FillBattleModeTeam(GameMode mode, UserBattleModeCharacterInfo* (&members)[3]);
    void CheckBattleModeCharacterChange(int characterNo);
    void CheckBattleModeSkillChange(int skillNo);
    void ResetUpdateBattleModeData(GameMode mode);
    int GetLastBattleRank(GameMode mode) const;
    void SetLastBattleRank(GameMode mode, int rank);

    // ---- daily missions and achievements ----
    UserDailyMissionInfo& GetDailyMissionInfo();
    bool CheckNewDailyMission();
    void UpdateDailyMissionRecord(DailyMissionType type, int n);
    bool IsClaimEnableMission() const;
    void finishStepMission(int index);
    void finishCompletMission();
    bool IsFinishCompletMission() const;
    int GetAchieveRecord(AchieveType type) const;
    void UpdateAchievementRecord(AchieveType type, int n);
    // The game-services client, installed by GameWiring at start-up (null: uninstalled). A report
    // due while none is installed goes nowhere and logs one error (again after the next install).
    void SetAchievementReporter(AchievementReporter* reporter);

    // ---- shop offers, timers, rotation, starter goals, tutorial flags, training ----
    int ShopChestRefreshTime() const;
    void SetShopChestRefreshTime(int t);  // stored by the next saving operation
    int GetShopCardRefreshTime() const;
    int IsOpenFreeChestState() const;
    void SetOpenFreeChest();
    void ResetOpenFreeChest();
    void SetShopCardList();
    std::vector<UserShopCardInfo>& GetShopCardList();
    void SetShopCardState(int cardNo, int state);
    int GetShopCardState(int cardNo) const;
    int TagMatchRefreshTime() const;
    void SetTagMatchRefreshTime(int t);  // stored by the next saving operation
    UserRotateAdInfo& GetRotateAdInfo();
    void SetRotateAdInfo(int rewardNo);
    bool LoadRotateCharacterInfo();
    bool IsRotateCharacter(int characterNo) const;
    bool CheckGameModePlay(GameMode mode) const;
    void SetGameModePlayComplete(GameMode mode);
    void ClearAllStarterPack();
    bool CheckClearAllStarterPack() const;
    bool GetTutorialFinish() const;
    void SetTutorialFinish();
    bool GetTutorialGameFailFinish() const;
    void SetTutorialGameFailFinish();
    bool GetTutorialBattleModeNewFinish() const;
    void SetTutorialBattleModeNewGameFailFinish();
    int GetCurrentWorldTourRoundNo() const;
    void SetCurrentWorldTourRoundNo(int roundNo);
    int GetLogoutTime() const;
    void SetLogoutTime(int t);
    int GetLv() const;
    bool RewardTobrelClick() const;
    void SetRewardTobrelClick(bool clicked);
    bool IsLobbyCharacterTraining(int characterNo) const;
    UserLobbyTrainingInfo* GetLobbyTrainingCharacterInfo(int slotNo);
    void SetLobbyTrainingCharacter(int slotNo, int characterNo);
    void AddLobbyTrainingSaveAmount(int slotNo, RewardType type, int n, int max);
    void ResetLobbyTrainingAmount(int slotNo);

    // ---- settings record ----
    int GetSoundState() const;
    void SetSoundState(int s);
    int GetNotificationState() const;
    void SetNotificationState(int s);
    int GetLanguageType() const;
    void SetLanguageState(int language);
    int GetReviewState() const;
    void SetReviewState(int s);
    int GetGameRunCount() const;
    bool ChangeNickNameEnable() const;
    void UpdateChangeNickName();

    // The league profiles out of date on the server; memory only, never stored.
    bool updateBattleModeNewData = false;
    bool updateBattleMode3VS3Data = false;
    bool updateBattleModeSurvivalData = false;

private:
    void LoadUserData();
    void GoOnFromUnreadableRecord(const eng::StringRead& stored, const std::string& problem);
    void StartNewPlayer();
    void LoadEtcInfo();
    void RepairRecord();
    void RecomputeMaxLevels();
    void CountryCodeFromUserKey();
    // The key the text is kept under; none when it could not be kept.
    std::optional<std::string> KeepAside(std::string_view backupKey, std::string_view text);
    // `store`: the record is stored when this was the last open step and a save waited.
    void EndStep(unsigned generation, bool store);
    void Tell(SaveProblem problem);

    // The saved state and changed flag of a league mode; null outside modes 4 to 6.
    UserBattleModeInfo* BattleModeInfo(GameMode mode);
    bool* BattleModeChangedFlag(GameMode mode);
    void ReportAchievement(AchieveType type, int value);
    AchievementReporter* achievementReporter = nullptr;

    UserData userData;
    UserEtcInfo userEtcInfo;
    std::string countryCode;
    int maxCharacterLv = 0;
    int maxWeaponLv = 0;
    int maxSkillLv = 0;
    // The text of the last save (or of the record read at start): the next save keeps it as the
    // previous copy.
    std::string lastSavedText;
    // Enciphers the record for each save (most of it unchanged since the last).
    AES256Cipher::Repeat saveCipher_;
    // What this run's saves leave alone after an unreadable record at start: the previous copy
    // (none readable, but something is there), or the whole record (it could not be kept aside).
    enum class Hold { None, Previous, Record };
    Hold hold_ = Hold::None;
    bool loaded_ = false;
    bool closed_ = false;  // the run's last save is done
    int stepDepth_ = 0;
    bool stepSaveDue_ = false;
    unsigned stepGeneration_ = 0;  // a step begun before the exit's drop ends nothing
    SaveProblemReporter* problemReporter_ = nullptr;
    unsigned toldProblems_ = 0;   // bits of SaveProblem
    unsigned untoldProblems_ = 0;
};
