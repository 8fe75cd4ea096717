/*
 * These GoogleTest cases drive the shared UserDataManager through whole runs of the game and check
 * what reaches the store, the log and memory. Most cases prepare a store, build a GameRun over it
 * (which loads the manager), change the player, then read the store back or start another GameRun
 * on it. The manager is a single shared object, so only the store carries a case from one run to
 * the next, and the store is declared before the run that uses it. Player records are stored as
 * Base64 text of an AES ciphertext of JSON, while the settings are stored as plain JSON. Besides
 * the main record the cases follow its previous copy, the texts kept aside, and the steps that
 * hold saves back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <set>

#include "core/TimeManager.h"
#include "data/save/AES256Cipher.h"
#include "data/save/RecordJson.h"
#include "data/save/SaveProblemReporter.h"
#include "data/save/UserDataManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/crypto/Base64.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/util/Log.h"
#include "engine/store/SqlitePrefsStore.h"
#include "data/types/LanguageType.h"
#include "support/LocaleEnv.h"
#include "support/SavedRecords.h"
#include "support/SqliteFile.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace {

using Manager = UserDataManager;

// The global audio pauses (true) and resumes (false) in order.
std::vector<bool> Pauses(const eng::NullAudio& audio) {
    // Records of other kinds are skipped, so a test compares just the order of pauses and resumes
    // and not what else was played.
    std::vector<bool> out;
    for (const auto& r : audio.records()) {
        if (r.kind == eng::NullAudio::Kind::Pause) out.push_back(true);
        if (r.kind == eng::NullAudio::Kind::Resume) out.push_back(false);
    }
    return out;
}

// One run of the game over a store that outlives it, as the file does between runs.
struct GameRun {
    explicit GameRun(eng::PrefsStore& disk, bool load = true) : scope(disk), m(Manager::instance()) {
        // Loading happens inside the constructor, so whatever the load should see or be watched by
        // (stored texts, a LogCapture, silent audio) has to be set up before the GameRun is made.
        // With load false the manager stays as it is before any stored record was read.
        if (load) m->Load();
    }
    // Members are built in the order they are declared: the test world stands first, then the
    // store is put in place, and the manager is fetched last. They go in the reverse order, so the
    // store is released while the world still exists.
    TestWorld t;
    eng::Prefs::Scope scope;
    Manager* m;
};

}  // namespace

namespace fakes {

// A store whose writes can be made to fail, as a full disk does, and whose reads of some keys
// fail, as a locked or damaged file does (the values stay inside).
class FaultyStore final : public eng::PrefsStore {
public:
    // While set, the five writing methods return false before the inner store is called, so the
    // old values stay whole. Reads are not affected, which lets a test compare the stored text
    // after a failed save.
    bool refuse = false;
    // Keys are matched in full. The transparent comparator lets find take a string_view without
    // building a string for each read.
    std::set<std::string, std::less<>> unreadable;
    // Public so that a test can put values in, or look at them, without going through the switches
    // above.
    eng::MemoryPrefsStore inner;
    // An unreadable key looks absent here, and GetInt and GetString give the caller's default for
    // it. ReadString is the one read that tells "cannot be read" from "not there".
    bool HasKey(std::string_view k) const override { return !Fails(k) && inner.HasKey(k); }
    int GetInt(std::string_view k, int d) const override { return Fails(k) ? d : inner.GetInt(k, d); }
    std::string GetString(std::string_view k, std::string_view d) const override {
        return Fails(k) ? std::string(d) : inner.GetString(k, d);
    }
    eng::StringRead ReadString(std::string_view k) const override {
        // The value is left empty along with the status, so a caller has no bytes it could keep
        // aside.
        return Fails(k) ? eng::StringRead{eng::StringRead::Status::Unreadable, ""} : inner.ReadString(k);
    }
    bool SetInt(std::string_view k, int v) override { return !refuse && inner.SetInt(k, v); }
    bool SetString(std::string_view k, std::string_view v) override { return !refuse && inner.SetString(k, v); }
    // A batch is refused as a whole: no entry of it reaches the inner store.
    bool SetStrings(std::span<const StringEntry> e) override { return !refuse && inner.SetStrings(e); }
    bool DeleteKey(std::string_view k) override { return !refuse && inner.DeleteKey(k); }
    bool DeleteAll() override { return !refuse && inner.DeleteAll(); }

private:
    bool Fails(std::string_view k) const { return unreadable.find(k) != unreadable.end(); }
};

}  // namespace fakes

namespace {

using fakes::FaultyStore;

std::string Hex(std::string_view bytes) {
    std::string out;
    // Going through unsigned char keeps bytes of 0x80 and above from turning into negative
    // numbers. Each byte gives two digits, with a leading zero where needed, so byte 10 becomes
    // "0a".
    for (unsigned char c : bytes) out += fmt::format("{:02x}", c);
    return out;
}

// The size checks stand before the indexing they protect, as && stops at the first false. Gold and
// gems are compared through Amount(), because the stored value is masked with a random number and
// differs from player to player.
bool IsNewPlayer(const UserData& d) {
    return d.UserKey.empty() && d.nickName == "Player" && d.characterList.size() == 2 &&
           d.characterList[0].characterNo == 1 && d.characterList[1].characterNo == 2 &&
           d.skillList.size() == 2 && d.goldList.size() == 1 && d.goldList[0].Amount() == 0 &&
           d.gemList.size() == 1 && d.gemList[0].Amount() == 0 && !d.tutorialFinish;
}

TEST(UserDataManagerTest, FirstStartStoresANewPlayer) {
    LocaleEnv locale("C");  // a desktop that names no language: English
    eng::MemoryPrefsStore disk;
    GameRun run(disk);
    const UserData& d = run.m->GetUserData();
    // An ASSERT and not an EXPECT, since it ends the test before the lines below index lists that
    // might be too short.
    ASSERT_TRUE(IsNewPlayer(d));
    const auto& c1 = d.characterList[0];
    const auto& c2 = d.characterList[1];
    EXPECT_EQ((std::array{c1.lv, c1.skill01, c1.skill02, c1.amount, c1.weaponLv, c1.weaponAmount}),
              (std::array{1, 1, 0, 0, 1, 0}));
    EXPECT_EQ(c2.skill01, 3);
    EXPECT_EQ(d.skillList[0].skillNo, 1);
    EXPECT_EQ(d.skillList[1].skillNo, 3);
    EXPECT_EQ(d.skillList[1].amount, 1);
    ASSERT_TRUE(d.rotateAdInfo);
    EXPECT_EQ(d.rotateAdInfo->rewardNo, 1);
    // Holds because the clock gives the same time here as it did during the load.
    EXPECT_EQ(d.rotateAdInfo->startTime, TimeManager::instance()->GetCurrentTime());
    EXPECT_FALSE(d.dailyMissionInfo);
    EXPECT_EQ(run.m->GetMaxCharacterLv(), 1);
    EXPECT_EQ(run.m->GetMaxSkillLv(), 1);
    EXPECT_EQ(run.m->GetUserEtcInfo().languageType, static_cast<int>(LanguageType::ENG));
    EXPECT_EQ(run.m->GetCountryCode(), "");

    auto stored = StoredPlayerJson(disk);
    ASSERT_TRUE(stored);
    const auto j = nlohmann::json::parse(*stored);
    // An amount of zero is stored as minus its mask: with a randValue of 250 the value is -250.
    // The raw JSON is read here because Amount() would hide the mask.
    const int rand = j["goldList"][0]["randValue"];
    EXPECT_GE(rand, 100);
    EXPECT_LE(rand, 9999);
    EXPECT_EQ(j["goldList"][0]["value"], -rand);
    EXPECT_EQ(j["goldList"].size(), 1u);
    // The settings are compared as the JSON text itself, since they are stored without the cipher.
    EXPECT_EQ(disk.GetString(Manager::kEtcInfoKey), RecordToJson(run.m->GetUserEtcInfo()));
}

TEST(UserDataManagerTest, GoldAndGemMasksAreDrawnOverTheirWholeRange) {
    // Both start outside the allowed range of 100 to 9999, so the first mask drawn replaces both.
    int lowest = 10000, highest = 0;
    // 200 seeds with two lists each give 400 masks. If the draw is even over 9900 values, about
    // eight of them fall below 300 and about eight above 9800, so a generator stuck in the middle
    // of the range shows up. The seeds are fixed, so the outcome does not change between runs.
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        TestWorld t(seed);
        auto* m = Manager::instance();
        m->Load();
        for (const auto* list : {&m->GetUserData().goldList, &m->GetUserData().gemList}) {
            lowest = std::min(lowest, list->at(0).randValue);
            highest = std::max(highest, list->at(0).randValue);
        }
    }
    EXPECT_GE(lowest, 100);
    EXPECT_LT(lowest, 300);
    EXPECT_LE(highest, 9999);
    EXPECT_GT(highest, 9800);
}

TEST(UserDataManagerTest, StoredRecordDeciphersWithTheOpensslCommand) {
    // The shell gives a non-zero result where the command is not installed, and the test is then
    // skipped, not failed.
    if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl command";
    eng::MemoryPrefsStore disk;
    GameRun run(disk);
    TempFolder folder;
    const auto file = folder.path() / "record.b64";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // openssl opens the file.
    std::ofstream(file) << disk.GetString(Manager::kUserDataKey);
    // The key goes in as hex through -K, so openssl derives nothing from a password. The option -A
    // tells it that the Base64 text is one single line.
    const std::string cmd = "openssl enc -d -aes-256-cbc -base64 -A -K " + Hex(AES256Cipher::LocalSaveKey()) +
                            " -iv 00000000000000000000000000000000 -in '" + file.string() + "'";
    // pclose is the deleter, so the pipe is closed also when an ASSERT below leaves the test
    // early.
    std::unique_ptr<FILE, int (*)(FILE*)> out(popen(cmd.c_str(), "r"), pclose);
    ASSERT_TRUE(out);
    std::string json;
    std::array<char, 4096> buf{};
    // Each block is appended with its length, because fread puts no terminating zero after the
    // bytes. A count of zero ends the loop.
    for (size_t n; (n = fread(buf.data(), 1, buf.size(), out.get())) > 0;) json.append(buf.data(), n);
    ASSERT_EQ(json, RecordToJson(run.m->GetUserData()));
    // The names in the order in which they are written. Adding, removing or moving a field of the
    // stored record needs the same change here.
    const char* order[] = {"UserKey", "nickName", "UserKeyVer2", "lv", "goldList", "gemList",
                           "characterList", "skillList", "rotateAdInfo", "dailyMissionInfo", "chestList",
                           "shopCardList", "shopChestRefreshTime", "shopCardRefreshTime", "openFreeChestState",
                           "tagMatchRefreshTime", "achieveRecord", "tutorialFinish", "tutorialGameFailFinish",
                           "tutorialGameModeNewFinish", "currentWorldTourRoundNo", "lobbyTrainingInfo",
                           "loginoutTime", "modeBattleNewData", "modeBattle3VS3Data", "modeBattleSurvivalData",
                           "gameModePlayState", "completeStarterPack", "lastRotateCharacterDay",
                           "rotateCharacterList", "rewardTobrelClick"};
    // ordered_json keeps the keys as they stand in the text; plain nlohmann::json would sort them
    // by name and the comparison would say nothing about the order.
    const auto parsed = nlohmann::ordered_json::parse(json);
    std::vector<std::string> keys;
    for (const auto& item : parsed.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, std::vector<std::string>(std::begin(order), std::end(order)));
    // This works on the whole text, as no value of a new player contains a space either.
    EXPECT_EQ(json.find(' '), std::string::npos) << "compact";
}

TEST(UserDataManagerTest, LaterStartsReadTheStoredRecords) {
    eng::MemoryPrefsStore disk;
    UserData seasoned = SeasonedPlayer();
    StorePlayerRecord(disk, seasoned);
    UserEtcInfo etc;
    etc.languageType = 2;
    etc.soundState = 1;
    etc.gameRunCount = 4;
    disk.SetString(Manager::kEtcInfoKey, RecordToJson(etc));
    eng::NullAudio& audio = eng::Audio::UseSilence();
    {
        GameRun run(disk);
        EXPECT_EQ(RecordToJson(run.m->GetUserData()), RecordToJson(seasoned));
        EXPECT_EQ(run.m->GetMaxCharacterLv(), 9);
        EXPECT_EQ(run.m->GetMaxWeaponLv(), 7);
        EXPECT_EQ(run.m->GetMaxSkillLv(), 5);
        EXPECT_EQ(run.m->GetCountryCode(), "KR");
        EXPECT_EQ(run.m->GetUserEtcInfo().languageType, 2);
        // The stored count is 4, so this start makes it 5 and the second start below makes it 6.
        EXPECT_EQ(run.m->GetUserEtcInfo().gameRunCount, 5) << "a start with the tutorial finished counts";
    }
    GameRun again(disk);
    EXPECT_EQ(again.m->GetUserEtcInfo().gameRunCount, 6);
    // The stored soundState of 1 pauses the audio on load, once for each of the two starts, and
    // nothing resumes it in between.
    EXPECT_EQ(Pauses(audio), (std::vector<bool>{true, true}));
    // The audio is global and is still paused by the last start, so it is released for the tests
    // that run after this one.
    eng::Audio::SetPaused(false);
}

TEST(UserDataManagerTest, CountryCodeComesOnlyFromATwelveCharacterKey) {
    // The keys have 11, 13 and 0 characters. The first ends in KR and the second has KR at the
    // eleventh and twelfth places, so a reader that took the letters without checking the length
    // would find a country.
    for (const char* key : {"AAAAAAAAAKR", "AAAAAAAAAAKRX", ""}) {
        eng::MemoryPrefsStore disk;
        UserData d;
        d.UserKey = key;
        StorePlayerRecord(disk, d);
        GameRun run(disk);
        EXPECT_EQ(run.m->GetCountryCode(), "") << key;
    }
}

// The three ways a stored player text can be unreadable.
struct BadText {
    const char* what;
    std::string text;
    // A piece of the log line that the failure must produce. Several texts share one, since the
    // log tells the failing layer and not the exact cause.
    const char* logged;
};

// The entries get one layer further each time: Base64, then the cipher, then JSON, then the JSON
// object. The 20 bytes of the second cannot be AES-CBC output, which comes in blocks of 16. The
// word "secret" inside the last two is what the log is later searched for, to show that deciphered
// text is not written there.
std::vector<BadText> BadTexts() {
    const std::string key = AES256Cipher::LocalSaveKey();
    return {
        {"not Base64", "%%not-base64%%", "not Base64"},
        {"no cipher", eng::Base64::Encode("twenty bytes, no key"), "does not decipher"},
        {"other key", *AES256Cipher::AES_encrypt(RecordToJson(SeasonedPlayer()), AES256Cipher::CloudSaveKey()),
         "does not decipher"},
        {"not JSON", *AES256Cipher::AES_encrypt("secret plain text", key), "not JSON of the player record"},
        {"JSON but no object", *AES256Cipher::AES_encrypt(R"(["secret"])", key), "not JSON of the player record"},
    };
}

TEST(UserDataManagerTest, UnreadableRecordIsKeptAsideAndTheGameStartsAsANewPlayer) {
    for (const BadText& bad : BadTexts()) {
        SCOPED_TRACE(bad.what);
        eng::MemoryPrefsStore disk;
        disk.SetString(Manager::kUserDataKey, bad.text);
        // Made before the run, because the lines of interest are written while the GameRun
        // constructor loads.
        eng::LogCapture log;
        GameRun run(disk);
        EXPECT_TRUE(IsNewPlayer(run.m->GetUserData()));
        EXPECT_EQ(disk.GetString(Manager::kUserDataBackupKey), bad.text);
        EXPECT_TRUE(log.Contains(bad.logged));
        EXPECT_TRUE(log.Contains("kept aside as TobrelUserDataBackup"));
        // Neither the deciphered content nor the stored text itself may show up in a log line,
        // even though both failed to load.
        for (const auto& line : log.Lines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
        for (const auto& line : log.Lines()) EXPECT_EQ(line.find(bad.text), std::string::npos) << line;
        auto stored = StoredPlayerRecord(disk);
        ASSERT_TRUE(stored) << "the new player is stored over the bad text";
        EXPECT_TRUE(IsNewPlayer(*stored));
    }
}

TEST(UserDataManagerTest, UnreadableRecordGoesBackToTheSaveBefore) {
    for (const BadText& bad : BadTexts()) {
        SCOPED_TRACE(bad.what);
        eng::MemoryPrefsStore disk;
        {
            GameRun first(disk);
            first.m->SetNickName("Before");
            // Each nickname change saves, and a save first hands the record it replaces to the
            // previous copy. After these two the main key holds "Latest" and the previous copy
            // holds "Before".
            first.m->SetNickName("Latest");
        }
        disk.SetString(Manager::kUserDataKey, bad.text);
        GameRun run(disk);
        EXPECT_EQ(run.m->GetNickName(), "Before");
        // The bad text has to be copied aside before the good copy is written over the main key,
        // or it would be lost.
        EXPECT_EQ(disk.GetString(Manager::kUserDataBackupKey), bad.text);
        auto stored = StoredPlayerRecord(disk);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->nickName, "Before") << "the good copy is back in place";
    }
}

// The ways a stored value can be there yet not readable as the record's text.
struct Spoiled {
    const char* what;
    // Makes the store of the case. The folder matters just to the SQLite one, which puts its file
    // there.
    std::function<std::unique_ptr<eng::PrefsStore>(const TempFolder&)> open;
    // Damages one key of an open store, either through the store, through its test switches or
    // directly in its file.
    std::function<void(eng::PrefsStore&, const TempFolder&, std::string_view key)> spoil;
    bool bytesKept;  // the store still gives the value's bytes, so they can be kept aside
    // Undoes what blocks the reading, so a test can look at the values that stayed inside. It does
    // nothing by default, as the other cases have nothing to undo.
    std::function<void(eng::PrefsStore&)> heal = [](eng::PrefsStore&) {};
};

std::vector<Spoiled> SpoiledValues() {
    auto sqlite = [](const TempFolder& f) -> std::unique_ptr<eng::PrefsStore> {
        return eng::SqlitePrefsStore::Open(f.path() / "prefs.sqlite3");
    };
    return {
        {"stored as a blob", sqlite,
         [](eng::PrefsStore&, const TempFolder& f, std::string_view key) {
             // Works on the database file beside the open store: the cast changes the type of the
             // value and leaves its bytes as they were, so they can still be kept aside.
             SqliteFile(f.path() / "prefs.sqlite3")
                 .Exec(fmt::format("UPDATE prefs SET value = CAST(value AS BLOB) WHERE key = '{}'", key));
         },
         true},
        {"stored as a number", [](const TempFolder&) { return std::make_unique<eng::MemoryPrefsStore>(); },
         [](eng::PrefsStore& s, const TempFolder&, std::string_view key) { s.SetInt(key, 7); }, true},
        {"store cannot read it", [](const TempFolder&) { return std::make_unique<FaultyStore>(); },
         [](eng::PrefsStore& s, const TempFolder&, std::string_view key) {
             // The cast holds because this entry's own open function made the store a FaultyStore.
             static_cast<FaultyStore&>(s).unreadable.insert(std::string(key));
         },
         false, [](eng::PrefsStore& s) { static_cast<FaultyStore&>(s).unreadable.clear(); }},
    };
}

// Looks at the bytes and ignores the status. It gives nullopt where they do not decipher or are no
// player record, and nullopt never equals an expected name, so such a case fails the comparison
// and does not crash.
std::optional<std::string> NickNameIn(const eng::StringRead& stored) {
    auto plain = AES256Cipher::AES_decrypt(stored.value, AES256Cipher::LocalSaveKey());
    auto record = plain ? RecordFromJson<UserData>(*plain) : std::nullopt;
    if (!record) return std::nullopt;
    return record->nickName;
}

TEST(UserDataManagerTest, RecordTheStoreCannotReadGoesOnFromTheSaveBefore) {
    for (const Spoiled& c : SpoiledValues()) {
        SCOPED_TRACE(c.what);
        // Declared before the store, so the store is destroyed and its file closed before the
        // folder goes away.
        TempFolder folder;
        auto disk = c.open(folder);
        ASSERT_TRUE(disk);
        {
            GameRun first(*disk);
            first.m->SetNickName("Before");
            first.m->SetNickName("Latest");
        }
        c.spoil(*disk, folder, Manager::kUserDataKey);
        // Read between the damage and the next start, because that start puts the good copy over
        // these bytes. Where the store cannot read the value this is empty, and it is not used.
        const std::string spoiledBytes = disk->ReadString(Manager::kUserDataKey).value;
        eng::LogCapture log;
        GameRun run(*disk);
        EXPECT_EQ(run.m->GetNickName(), "Before") << "never taken for a first start";
        EXPECT_TRUE(log.Contains("TobrelUserData is unreadable"));
        if (!c.bytesKept) {
            // The store itself would take this write, as refuse is not set. It is the manager that
            // holds back, so that "Latest" is still there once the store can read it again.
            EXPECT_FALSE(run.m->Save()) << "what could not be read is not saved over";
        }
        // Has to come before the checks below; until then FaultyStore gives an empty value for the
        // key.
        c.heal(*disk);
        // Putting the good copy back must not push the spoiled record into the previous copy, as
        // an ordinary save does with the record it replaces.
        EXPECT_EQ(NickNameIn(disk->ReadString(Manager::kUserDataPreviousKey)), "Before");
        if (c.bytesKept) {
            EXPECT_EQ(disk->ReadString(Manager::kUserDataBackupKey).value, spoiledBytes);
            EXPECT_EQ(NickNameIn(disk->ReadString(Manager::kUserDataKey)), "Before") << "the good copy is back in place";
        } else {
            EXPECT_EQ(NickNameIn(disk->ReadString(Manager::kUserDataKey)), "Latest") << "left as it was";
        }
    }
}

TEST(UserDataManagerTest, UnreadableRecordWithoutAGoodEarlierSaveNeverReplacesEither) {
    for (const Spoiled& c : SpoiledValues()) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        auto disk = c.open(folder);
        ASSERT_TRUE(disk);
        {
            GameRun first(*disk);
            first.m->SetNickName("Before");
            first.m->SetNickName("Latest");
        }
        c.spoil(*disk, folder, Manager::kUserDataKey);
        // With both copies spoiled there is nothing to go back to, so the start has to fall back
        // to a new player without destroying what might still be rescued.
        c.spoil(*disk, folder, Manager::kUserDataPreviousKey);
        const eng::StringRead spoiledMain = disk->ReadString(Manager::kUserDataKey);
        const eng::StringRead spoiledPrevious = disk->ReadString(Manager::kUserDataPreviousKey);
        {
            GameRun run(*disk);
            EXPECT_TRUE(IsNewPlayer(run.m->GetUserData()));
            run.m->SetNickName("New one");
            // Two saves, because in the ordinary course the second one would put "New one" into
            // the previous copy. The checks below show that it does not happen here.
            run.m->SetNickName("New two");
        }
        c.heal(*disk);
        const eng::StringRead previous = disk->ReadString(Manager::kUserDataPreviousKey);
        if (c.bytesKept) {
            // The status is compared as well as the value, so rewriting the entry as text with the
            // same content would be noticed.
            EXPECT_EQ(previous.status, spoiledPrevious.status);
            EXPECT_EQ(previous.value, spoiledPrevious.value) << "the previous copy is left alone";
            EXPECT_EQ(disk->ReadString(Manager::kUserDataBackupKey).value, spoiledMain.value);
            EXPECT_EQ(NickNameIn(disk->ReadString(Manager::kUserDataKey)), "New two");
        } else {
            // Nothing at all was written in this case: both keys hold what the first run left,
            // although the second run changed the name twice.
            EXPECT_EQ(NickNameIn(previous), "Before");
            EXPECT_EQ(NickNameIn(disk->ReadString(Manager::kUserDataKey)), "Latest");
        }
    }
}

TEST(UserDataManagerTest, RecordLackingPartsIsRepairedOnLoadAndOnCloudRestore) {
    struct Case {
        const char* what;
        std::function<void(UserData&)> damage;
        const char* logged;
    };
    // Each entry takes away a part that later code counts on, such as the first gold entry or the
    // three slots of the league team. The last one leaves one slot of three, so a list that is too
    // short has to be repaired as well as an empty one.
    const Case cases[] = {
        {"no gold entry", [](UserData& d) { d.goldList.clear(); }, "gold entry"},
        {"no gem entry", [](UserData& d) { d.gemList.clear(); }, "gem entry"},
        {"no characters", [](UserData& d) { d.characterList.clear(); }, "starting characters"},
        {"short league team", [](UserData& d) { d.modeBattle3VS3Data.battleModeCharacterList = {2}; }, "league team slots"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserData damaged = SeasonedPlayer();
        c.damage(damaged);
        // Uses the repaired parts and does not just look at them: adding 5 must give the old total
        // plus 5, which needs an entry to add to.
        auto check = [&](Manager& m) {
            const int gold = m.GetGold(), gem = m.GetGem();
            EXPECT_EQ(m.AddGold(5), gold + 5);
            EXPECT_EQ(m.AddGem(5), gem + 5);
            EXPECT_TRUE(m.IsCharacterUnlock(1));
            EXPECT_EQ(m.GetUserData().modeBattle3VS3Data.battleModeCharacterList.size(), 3u);
        };
        {
            eng::MemoryPrefsStore disk;
            StorePlayerRecord(disk, damaged);
            eng::LogCapture log;
            GameRun run(disk);
            EXPECT_TRUE(log.Contains(std::string("made again: ") + c.logged)) << "on load";
            check(*run.m);
        }
        {
            // The same damaged record under the cloud key, since SetUserInfoSaveData does not take
            // text made with the local one.
            const std::string cloud = *AES256Cipher::AES_encrypt(RecordToJson(damaged), AES256Cipher::CloudSaveKey());
            eng::MemoryPrefsStore disk;
            GameRun run(disk);
            // Made after the run this time, so the line found below can come from the restore
            // alone and not from the start.
            eng::LogCapture log;
            ASSERT_TRUE(run.m->SetUserInfoSaveData(cloud));
            EXPECT_TRUE(log.Contains(std::string("made again: ") + c.logged)) << "on cloud restore";
            check(*run.m);
        }
    }
    // The counterpart to the cases above: an undamaged record must load without any repair being
    // logged.
    eng::MemoryPrefsStore disk;
    StorePlayerRecord(disk, SeasonedPlayer());
    eng::LogCapture log;
    GameRun run(disk);
    EXPECT_FALSE(log.Contains("lacked parts")) << "a whole record is left as it is";
}

TEST(UserDataManagerTest, UnreadableSettingsAreKeptAsideAndMadeNew) {
    LocaleEnv locale("C");  // a desktop that names no language: English
    eng::MemoryPrefsStore disk;
    // Valid JSON, but an array where the settings need an object, so the parser accepts it and the
    // record reader does not.
    disk.SetString(Manager::kEtcInfoKey, R"(["loud"])");
    eng::LogCapture log;
    GameRun run(disk);
    EXPECT_EQ(run.m->GetUserEtcInfo().languageType, static_cast<int>(LanguageType::ENG));
    EXPECT_EQ(disk.GetString(Manager::kEtcInfoBackupKey), R"(["loud"])");
    EXPECT_TRUE(log.Contains("EtcUserInfo is not JSON of the settings record"));
    EXPECT_TRUE(RecordFromJson<UserEtcInfo>(disk.GetString(Manager::kEtcInfoKey)));
}

TEST(UserDataManagerTest, AFailedSaveKeepsTheStoredRecordAndSaysSo) {
    FaultyStore disk;
    GameRun run(disk);
    const std::string before = disk.GetString(Manager::kUserDataKey, "");
    disk.refuse = true;
    eng::LogCapture log;
    // The save inside SetNickName fails but the new name stays in memory. That is why the plain
    // Save further down, once the store works again, stores "Lost" without the name being set a
    // second time.
    run.m->SetNickName("Lost");
    EXPECT_FALSE(run.m->Save());
    EXPECT_EQ(disk.GetString(Manager::kUserDataKey, ""), before);
    EXPECT_TRUE(log.Contains("the player record could not be stored"));
    disk.refuse = false;
    EXPECT_TRUE(run.m->Save());
    EXPECT_EQ(StoredPlayerRecord(disk)->nickName, "Lost");
}

TEST(UserDataManagerTest, ResetMakesANewPlayerStoredAndInMemory) {
    LocaleEnv locale("C");  // a desktop that names no language: English
    eng::MemoryPrefsStore disk;
    StorePlayerRecord(disk, SeasonedPlayer());
    disk.SetString(Manager::kEtcInfoKey, R"({"soundState":1,"languageType":3,"gameRunCount":9})");
    eng::NullAudio& audio = eng::Audio::UseSilence();
    {
        GameRun run(disk);
        // Saves once more before the reset, so that both the main record and the previous copy
        // hold an old player which the reset has to clear away.
        run.m->SetNickName("Veteran");
        run.m->ResetData();
        EXPECT_TRUE(IsNewPlayer(run.m->GetUserData()));
        EXPECT_EQ(run.m->GetCountryCode(), "");
        EXPECT_EQ(run.m->GetMaxCharacterLv(), 1);
        EXPECT_EQ(run.m->GetUserEtcInfo().gameRunCount, 0);
        EXPECT_EQ(run.m->GetUserEtcInfo().languageType, static_cast<int>(LanguageType::ENG));
        // The stored soundState of 1 pauses on load, and the reset to 0 resumes at once, without
        // waiting for a restart.
        EXPECT_EQ(Pauses(audio), (std::vector<bool>{true, false}));
        // A later saving change keeps the player new.
        run.m->SetNickName("Fresh");
    }
    EXPECT_EQ(disk.GetString(Manager::kUserDataBackupKey), "");
    // The save of "Fresh" put the record before it into the previous copy. That has to be the new
    // player made by the reset, or a later damaged record would bring the old player back.
    auto previous = AES256Cipher::AES_decrypt(disk.GetString(Manager::kUserDataPreviousKey), AES256Cipher::LocalSaveKey());
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous->find("Veteran"), std::string::npos) << "no old copy to go back to";
    GameRun next(disk);
    EXPECT_EQ(next.m->GetNickName(), "Fresh");
    EXPECT_EQ(next.m->GetUserData().characterList.size(), 2u);
    EXPECT_FALSE(next.m->GetUserData().tutorialFinish);
    EXPECT_EQ(next.m->GetUserEtcInfo().soundState, 0);
}

TEST(UserDataManagerTest, ResetOnAFailingStoreStillMakesANewPlayerInMemory) {
    FaultyStore disk;
    StorePlayerRecord(disk.inner, SeasonedPlayer());
    GameRun run(disk);
    // Set after the start, so the load goes through normally and just the reset meets the failing
    // store.
    disk.refuse = true;
    eng::LogCapture log;
    run.m->ResetData();
    EXPECT_TRUE(IsNewPlayer(run.m->GetUserData()));
    EXPECT_TRUE(log.Contains("ResetData: the stored records could not be cleared"));
}

TEST(UserDataManagerTest, CloudTextRestoresTheRecordAndLeavesSettingsAlone) {
    eng::MemoryPrefsStore disk;
    std::string cloud;
    {
        eng::MemoryPrefsStore other;
        StorePlayerRecord(other, SeasonedPlayer());
        GameRun source(other);
        // The text is copied out so that it outlives the run. The source run ends before the other
        // begins, because both work on the same manager object.
        cloud = source.m->GetUserInfoSaveData();
    }
    ASSERT_FALSE(cloud.empty());
    EXPECT_FALSE(AES256Cipher::AES_decrypt(cloud, AES256Cipher::LocalSaveKey())) << "its own key";
    GameRun run(disk);
    // Taken after the start, which has already written the settings, so a difference later could
    // come from the restore alone.
    const std::string settings = disk.GetString(Manager::kEtcInfoKey);
    ASSERT_TRUE(run.m->SetUserInfoSaveData(cloud));
    EXPECT_EQ(RecordToJson(run.m->GetUserData()), RecordToJson(SeasonedPlayer()));
    EXPECT_EQ(run.m->GetCountryCode(), "KR");
    EXPECT_EQ(run.m->GetMaxCharacterLv(), 9);
    EXPECT_EQ(StoredPlayerRecord(disk)->nickName, "Seasoned");
    EXPECT_EQ(disk.GetString(Manager::kEtcInfoKey), settings);
}

TEST(UserDataManagerTest, UnreadableCloudTextChangesNothing) {
    eng::MemoryPrefsStore disk;
    GameRun run(disk);
    const std::string before = RecordToJson(run.m->GetUserData());
    const std::string stored = disk.GetString(Manager::kUserDataKey);
    const std::string cloudKey = AES256Cipher::CloudSaveKey();
    // The texts fail at different layers, as in BadTexts. Cutting four Base64 characters off a
    // good text removes exactly three bytes: it is still valid Base64, but the ciphertext is no
    // longer a multiple of 16 bytes.
    const std::string bad[] = {"", "%%", eng::Base64::Encode("twenty bytes, no key"),
                               *AES256Cipher::AES_encrypt("[]", cloudKey),
                               run.m->GetUserInfoSaveData().substr(4)};
    for (const auto& text : bad) {
        EXPECT_FALSE(run.m->SetUserInfoSaveData(text)) << text;
        EXPECT_EQ(RecordToJson(run.m->GetUserData()), before);
        EXPECT_EQ(disk.GetString(Manager::kUserDataKey), stored);
    }
}

TEST(UserDataManagerTest, UserKeyGivesCountryAndANewLeagueKeyEachTime) {
    eng::MemoryPrefsStore disk;
    GameRun run(disk);
    run.m->SetUserKey("0YVMJPDWBAKR");
    EXPECT_EQ(run.m->GetUserKey(), "0YVMJPDWBAKR");
    EXPECT_EQ(run.m->GetCountryCode(), "KR");
    const std::string league = run.m->GetUserKeyVer2();
    // The 12 characters of the user key, followed by four that are drawn.
    ASSERT_EQ(league.size(), 16u);
    EXPECT_EQ(league.substr(0, 12), "0YVMJPDWBAKR");
    EXPECT_EQ(StoredPlayerRecord(disk)->UserKeyVer2, league);
    run.m->SetUserKey("0YVMJPDWBAKR");
    EXPECT_NE(run.m->GetUserKeyVer2(), league) << "made anew on every call (seeded draw)";
    // The record has no field for the country, so after a restart it has to be worked out again
    // from the last two characters of the stored user key.
    GameRun restart(disk);
    EXPECT_EQ(restart.m->GetCountryCode(), "KR");
    EXPECT_EQ(restart.m->GetUserKey(), "0YVMJPDWBAKR");
}

TEST(UserDataManagerTest, KeysOfTheWrongLengthAreRefused) {
    eng::MemoryPrefsStore disk;
    GameRun run(disk);
    eng::LogCapture log;
    // Lengths 0, 11 and 13, that is one below and one above the right one. Each refusal writes one
    // log line, hence the count of 3, and the key stays empty.
    for (const char* key : {"", "0YVMJPDWBAK", "0YVMJPDWBAKRX"}) run.m->SetUserKey(key);
    EXPECT_EQ(run.m->GetUserKey(), "");
    EXPECT_EQ(run.m->GetCountryCode(), "");
    EXPECT_EQ(log.Count("a user key has 12 characters"), 3);
}

TEST(UserDataManagerTest, LeagueKeyBeforeAnyUserKeyUsesTheFallbackCountry) {
    eng::MemoryPrefsStore disk;
    GameRun run(disk);
    // The first eight characters expected below go with this clock value, so the clock is set
    // before the key is first asked for.
    run.t.clock->SetUnix(1577836800.123);
    const std::string league = run.m->GetUserKeyVer2();
    ASSERT_EQ(league.size(), 16u);
    EXPECT_EQ(league.substr(0, 8), "0YVMJPDW");
    EXPECT_EQ(league.substr(10, 2), "QZ");
    // Asking again gives the stored key; it is SetUserKey that makes a new one, as the last lines
    // show.
    EXPECT_EQ(run.m->GetUserKeyVer2(), league) << "made once";
    EXPECT_EQ(StoredPlayerRecord(disk)->UserKeyVer2, league);
    EXPECT_EQ(run.m->GetUserKey(), "");
    run.m->SetUserKey("0YVMJPDWBAUS");
    EXPECT_EQ(run.m->GetUserKeyVer2().substr(0, 12), "0YVMJPDWBAUS");
}

TEST(UserDataManagerTest, FullUserKeyFollowsTheNickname) {
    eng::MemoryPrefsStore disk;
    GameRun run(disk);
    run.m->SetUserKey("0YVMJPDWBAKR");
    // The user key is followed by the Base64 of the nickname's bytes: the 6 bytes here give 8
    // characters without padding. The 7 UTF-8 bytes of the next name give 12, ending in "==". The
    // text is worked out from the current name, so a rename changes it.
    EXPECT_EQ(run.m->GetFullUserKey(), "0YVMJPDWBAKRUGxheWVy");  // "Player"
    run.m->SetNickName("\xEB\xAC\xB4\xEC\x82\xAC!");                // a Korean name and "!"
    EXPECT_EQ(run.m->GetFullUserKey(), "0YVMJPDWBAKR66y07IKsIQ==");
    EXPECT_EQ(StoredPlayerRecord(disk)->nickName, "\xEB\xAC\xB4\xEC\x82\xAC!");
}

TEST(UserDataManagerTest, KeysNeverReachTheLog) {
    eng::MemoryPrefsStore disk;
    UserData d = SeasonedPlayer();
    StorePlayerRecord(disk, d);
    eng::LogCapture log;
    {
        GameRun run(disk);
        run.m->SetUserKey("ZZZZZZZZZZKR");
        run.m->SetUserKey("ZZZZZZZZZZKRtoolong");
        const std::string league = run.m->GetUserKeyVer2();
        // A key handed in as cloud text is refused, and the refusal must not repeat the text in
        // the log.
        run.m->SetUserInfoSaveData(league);
        run.m->ResetData();
        // The reset emptied the user key, so this call makes a key with the fallback country, and
        // that one has to stay out of the log as well.
        const std::string fresh = run.m->GetUserKeyVer2();
        for (const auto& line : log.Lines()) {
            EXPECT_EQ(line.find(fresh), std::string::npos) << line;
            EXPECT_EQ(line.find(league), std::string::npos) << line;
        }
    }
    // Repeats the letters of the key set earlier, so the one search below covers both a key given
    // to SetUserKey and a stored text that does not decode.
    disk.SetString(Manager::kUserDataKey, "ZZZZZZZZZZKR is not base64");
    GameRun bad(disk);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find("ZZZZZZZZZZ"), std::string::npos) << line;
        EXPECT_EQ(line.find(d.UserKey), std::string::npos) << line;
    }
}

// A run that ends before the stored record was read (on the boot screen, the terms, a banner)
// leaves the store as it was: the record, its previous copy and the settings.
TEST(UserDataManagerTest, NothingIsSavedBeforeTheStoredRecordWasRead) {
    eng::MemoryPrefsStore disk;
    StorePlayerRecord(disk, SeasonedPlayer());
    const std::string text = disk.GetString(Manager::kUserDataKey);
    disk.SetString(Manager::kUserDataPreviousKey, text);
    disk.SetString(Manager::kEtcInfoKey, R"({"languageType":1})");
    {
        // The run skips Load, so the manager holds a player that did not come from the store.
        GameRun run(disk, false);
        EXPECT_FALSE(run.m->HasReadRecord());
        // The store would accept these writes. Both calls are refused because nothing was read, as
        // saving now would put an unread default player over the real record.
        EXPECT_FALSE(run.m->Save());
        EXPECT_FALSE(run.m->SaveEtcInfo());
        run.m->AddGold(5);
        // Unlike Save it reports success here, so leaving the game early is not shown as a failed
        // save.
        EXPECT_TRUE(run.m->SaveAtExit()) << "nothing to save is no failure";
    }
    EXPECT_EQ(disk.GetString(Manager::kUserDataKey), text);
    EXPECT_EQ(disk.GetString(Manager::kUserDataPreviousKey), text) << "the previous copy is never emptied";
    EXPECT_EQ(disk.GetString(Manager::kEtcInfoKey), R"({"languageType":1})");
}

// A new player's first saves have no earlier save to keep: the previous copy stays as it was.
TEST(UserDataManagerTest, ANewPlayersSavesLeaveThePreviousCopyAlone) {
    eng::MemoryPrefsStore disk;
    StorePlayerRecord(disk, SeasonedPlayer());
    const std::string seasoned = disk.GetString(Manager::kUserDataKey);
    disk.SetString(Manager::kUserDataPreviousKey, seasoned);
    // Leaves a previous copy without a main record. The start counts as a first one and does not
    // go back to that copy.
    disk.DeleteKey(Manager::kUserDataKey);
    GameRun run(disk);
    EXPECT_TRUE(IsNewPlayer(run.m->GetUserData()));
    EXPECT_EQ(disk.GetString(Manager::kUserDataPreviousKey), seasoned);
    // Now there is a record under the main key to hand on, so this save is the first to replace
    // the previous copy.
    run.m->SetNickName("Second");
    EXPECT_NE(disk.GetString(Manager::kUserDataPreviousKey), seasoned) << "from the second save on it is the last one";
    EXPECT_FALSE(disk.GetString(Manager::kUserDataPreviousKey).empty());
}

// A field of the wrong kind takes its default with a log line naming it; the rest of the
// player stays, nothing is kept aside and the record is not taken for unreadable.
TEST(UserDataManagerTest, AFieldOfTheWrongKindTakesItsDefaultAndThePlayerStays) {
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> spoil;
        // The path to the value: an index in brackets, a dot before a nested field.
        const char* field;  // as the log names it
        std::function<void(const UserData&)> check;
    };
    // Declared before the cases because one of the checks holds a reference to it.
    const UserData seasoned = SeasonedPlayer();
    // The default is as narrow as it can be: a bad level or team slot leaves its neighbours alone,
    // so the slots end as 1, 0, 7. A bad gold value is the exception, as it gives up the whole
    // entry goldList[0] and the amount reads 0. The value 1e20 is a number, but too large for an
    // int.
    const Case cases[] = {
        {"tutorial flag as text", [](nlohmann::json& j) { j["tutorialFinish"] = "yes"; }, "tutorialFinish",
         [](const UserData& d) { EXPECT_FALSE(d.tutorialFinish); }},
        {"round number as text", [](nlohmann::json& j) { j["currentWorldTourRoundNo"] = "27"; }, "currentWorldTourRoundNo",
         [](const UserData& d) { EXPECT_EQ(d.currentWorldTourRoundNo, 1); }},
        {"gold as text", [](nlohmann::json& j) { j["goldList"][0]["value"] = "119135"; }, "goldList[0]",
         [](const UserData& d) { EXPECT_EQ(d.goldList.at(0).Amount(), 0); }},
        {"gold as 1e20", [](nlohmann::json& j) { j["goldList"][0]["value"] = 1e20; }, "goldList[0]",
         [](const UserData& d) { EXPECT_EQ(d.goldList.at(0).Amount(), 0); }},
        {"fighters as an object", [](nlohmann::json& j) { j["characterList"] = nlohmann::json::object(); }, "characterList",
         [](const UserData& d) { EXPECT_TRUE(d.characterList.size() == 2 && d.characterList[0].characterNo == 1); }},
        {"one fighter's level as text", [](nlohmann::json& j) { j["characterList"][3]["lv"] = "5"; }, "characterList[3].lv",
         [&seasoned](const UserData& d) {
             ASSERT_EQ(d.characterList.size(), seasoned.characterList.size());
             // The level alone falls to 0; the amount of the same fighter, checked next, is still
             // the stored one.
             EXPECT_EQ(d.characterList[3].lv, 0);
             EXPECT_EQ(d.characterList[3].amount, seasoned.characterList[3].amount);
         }},
        {"a team slot as text", [](nlohmann::json& j) { j["modeBattleNewData"]["battleModeCharacterList"][1] = "5"; },
         "modeBattleNewData.battleModeCharacterList[1]",
         [](const UserData& d) { EXPECT_EQ(d.modeBattleNewData.battleModeCharacterList, (std::vector<int>{1, 0, 7})); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record is spoiled as JSON and then enciphered with the right key, so the cipher and
        // the parser succeed and just the one field fails.
        nlohmann::json j = nlohmann::json::parse(PlayerJson(seasoned));
        c.spoil(j);
        eng::MemoryPrefsStore disk;
        disk.SetString(Manager::kUserDataKey, *AES256Cipher::AES_encrypt(j.dump(), AES256Cipher::LocalSaveKey()));
        eng::LogCapture log;
        GameRun run(disk);
        const UserData& d = run.m->GetUserData();
        c.check(d);
        EXPECT_EQ(d.UserKey, seasoned.UserKey) << "the same player";
        EXPECT_EQ(d.nickName, seasoned.nickName);
        EXPECT_EQ(d.gemList.at(0).Amount(), seasoned.gemList.at(0).Amount());
        EXPECT_EQ(d.chestList.size(), seasoned.chestList.size());
        EXPECT_TRUE(log.Contains(std::string("field ") + c.field + " cannot be read: it takes its default"));
        // That word belongs to the path where the whole record is given up, which would also have
        // written a backup.
        EXPECT_FALSE(log.Contains("unreadable"));
        EXPECT_FALSE(disk.HasKey(Manager::kUserDataBackupKey));
        ASSERT_TRUE(run.m->Save());
        auto stored = StoredPlayerRecord(disk);
        ASSERT_TRUE(stored) << "the next save stores the field's default";
        EXPECT_EQ(stored->UserKey, seasoned.UserKey);
    }
}

TEST(UserDataManagerTest, ASettingOfTheWrongKindTakesItsDefaultAndTheOthersStay) {
    eng::MemoryPrefsStore disk;
    disk.SetString(Manager::kEtcInfoKey, R"({"soundState":"loud","languageType":1,"reviewState":1})");
    eng::LogCapture log;
    GameRun run(disk);
    EXPECT_EQ(run.m->GetUserEtcInfo().soundState, 0);
    EXPECT_EQ(run.m->GetUserEtcInfo().languageType, 1);
    EXPECT_EQ(run.m->GetUserEtcInfo().reviewState, 1);
    EXPECT_TRUE(log.Contains("field soundState cannot be read"));
    EXPECT_FALSE(disk.HasKey(Manager::kEtcInfoBackupKey));
}

// A record kept aside stays: a later unreadable one goes to the next free key, and one kept
// already is not kept twice.
TEST(UserDataManagerTest, AKeptAsideRecordIsNeverReplacedByALaterOne) {
    eng::MemoryPrefsStore disk;
    const std::string first = "%%first%%", second = "%%second%%";
    disk.SetString(Manager::kUserDataKey, first);
    { GameRun run(disk); }
    disk.SetString(Manager::kUserDataKey, second);
    {
        eng::LogCapture log;
        GameRun run(disk);
        // The first text already holds the plain backup key, so the second goes to the same name
        // with a 2 after it.
        EXPECT_TRUE(log.Contains("kept aside as TobrelUserDataBackup2"));
    }
    // The first text comes back as the main record. It is already kept under the backup key, so no
    // key ending in 3 appears.
    disk.SetString(Manager::kUserDataKey, first);
    { GameRun run(disk); }
    EXPECT_EQ(disk.GetString(Manager::kUserDataBackupKey), first);
    EXPECT_EQ(disk.GetString(std::string(Manager::kUserDataBackupKey) + "2"), second);
    EXPECT_FALSE(disk.HasKey(std::string(Manager::kUserDataBackupKey) + "3"));
}

// What the player pays and what they get are stored in one save; a run that ends (or a kill)
// inside the step leaves the record from before it.
TEST(UserDataManagerTest, AStepIsStoredWholeOrNotAtAll) {
    eng::MemoryPrefsStore disk;
    StorePlayerRecord(disk, SeasonedPlayer());
    GameRun run(disk);
    const int gold = run.m->GetGold();
    std::vector<std::string> writes;
    {
        // While the returned object lives, changes are made in memory and their saves wait. The
        // end of the scope stores them together, in one write.
        auto step = run.m->BeginStep();
        EXPECT_TRUE(run.m->UseGold(300));
        const std::string before = disk.GetString(Manager::kUserDataKey);
        {
            auto inner = run.m->BeginStep();
            run.m->AddChestAmount(2, 1);
        }
        EXPECT_EQ(disk.GetString(Manager::kUserDataKey), before) << "an inner step waits for the outer one";
        // The text compared above was read after the payment, so this check is needed to show that
        // the payment itself had not been stored either.
        EXPECT_EQ(StoredPlayerRecord(disk)->goldList[0].Amount(), gold) << "nothing paid yet in the store";
    }
    const UserData stored = *StoredPlayerRecord(disk);
    EXPECT_EQ(stored.goldList[0].Amount(), gold - 300);
    // Chest 2 stands at index 1 of the list.
    EXPECT_EQ(stored.chestList[1].amount, SeasonedPlayer().chestList[1].amount + 1);

    const std::string kept = disk.GetString(Manager::kUserDataKey);
    auto open = run.m->BeginStep();
    run.m->UseGold(100);
    // Called with a step still open it reports success and stores nothing, as half a step must not
    // reach the store. From then on this run stores nothing more: neither the end of the step nor
    // the later AddGold changes the record.
    EXPECT_TRUE(run.m->SaveAtExit());
    open.End();
    run.m->AddGold(1);
    EXPECT_EQ(disk.GetString(Manager::kUserDataKey), kept) << "the half step is never stored";
}

// A dropped step stores none of what waited in it (nor what its inner steps left to it), and
// the saves after it store the whole record again.
TEST(UserDataManagerTest, ADroppedStepStoresNothingUntilTheNextSave) {
    eng::MemoryPrefsStore disk;
    StorePlayerRecord(disk, SeasonedPlayer());
    GameRun run(disk);
    const int gold = run.m->GetGold();
    const std::string kept = disk.GetString(Manager::kUserDataKey);
    auto step = run.m->BeginStep();
    run.m->UseGold(300);
    {
        auto inner = run.m->BeginStep();
        run.m->AddChestAmount(2, 1);
    }
    // Ends the step without its save. The inner step had already ended and left its own save to
    // this one, so that is dropped too.
    step.Drop();
    step.End();  // already ended: stores nothing either
    EXPECT_FALSE(run.m->InStep());
    EXPECT_EQ(disk.GetString(Manager::kUserDataKey), kept);
    run.m->AddGold(1);
    const UserData stored = *StoredPlayerRecord(disk);
    // Dropping takes nothing back in memory: the 300 stay paid and the next save stores them
    // together with the 1 added, so gold is 299 lower. The chest from the inner step is stored in
    // the same way.
    EXPECT_EQ(stored.goldList[0].Amount(), gold - 299);
    EXPECT_EQ(stored.chestList[1].amount, SeasonedPlayer().chestList[1].amount + 1);
}

namespace fakes {
struct RecordingProblems : SaveProblemReporter {
    std::vector<SaveProblem> told;
    void TellSaveProblem(SaveProblem p) override { told.push_back(p); }
};
}  // namespace fakes

// The player is told once a run what cannot be saved or read, also when it happened before the
// screen could tell them.
TEST(UserDataManagerTest, SaveProblemsAreToldOnceAndWaitForTheScreen) {
    FaultyStore disk;
    // Put in before the run, so the problem arises during the load, when no reporter has been set.
    disk.inner.SetString(Manager::kUserDataKey, "%%unreadable%%");
    GameRun run(disk);
    disk.refuse = true;
    // Two failed saves, which must give one CannotSave between them.
    run.m->SetNickName("Lost");
    run.m->SetNickName("Lost again");
    fakes::RecordingProblems screen;
    run.m->SetSaveProblemReporter(&screen);
    // Setting the reporter hands over what has waited, in the order it happened.
    EXPECT_EQ(screen.told, (std::vector<SaveProblem>{SaveProblem::RecordUnreadable, SaveProblem::CannotSave}));
    // One more failing save: the same problem is not told again, so the count stays at 2.
    run.m->AddGold(5);
    EXPECT_EQ(screen.told.size(), 2u);
    run.m->UseUnkeptStore();
    EXPECT_EQ(screen.told.back(), SaveProblem::NotKept);
    // The manager outlives this test while the reporter is a local object, so the pointer is taken
    // back before it dangles.
    run.m->SetSaveProblemReporter(nullptr);
}

}  // namespace
