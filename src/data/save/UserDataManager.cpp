#include "data/save/UserDataManager.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

#include <fmt/ranges.h>

#include "core/TimeManager.h"
#include "data/save/AES256Cipher.h"
#include "data/save/RecordJson.h"
#include "data/save/SystemLanguage.h"
#include "engine/host/SystemInfo.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Templates.h"
#include "engine/store/Prefs.h"
#include "engine/util/Log.h"

namespace {

constexpr const char* kNewPlayerContent = "new_player.json";

eng::PrefsStore& Store() { return eng::Prefs::Current(); }

// Names (never values) the fields that took their defaults.
void LogUnreadFields(std::string_view record, const std::vector<std::string>& fields) {
    for (const std::string& field : fields)
        eng::Log::Warning(fmt::format("The {}'s field {} cannot be read: it takes its default", record, field));
}

// The stored player text as a record; on failure `problem` says why (never what the text was).
std::optional<UserData> ReadPlayerText(std::string_view text, std::string_view key, std::string& problem) {
    AES256Cipher::Failure failure = AES256Cipher::Failure::None;
    auto plain = AES256Cipher::AES_decrypt(text, key, &failure);
    if (!plain) {
        problem = AES256Cipher::Describe(failure);
        return std::nullopt;
    }
    std::vector<std::string> unreadFields;
    auto record = RecordFromStoredJson<UserData>(*plain, unreadFields);
    if (!record) problem = "not JSON of the player record";
    else LogUnreadFields("player record", unreadFields);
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

// A new player's settings (a first start, a reset) show the desktop's language.
UserEtcInfo NewSettings() {
    UserEtcInfo settings = NewPlayerPart<UserEtcInfo>("etcInfo");
    settings.languageType = static_cast<int>(FirstStartLanguage(eng::SystemInfo::Locale()));
    return settings;
}

}  // namespace

void UserDataManager::Load() {
    loaded_ = true;  // the saves below come after the stored records were read
    closed_ = false;
    LoadUserData();
    RepairRecord();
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
    hold_ = Hold::None;
    const eng::StringRead stored = Store().ReadString(kUserDataKey);
    // Only no record at all, or the empty text a reset leaves, is a first start.
    if (stored.status == eng::StringRead::Status::Missing ||
        (stored.status == eng::StringRead::Status::Found && stored.value.empty())) {
        StartNewPlayer();
        return;
    }
    std::string problem;
    switch (stored.status) {
        case eng::StringRead::Status::Found:
            if (auto record = ReadPlayerText(stored.value, AES256Cipher::LocalSaveKey(), problem)) {
                userData = std::move(*record);
                lastSavedText = stored.value;
                return;
            }
            break;
        case eng::StringRead::Status::OtherKind: problem = "stored as another kind of value"; break;
        default: problem = "the store could not read it"; break;
    }
    GoOnFromUnreadableRecord(stored, problem);
}

// What can be had of an unreadable record is kept aside first. A record the store could not read
// at all is left where it is and not saved over this run: its bytes may be fine on the next start.
void UserDataManager::GoOnFromUnreadableRecord(const eng::StringRead& stored, const std::string& problem) {
    const bool bytesRead = stored.status != eng::StringRead::Status::Unreadable;
    // No bytes at all (a null value) leave nothing to lose.
    Tell(SaveProblem::RecordUnreadable);
    std::optional<std::string> keptAs;
    if (bytesRead) keptAs = stored.value.empty() ? std::string(kUserDataBackupKey) : KeepAside(kUserDataBackupKey, stored.value);
    const bool keptAside = keptAs.has_value();
    if (keptAside) {
        eng::Log::Error(fmt::format("{} is unreadable ({}): kept aside as {}", kUserDataKey, problem, *keptAs));
    } else {
        eng::Log::Error(fmt::format("{} is unreadable ({}) and could not be kept aside: it is not saved over this run",
                                    kUserDataKey, problem));
        hold_ = Hold::Record;
    }
    const eng::StringRead previous = Store().ReadString(kUserDataPreviousKey);
    std::string previousProblem;
    auto record = previous.status == eng::StringRead::Status::Found && !previous.value.empty()
                      ? ReadPlayerText(previous.value, AES256Cipher::LocalSaveKey(), previousProblem)
                      : std::nullopt;
    if (!record) {
        // Whatever is there as the previous copy may still be worth something to the player.
        const bool somethingThere = previous.status == eng::StringRead::Status::Unreadable || !previous.value.empty();
        if (somethingThere && hold_ == Hold::None) hold_ = Hold::Previous;
        eng::Log::Warning("No readable earlier save: starting as a new player");
        StartNewPlayer();
        return;
    }
    // The earlier save goes back in place, so the next start reads it directly.
    if (keptAside && !Store().SetString(kUserDataKey, previous.value)) hold_ = Hold::Record;
    eng::Log::Warning(fmt::format("Went on from the save before the last ({})", kUserDataPreviousKey));
    userData = std::move(*record);
    lastSavedText = previous.value;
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
        std::vector<std::string> unreadFields;
        if (auto record = RecordFromStoredJson<UserEtcInfo>(text, unreadFields)) {
            LogUnreadFields("settings record", unreadFields);
            userEtcInfo = *record;
            return;
        }
        const auto keptAs = KeepAside(kEtcInfoBackupKey, text);
        eng::Log::Error(fmt::format("{} is not JSON of the settings record: kept aside as {}; new settings",
                                    kEtcInfoKey, keptAs.value_or("nothing (no free key)")));
    }
    userEtcInfo = NewSettings();
    SaveEtcInfo();
}

bool UserDataManager::Save() {
    if (!loaded_ || closed_) {
        eng::Log::Warning(closed_ ? "Save: the run's last save is done; not saved"
                                  : "Save: the stored player record was not read yet; not saved");
        return false;
    }
    if (stepDepth_ > 0) {
        stepSaveDue_ = true;
        return true;
    }
    if (hold_ == Hold::Record) {
        eng::Log::Error("Save: the stored player record was unreadable at start and is not saved over");
        Tell(SaveProblem::CannotSave);
        return false;
    }
    auto text = saveCipher_.Encrypt(RecordToJson(userData), AES256Cipher::LocalSaveKey());
    if (!text) {
        eng::Log::Error("Save: the player record could not be enciphered; the stored one is kept");
        return false;
    }
    // The previous copy is the last save; with none yet (a new player) it is left as it is.
    const std::array<eng::PrefsStore::StringEntry, 2> entries{{{kUserDataKey, *text}, {kUserDataPreviousKey, lastSavedText}}};
    const bool alone = hold_ == Hold::Previous || lastSavedText.empty();
    const bool stored = alone ? Store().SetString(kUserDataKey, *text) : Store().SetStrings(entries);
    if (!stored) {
        eng::Log::Error("Save: the player record could not be stored; the stored one is kept");
        Tell(SaveProblem::CannotSave);
        return false;
    }
    lastSavedText = std::move(*text);
    return true;
}

bool UserDataManager::SaveEtcInfo() {
    if (!loaded_ || closed_) {
        eng::Log::Warning("SaveEtcInfo: not saved before the stored records were read or after the last save");
        return false;
    }
    if (Store().SetString(kEtcInfoKey, RecordToJson(userEtcInfo))) return true;
    eng::Log::Error("SaveEtcInfo: the settings record could not be stored");
    Tell(SaveProblem::CannotSave);
    return false;
}

UserDataManager::SaveStep UserDataManager::BeginStep() {
    ++stepDepth_;
    return SaveStep(this, stepGeneration_);
}

void UserDataManager::EndStep(unsigned generation, bool store) {
    if (generation != stepGeneration_ || stepDepth_ == 0) return;
    if (--stepDepth_ > 0 || !std::exchange(stepSaveDue_, false) || !store) return;
    Save();
}

void UserDataManager::SaveStep::End() {
    if (UserDataManager* owner = std::exchange(owner_, nullptr)) owner->EndStep(generation_, true);
}

void UserDataManager::SaveStep::Drop() {
    if (UserDataManager* owner = std::exchange(owner_, nullptr)) owner->EndStep(generation_, false);
}

UserDataManager::SaveStep& UserDataManager::SaveStep::operator=(SaveStep&& other) noexcept {
    if (this != &other) {
        End();
        owner_ = std::exchange(other.owner_, nullptr);
        generation_ = other.generation_;
    }
    return *this;
}

bool UserDataManager::SaveAtExit() {
    if (!loaded_) {
        eng::Log::Info("The run ended before the saved data was read: the store is left as it was");
        return true;
    }
    bool saved = true;
    if (stepDepth_ > 0) {
        eng::Log::Warning("The run ended inside a step: the store keeps the record from before it");
        ++stepGeneration_;
        stepDepth_ = 0;
        stepSaveDue_ = false;
    } else {
        saved = Save();
    }
    closed_ = true;
    return saved;
}

void UserDataManager::UseUnkeptStore() { Tell(SaveProblem::NotKept); }

void UserDataManager::SetSaveProblemReporter(SaveProblemReporter* reporter) {
    problemReporter_ = reporter;
    if (!reporter) return;
    const unsigned untold = std::exchange(untoldProblems_, 0u);
    for (SaveProblem p : {SaveProblem::NotKept, SaveProblem::RecordUnreadable, SaveProblem::CannotSave})
        if (untold & (1u << static_cast<unsigned>(p))) Tell(p);
}

// Each problem is told once a run: the player need not hear it at every save.
void UserDataManager::Tell(SaveProblem problem) {
    const unsigned bit = 1u << static_cast<unsigned>(problem);
    if (toldProblems_ & bit) return;
    if (!problemReporter_) {
        untoldProblems_ |= bit;
        return;
    }
    toldProblems_ |= bit;
    problemReporter_->TellSaveProblem(problem);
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
    hold_ = Hold::None;  // the player asked for a new start: nothing stored is kept
    StartNewPlayer();
    RecomputeMaxLevels();
    userEtcInfo = NewSettings();
    SaveEtcInfo();
    if (wasMuted) eng::Audio::SetPaused(false);
}

std::string UserDataManager::GetUserInfoSaveData() const {
    return AES256Cipher::AES_encrypt(RecordToJson(userData), AES256Cipher::CloudSaveKey()).value_or(std::string());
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
    RepairRecord();
    RecomputeMaxLevels();
    CountryCodeFromUserKey();
    if (Save()) return true;
    userData = std::move(before);
    countryCode = countryBefore;
    RecomputeMaxLevels();
    return false;
}

// A record that parses may still lack parts the operations rely on (it is outside input): the
// currency entries (without them gold and gems could never be added again), the starting
// characters (a player always owns some) and three slots in a league team once one was set.
// Parts made lazily by design (countdown reward, daily missions) are left to their operations.
void UserDataManager::RepairRecord() {
    std::vector<std::string_view> repaired;
    if (userData.goldList.empty()) {
        userData.goldList.push_back(UserDataInt::NewZero(world().random()));
        repaired.push_back("gold entry");
    }
    if (userData.gemList.empty()) {
        userData.gemList.push_back(UserDataInt::NewZero(world().random()));
        repaired.push_back("gem entry");
    }
    if (userData.characterList.empty()) {
        const UserData starter = NewPlayerPart<UserData>("userData");
        userData.characterList = starter.characterList;
        for (const UserSkillInfo& skill : starter.skillList) {
            const auto owned = std::find_if(userData.skillList.begin(), userData.skillList.end(),
                                            [&](const UserSkillInfo& s) { return s.skillNo == skill.skillNo; });
            if (owned == userData.skillList.end()) userData.skillList.push_back(skill);
        }
        repaired.push_back("starting characters");
    }
    constexpr size_t kTeamSlots = 3;
    for (auto* team : {&userData.modeBattleNewData, &userData.modeBattle3VS3Data, &userData.modeBattleSurvivalData}) {
        auto& members = team->battleModeCharacterList;
        if (members.empty() || members.size() == kTeamSlots) continue;
        members.resize(kTeamSlots, 0);
        repaired.push_back("league team slots");
    }
    if (!repaired.empty())
        eng::Log::Warning(fmt::format("The player record lacked parts, made again: {}", fmt::join(repaired, ", ")));
}

void UserDataManager::RecomputeMaxLevels() {
    maxCharacterLv = maxWeaponLv = maxSkillLv = 0;
    for (const auto& c : userData.characterList) {
        maxCharacterLv = std::max(maxCharacterLv, c.lv);
        maxWeaponLv = std::max(maxWeaponLv, c.weaponLv);
    }
    for (const auto& s : userData.skillList) maxSkillLv = std::max(maxSkillLv, s.lv);
}

// A record kept aside earlier stays: a later one takes the next free key (the key, then the key
// with 2, 3, ...), and one that is there already is not kept twice.
std::optional<std::string> UserDataManager::KeepAside(std::string_view backupKey, std::string_view text) {
    constexpr int kSlots = 10;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::string key = slot == 1 ? std::string(backupKey) : fmt::format("{}{}", backupKey, slot);
        const eng::StringRead there = Store().ReadString(key);
        if (there.status == eng::StringRead::Status::Found && there.value == text) return key;
        const bool free = there.status == eng::StringRead::Status::Missing ||
                          (there.status == eng::StringRead::Status::Found && there.value.empty());
        if (!free) continue;
        if (Store().SetString(key, text)) return key;
        break;
    }
    eng::Log::Error(fmt::format("Could not keep a record aside as {}", backupKey));
    return std::nullopt;
}
