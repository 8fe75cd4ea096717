#include "data/save/UserDataManager.h"

#include <algorithm>
#include <array>
#include <climits>

#include "core/TimeManager.h"
#include "data/save/AES256Cipher.h"
#include "data/save/RecordJson.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Templates.h"
#include "engine/store/Prefs.h"
#include "engine/util/Log.h"

namespace {

constexpr const char* kNewPlayerContent = "new_player.json";

eng::PrefsStore& Store() { return eng::Prefs::Current(); }

// The stored player text as a record; on failure `problem` says why (never what the text was).
std::optional<UserData> ReadPlayerText(std::string_view text, std::string_view key, std::string& problem) {
    AES256Cipher::Failure failure = AES256Cipher::Failure::None;
    auto plain = AES256Cipher::AES_decrypt(text, key, &failure);
    if (!plain) {
        problem = AES256Cipher::Describe(failure);
        return std::nullopt;
    }
    auto record = RecordFromJson<UserData>(*plain);
    if (!record) problem = "not JSON of the player record";
    return record;
}

// The new player's starting record and settings, from content.
const nlohmann::json& NewPlayerContent() {
    static const nlohmann::json content = [] {
        bool ok = false;
        auto j = eng::LoadContentJson(kNewPlayerContent, &ok);
        if (!ok || !j.is_object()) eng::Log::Error("new_player.json is missing or not an object");
        return j.is_object() ? j : nlohmann::json::object();
    }();
    return content;
}

template <class R>
R NewPlayerPart(const char* part) {
    const auto& content = NewPlayerContent();
    if (auto it = content.find(part); it != content.end())
        if (auto record = RecordFromJsonValue<R>(*it)) return *record;
    eng::Log::Error(fmt::format("new_player.json: \"{}\" is missing or not such a record", part));
    return R{};
}

}  // namespace

void UserDataManager::Load() {
    LoadUserData();
    RecomputeMaxLevels();
    LoadEtcInfo();
    if (userData.tutorialFinish) {
        if (userEtcInfo.gameRunCount < INT_MAX) ++userEtcInfo.gameRunCount;  // stored text is outside input
        SaveEtcInfo();
    }
    // The player's sound setting holds every sound through the engine's global audio pause.
    if (userEtcInfo.soundState == 1) eng::Audio::SetPaused(true);
    CountryCodeFromUserKey();
}

void UserDataManager::LoadUserData() {
    const std::string text = Store().GetString(kUserDataKey);
    if (text.empty()) {
        StartNewPlayer();
        return;
    }
    const std::string key = AES256Cipher::LocalSaveKey();
    std::string problem;
    if (auto record = ReadPlayerText(text, key, problem)) {
        userData = std::move(*record);
        lastSavedText = text;
        return;
    }
    eng::Log::Error(fmt::format("{} is unreadable ({}): kept aside as {}", kUserDataKey, problem, kUserDataBackupKey));
    const std::string previous = Store().GetString(kUserDataPreviousKey);
    std::string previousProblem;
    auto record = previous.empty() ? std::nullopt : ReadPlayerText(previous, key, previousProblem);
    if (!record) {
        KeepAside(kUserDataBackupKey, text);
        eng::Log::Warning("No readable earlier save: starting as a new player");
        StartNewPlayer();
        return;
    }
    // The earlier save goes back in place, so the next start reads it directly.
    const std::array<eng::PrefsStore::StringEntry, 2> entries{{{kUserDataBackupKey, text}, {kUserDataKey, previous}}};
    Store().SetStrings(entries);
    eng::Log::Warning(fmt::format("Went on from the save before the last ({})", kUserDataPreviousKey));
    userData = std::move(*record);
    lastSavedText = previous;
}

void UserDataManager::StartNewPlayer() {
    userData = NewPlayerPart<UserData>("userData");
    if (!userData.rotateAdInfo) userData.rotateAdInfo.emplace();
    userData.rotateAdInfo->startTime = TimeManager::instance()->GetCurrentTime();
    userData.goldList.push_back(UserDataInt::NewZero(world().random()));
    userData.gemList.push_back(UserDataInt::NewZero(world().random()));
    Save();
}

void UserDataManager::LoadEtcInfo() {
    const std::string text = Store().GetString(kEtcInfoKey);
    if (!text.empty()) {
        if (auto record = RecordFromJson<UserEtcInfo>(text)) {
            userEtcInfo = *record;
            return;
        }
        KeepAside(kEtcInfoBackupKey, text);
        eng::Log::Error(fmt::format("{} is not JSON of the settings record: kept aside as {}; new settings",
                                    kEtcInfoKey, kEtcInfoBackupKey));
    }
    userEtcInfo = NewPlayerPart<UserEtcInfo>("etcInfo");
    SaveEtcInfo();
}

bool UserDataManager::Save() {
    auto text = EncipheredRecord(AES256Cipher::LocalSaveKey());
    if (!text) {
        eng::Log::Error("Save: the player record could not be enciphered; the stored one is kept");
        return false;
    }
    const std::array<eng::PrefsStore::StringEntry, 2> entries{{{kUserDataKey, *text}, {kUserDataPreviousKey, lastSavedText}}};
    if (!Store().SetStrings(entries)) {
        eng::Log::Error("Save: the player record could not be stored; the stored one is kept");
        return false;
    }
    lastSavedText = std::move(*text);
    return true;
}

bool UserDataManager::SaveEtcInfo() {
    if (Store().SetString(kEtcInfoKey, RecordToJson(userEtcInfo))) return true;
    eng::Log::Error("SaveEtcInfo: the settings record could not be stored");
    return false;
}

void UserDataManager::ResetData() {
    const bool wasMuted = userEtcInfo.soundState == 1;
    const std::array<eng::PrefsStore::StringEntry, 5> cleared{{{kUserDataKey, ""},
                                                               {kUserDataPreviousKey, ""},
                                                               {kUserDataBackupKey, ""},
                                                               {kEtcInfoKey, ""},
                                                               {kEtcInfoBackupKey, ""}}};
    if (!Store().SetStrings(cleared)) eng::Log::Error("ResetData: the stored records could not be cleared");
    // Made new in memory too (not read back), so the next save cannot bring the old player back.
    countryCode.clear();
    lastSavedText.clear();
    StartNewPlayer();
    RecomputeMaxLevels();
    userEtcInfo = NewPlayerPart<UserEtcInfo>("etcInfo");
    SaveEtcInfo();
    if (wasMuted) eng::Audio::SetPaused(false);
}

std::string UserDataManager::GetUserInfoSaveData() const {
    return EncipheredRecord(AES256Cipher::CloudSaveKey()).value_or(std::string());
}

bool UserDataManager::SetUserInfoSaveData(std::string_view text) {
    std::string problem;
    auto record = ReadPlayerText(text, AES256Cipher::CloudSaveKey(), problem);
    if (!record) {
        eng::Log::Error(fmt::format("SetUserInfoSaveData: the cloud-save text is unreadable ({})", problem));
        return false;
    }
    UserData before = std::exchange(userData, std::move(*record));
    const std::string countryBefore = countryCode;
    RecomputeMaxLevels();
    CountryCodeFromUserKey();
    if (Save()) return true;
    userData = std::move(before);
    countryCode = countryBefore;
    RecomputeMaxLevels();
    return false;
}

std::optional<std::string> UserDataManager::EncipheredRecord(const std::string& key) const {
    return AES256Cipher::AES_encrypt(RecordToJson(userData), key);
}

void UserDataManager::RecomputeMaxLevels() {
    maxCharacterLv = maxWeaponLv = maxSkillLv = 0;
    for (const auto& c : userData.characterList) {
        maxCharacterLv = std::max(maxCharacterLv, c.lv);
        maxWeaponLv = std::max(maxWeaponLv, c.weaponLv);
    }
    for (const auto& s : userData.skillList) maxSkillLv = std::max(maxSkillLv, s.lv);
}

void UserDataManager::KeepAside(std::string_view backupKey, std::string_view text) {
    if (!Store().SetString(backupKey, text)) eng::Log::Error(fmt::format("Could not keep a record aside as {}", backupKey));
}
