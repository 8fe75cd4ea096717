// The saved data as a player's runs of the executable leave it: a seeded record in a real data
// folder, the command, then the record read back from outside (sqlite3 and openssl, as the
// README says).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "data/save/AES256Cipher.h"
#include "data/save/RecordJson.h"
#include "data/save/UserDataManager.h"
#include "engine/store/SqlitePrefsStore.h"
#include "support/SavedRecords.h"
#include "support/TempFolder.h"

namespace {

struct GameProcess {
    int status = -1;
    std::string output;
};

std::string Shell(const std::string& cmd, int* status = nullptr) {
    std::string out;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), pipe)) out += buf.data();
    const int raw = pclose(pipe);
    if (status) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

bool HasCommands() { return std::system("command -v sqlite3 >/dev/null 2>&1 && command -v openssl >/dev/null 2>&1") == 0; }

// Runs the game over the data folder, in English. As root, the run is made as an unprivileged
// user, so a read-only folder is read-only for it too.
GameProcess RunGame(const std::filesystem::path& data, const std::string& args) {
    const std::string user = geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const std::string cmd = user + "env TOBREL_DATA_DIR='" + data.string() + "' LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 '" +
                            TOBREL_APP_PATH "' " + args + " 2>&1";
    GameProcess run;
    run.output = Shell(cmd, &run.status);
    return run;
}

std::string Hex(std::string_view bytes) {
    std::string out;
    for (unsigned char c : bytes) out += fmt::format("{:02x}", c);
    return out;
}

// The stored value's plain text through the README's command line; none when it is not there.
std::optional<std::string> ReadBack(const std::filesystem::path& data, std::string_view key) {
    const std::string cmd = fmt::format(
        "sqlite3 '{}' \"select value from prefs where key='{}'\" | openssl enc -d -aes-256-cbc -base64 -A -K {} -iv "
        "00000000000000000000000000000000 2>/dev/null",
        (data / "prefs.sqlite3").string(), key, Hex(AES256Cipher::LocalSaveKey()));
    int status = -1;
    std::string plain = Shell(cmd, &status);
    if (status != 0 || plain.empty()) return std::nullopt;
    return plain;
}

std::optional<UserData> ReadBackRecord(const std::filesystem::path& data, std::string_view key) {
    auto plain = ReadBack(data, key);
    return plain ? RecordFromJson<UserData>(*plain) : std::nullopt;
}

// A player well on: 5,000 gold, 120 gems and six fighters, stored as the record and its previous
// copy, with English settings. `spoil` may change the record's JSON first.
UserData Seeded() {
    UserData d;
    d.UserKey = "AAAAAAAAAAUS";
    d.UserKeyVer2 = "AAAAAAAAAAUSBCDE";
    d.nickName = "Seeded";
    d.goldList = {{4000, 1000}};
    d.gemList = {{100, 20}};
    for (int i = 1; i <= 6; ++i) d.characterList.push_back({i, 1 + i % 3, i == 1 ? 1 : (i == 2 ? 3 : 0), 0, 0, 1, 0});
    d.skillList = {{1, 1, 1}, {3, 1, 1}};
    d.rotateAdInfo = UserRotateAdInfo{1, 0};
    d.tutorialFinish = d.tutorialGameFailFinish = true;
    d.currentWorldTourRoundNo = 5;
    return d;
}

void Seed(const std::filesystem::path& data, const std::string& recordJson) {
    auto store = eng::SqlitePrefsStore::Open(data / "prefs.sqlite3");
    ASSERT_TRUE(store);
    const std::string text = *AES256Cipher::AES_encrypt(recordJson, AES256Cipher::LocalSaveKey());
    store->SetString(UserDataManager::kUserDataKey, text);
    store->SetString(UserDataManager::kUserDataPreviousKey, text);
    store->SetString(UserDataManager::kEtcInfoKey, R"({"languageType":1})");
}

// A folder the unprivileged run can use: its data folder and scripts.
struct RunFolder {
    TempFolder temp;
    std::filesystem::path data = temp.path() / "data";
    RunFolder() {
        std::filesystem::create_directories(data);
        chmod(temp.path().c_str(), 0777);
        chmod(data.c_str(), 0777);
    }
    std::string Script(const std::string& name, const std::string& lines) const {
        const auto path = temp.path() / name;
        std::ofstream(path) << lines;
        chmod(path.c_str(), 0644);
        return path.string();
    }
    void Share() const {
        for (const auto& entry : std::filesystem::directory_iterator(data)) chmod(entry.path().c_str(), 0666);
    }
};

int Gold(const UserData& d) { return d.goldList.empty() ? -1 : d.goldList[0].Amount(); }
int Gems(const UserData& d) { return d.gemList.empty() ? -1 : d.gemList[0].Amount(); }

constexpr const char* kLobby = "UIManager/UIMain/UILobbyRight/Main";
constexpr const char* kNotice = "UIManager/UIPopupManager/Pop_Notice";

// The run's first steps: the boot reaches the lobby and the notice opens over it.
std::string UntilTheNotice() {
    return fmt::format("frames 1\nuntil {0} active 20\nuntil {1} active 5\nframes 2\n", kLobby, kNotice);
}

}  // namespace

// A run that ends before the stored record was read leaves the record and its previous copy as
// they were.
TEST(SavedDataRunTest, ARunEndingBeforeTheRecordWasReadLeavesTheStoreAsItWas) {
    if (!HasCommands()) GTEST_SKIP() << "no sqlite3 or openssl command";
    struct Case {
        const char* what;
        const char* script;  // null: no script
        const char* args;
    };
    const Case cases[] = {
        {"a script of one frame", "frames 1\n", "--headless --script {script}"},
        {"a screenshot", nullptr, "--screenshot {shot}"},
        {"left on the terms", "frames 1\nuntil BannerManager/Agreement active 5\n", "--headless --ask-terms --script {script}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunFolder folder;
        Seed(folder.data, PlayerJson(Seeded()));
        folder.Share();
        const std::string before = *ReadBack(folder.data, UserDataManager::kUserDataKey);
        const std::string script = c.script ? folder.Script("short.script", c.script) : "";
        const std::string args = fmt::format(fmt::runtime(c.args), fmt::arg("script", script),
                                             fmt::arg("shot", (folder.temp.path() / "shot.png").string()));
        const GameProcess run = RunGame(folder.data, args);
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(ReadBack(folder.data, UserDataManager::kUserDataKey), before) << run.output;
        EXPECT_EQ(ReadBack(folder.data, UserDataManager::kUserDataPreviousKey), before) << "the previous copy is never emptied";
        const auto record = ReadBackRecord(folder.data, UserDataManager::kUserDataKey);
        ASSERT_TRUE(record);
        EXPECT_EQ(Gold(*record), 5000);
        EXPECT_EQ(record->characterList.size(), 6u);
    }
}

// A field of the wrong kind takes its default; the player is kept, played and saved again, and
// nothing is kept aside over two starts.
TEST(SavedDataRunTest, ARecordWithAFieldOfTheWrongKindKeepsThePlayer) {
    if (!HasCommands()) GTEST_SKIP() << "no sqlite3 or openssl command";
    RunFolder folder;
    nlohmann::json record = nlohmann::json::parse(PlayerJson(Seeded()));
    record["tutorialGameFailFinish"] = "yes";
    record["currentWorldTourRoundNo"] = "5";
    record["gemList"][0]["value"] = 1e20;
    Seed(folder.data, record.dump());
    folder.Share();
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        const GameProcess run = RunGame(folder.data, "--headless --frames 2");
        EXPECT_EQ(run.status, 0) << run.output;
        if (start == 1) {
            EXPECT_NE(run.output.find("field currentWorldTourRoundNo cannot be read"), std::string::npos) << run.output;
            EXPECT_NE(run.output.find("field gemList[0] cannot be read"), std::string::npos) << run.output;
        }
        EXPECT_EQ(run.output.find("unreadable"), std::string::npos) << run.output;
        const auto stored = ReadBackRecord(folder.data, UserDataManager::kUserDataKey);
        ASSERT_TRUE(stored) << "stored again in the record's own format";
        EXPECT_EQ(stored->UserKey, "AAAAAAAAAAUS");
        EXPECT_EQ(Gold(*stored), 5000);
        EXPECT_EQ(Gems(*stored), 0) << "the unreadable gems take their default";
        EXPECT_EQ(stored->characterList.size(), 6u);
        EXPECT_TRUE(stored->tutorialFinish);
        EXPECT_FALSE(stored->tutorialGameFailFinish);
        EXPECT_EQ(stored->currentWorldTourRoundNo, 1);
        EXPECT_FALSE(ReadBack(folder.data, UserDataManager::kUserDataBackupKey));
    }
}

// A store that cannot be written (a read-only data folder) is still read: the lobby shows the
// player's gold, the notice says the progress cannot be saved, the exit status says so, and the
// stored record is as it was.
TEST(SavedDataRunTest, AReadOnlyStoreIsReadAndThePlayerIsToldItCannotBeSaved) {
    if (!HasCommands()) GTEST_SKIP() << "no sqlite3 or openssl command";
    RunFolder folder;
    Seed(folder.data, PlayerJson(Seeded()));
    const std::string before = *ReadBack(folder.data, UserDataManager::kUserDataKey);
    for (const auto& entry : std::filesystem::directory_iterator(folder.data)) chmod(entry.path().c_str(), 0444);
    chmod(folder.data.c_str(), 0555);
    const std::string script = folder.Script(
        "readonly.script",
        UntilTheNotice() +
            fmt::format("expect {0}/Notice text Your progress cannot be saved: the game's data folder cannot be written (it "
                        "may be full or read-only). What you do now is lost when the game closes.\n"
                        "wait 3\nexpect UIManager/UIGoldGemRoot/UIGoldGem/Gold/Text_Gold text 5000\n"
                        "expect UIManager/UIGoldGemRoot/UIGoldGem/Gem/Text_Gem text 120\n"
                        "press {0}/OKOnly/OK\nuntil {0} inactive 2\n",
                        kNotice));
    const GameProcess run = RunGame(folder.data, "--headless --script " + script);
    chmod(folder.data.c_str(), 0755);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("tobrel: script done"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("could not be saved at exit"), std::string::npos) << run.output;
    EXPECT_EQ(ReadBack(folder.data, UserDataManager::kUserDataKey), before);
}

// A damaged store file: the player is told that nothing is kept, the run says so in its exit
// status, and the file is left byte for byte as it was.
TEST(SavedDataRunTest, ADamagedStoreIsLeftAloneAndThePlayerIsTold) {
    RunFolder folder;
    const std::string damaged(4096, '\x5a');
    std::ofstream(folder.data / "prefs.sqlite3", std::ios::binary) << damaged;
    folder.Share();
    const std::string script = folder.Script(
        "damaged.script",
        UntilTheNotice() + fmt::format("expect {0}/Notice text The saved data cannot be opened. You play as a new player "
                                       "and nothing of this game is kept; your saved data is left as it was.\n",
                                       kNotice));
    const GameProcess run = RunGame(folder.data, "--headless --script " + script);
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("tobrel: script done"), std::string::npos) << run.output;
    std::ifstream in(folder.data / "prefs.sqlite3", std::ios::binary);
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, damaged);
}

// A record that does not decipher is kept aside and the player is told; a later unreadable one
// never replaces what was kept.
TEST(SavedDataRunTest, AnUnreadableRecordIsKeptAsideAndThePlayerIsTold) {
    RunFolder folder;
    {
        auto store = eng::SqlitePrefsStore::Open(folder.data / "prefs.sqlite3");
        ASSERT_TRUE(store);
        store->SetString(UserDataManager::kUserDataKey, "%%first%%");
        store->SetString(UserDataManager::kEtcInfoKey, R"({"languageType":1})");
    }
    folder.Share();
    const std::string script = folder.Script(
        "unreadable.script",
        UntilTheNotice() + fmt::format("expect {0}/Notice text Your saved progress could not be read. It is kept aside "
                                       "untouched; the game goes on from an earlier save or as a new player.\n",
                                       kNotice));
    GameProcess run = RunGame(folder.data, "--headless --script " + script);
    EXPECT_EQ(run.status, 0) << run.output;
    {
        auto store = eng::SqlitePrefsStore::Open(folder.data / "prefs.sqlite3");
        ASSERT_TRUE(store);
        store->SetString(UserDataManager::kUserDataKey, "%%second%%");
    }
    folder.Share();
    run = RunGame(folder.data, "--headless --frames 2");
    EXPECT_EQ(run.status, 0) << run.output;
    auto store = eng::SqlitePrefsStore::Open(folder.data / "prefs.sqlite3");
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetString(UserDataManager::kUserDataBackupKey), "%%first%%");
    EXPECT_EQ(store->GetString(std::string(UserDataManager::kUserDataBackupKey) + "2"), "%%second%%");
}
