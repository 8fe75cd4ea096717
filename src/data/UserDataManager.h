#pragma once
// The one owner of the player's saved data: the player record (stored enciphered under
// "TobrelUserData") and the settings record (plain JSON under "EtcUserInfo"). Every other part
// of the game reads through its queries and changes the data only through its operations;
// nearly every change stores the whole record at once.
//
// Stored records are outside input. One that is not Base64, does not decipher or is not JSON of
// the record never stops the game: it is kept aside under "TobrelUserDataBackup", logged without
// its content, and the game goes on from the previous save (kept under "TobrelUserDataPrevious"
// by every save) or, failing that, as a new player.
//
// The operations live in one source file per family: storage (UserDataManager.cpp) and the
// player's keys (UserDataManagerKeys.cpp).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/Immortal.h"
#include "data/UserData.h"
#include "data/UserEtcInfo.h"

class UserDataManager : public Immortal<UserDataManager> {
public:
    static constexpr std::string_view kUserDataKey = "TobrelUserData";
    static constexpr std::string_view kUserDataPreviousKey = "TobrelUserDataPrevious";
    static constexpr std::string_view kUserDataBackupKey = "TobrelUserDataBackup";
    static constexpr std::string_view kEtcInfoKey = "EtcUserInfo";
    static constexpr std::string_view kEtcInfoBackupKey = "EtcUserInfoBackup";

    // Storage.
    // Reads both records (a new player's when none is stored). First in the start-up.
    void Load();
    // Stores the whole player record; false, keeping the stored one, when it could not.
    bool Save();
    bool SaveEtcInfo();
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
    const std::string& GetCountryCode() const { return countryCode; }
    const std::string& GetNickName() const { return userData.nickName; }
    void SetNickName(std::string name);

    // The records as they are in memory.
    const UserData& GetUserData() const { return userData; }
    const UserEtcInfo& GetUserEtcInfo() const { return userEtcInfo; }
    int GetMaxCharacterLv() const { return maxCharacterLv; }
    int GetMaxWeaponLv() const { return maxWeaponLv; }
    int GetMaxSkillLv() const { return maxSkillLv; }

    // Switches the engine's global audio pause; installed by the sound side at start.
    using AudioPause = std::function<void(bool paused)>;
    static void SetAudioPause(AudioPause pause);

private:
    void LoadUserData();
    void StartNewPlayer();
    void LoadEtcInfo();
    std::optional<std::string> EncipheredRecord(const std::string& key) const;
    void RecomputeMaxLevels();
    void CountryCodeFromUserKey();
    void KeepAside(std::string_view backupKey, std::string_view text);

    UserData userData;
    UserEtcInfo userEtcInfo;
    std::string countryCode;
    int maxCharacterLv = 0;
    int maxWeaponLv = 0;
    int maxSkillLv = 0;
    // The text of the last save (or of the record read at start): the next save keeps it as the
    // previous copy.
    std::string lastSavedText;
};
