// The game flow controller booted as the game boots it (boot screen, game screen, start-up) and
// every mode's match set up from the lobby's selections and played to its result.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "battle/match/GamePlayManager.h"
#include "core/Settings.h"
#include "core/TimeManager.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/host/ScriptedAnswers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "flow/GameComponents.h"
#include "flow/GameManager.h"
#include "flow/GameWiring.h"
#include "flow/boot/InitLoading.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "support/LocaleEnv.h"
#include "support/LoopbackLeagueServer.h"
#include "support/LoopbackRankServer.h"
#include "support/TempFolder.h"
#include "support/NetworkSteps.h"
#include "support/TestWorld.h"

namespace {

// The game's "servers" settings point at the given loopback servers while it lives (the boot's
// clients read them when the game screen makes them); the shipped ones come back afterwards.
class ServersOverlay {
public:
    explicit ServersOverlay(const nlohmann::json& servers) : shipped_(GameSettings().at("servers")) { Lay(servers); }
    ~ServersOverlay() { Lay(shipped_); }

private:
    void Lay(const nlohmann::json& servers) {
        const auto file = dir_.path() / "servers.json";
        std::ofstream(file) << nlohmann::json{{"servers", servers}}.dump();
        EXPECT_TRUE(UseSettingsOverlay(file.string()));
    }
    TempFolder dir_;
    nlohmann::json shipped_;
};

// The rank client from one loopback server, the league clients from another.
nlohmann::json LoopbackServers(const LoopbackRankServer& rank, const LoopbackLeagueServer& league) {
    nlohmann::json servers = league.Settings();
    servers["rank"] = rank.Settings()["rank"];
    return servers;
}

class GameBoot : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterGameComponents();
        eng::ScriptedAnswers::Reset();
        UseLocale("C");  // a desktop whose locale names no territory, unless a test says otherwise
        previous_ = eng::Log::SetSink([this](eng::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        eng::Log::SetSink(previous_);
        InitLoading::SetUnattended(false);
    }

    // Boots from the boot screen until the lobby is built.
    void Boot() {
        wiring = std::make_unique<GameWiring>(t.world);
        wiring->UseBootScreen();
        InitLoading::SetUnattended(true);
        ASSERT_TRUE(t.world.LoadScreen("Boot"));
        ASSERT_TRUE(t.StepUntil([&] { return Logged("GameManager: lobby ready") >= 0; }, 60 * 20));
        gm = GameManager::instance();
    }
    int Logged(const std::string& start) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(start, 0) == 0) return static_cast<int>(i);
        return -1;
    }
    int Count(const std::string& start) const {
        int n = 0;
        for (const auto& l : lines) n += l.rfind(start, 0) == 0;
        return n;
    }

    void UseLocale(const char* locale) {
        locale_.reset();
        locale_ = std::make_unique<LocaleEnv>(locale);
    }

    std::unique_ptr<LocaleEnv> locale_;
    TestWorld t;
    std::unique_ptr<GameWiring> wiring;
    GameManager* gm = nullptr;
    std::vector<std::string> lines;
    eng::Log::Sink previous_;
};

TEST_F(GameBoot, NewPlayerStartsUpInOrderWithAFreshKeyThatIsNeverLogged) {
    Boot();
    const std::vector<std::string> order = {"CloseBanner Start ", "LoadScene Start ", "GameManager Start ",
                                            "StartInit End ",     "TableManager Start ", "TableManager End ",
                                            "ShowLobbyPopup ",    "pq: user key set",  "pq: can",
                                            "GameManager: lobby ready"};
    int last = -1;
    for (const auto& step : order) {
        const int at = Logged(step);
        EXPECT_GT(at, last) << step;
        last = at;
    }
    EXPECT_EQ(Count("LoadScene Start "), 1);
    UserDataManager* data = UserDataManager::instance();
    const std::string key = data->GetUserKey();
    ASSERT_EQ(key.size(), 12u);
    EXPECT_EQ(key.substr(10), "QZ");
    for (const auto& l : lines) EXPECT_EQ(l.find(key), std::string::npos) << l;
    EXPECT_TRUE(gm->InitReady());
    EXPECT_EQ(UIManager::instance()->GetCurrentPage(), UIPage::page_Main);
    for (const char* half : {"UIManager/UIMain/UILobbyRight/Main", "UIManager/UIMain/UILobbyLeft/Main"}) {
        ASSERT_NE(t.world.Find(half), nullptr) << half;
        EXPECT_TRUE(t.world.Find(half)->activeInHierarchy()) << half;
    }
}

// The user key's country code comes from the desktop locale's territory where it names one.
TEST_F(GameBoot, TheNewKeysCountryIsTheLocalesTerritory) {
    UseLocale("en_US.UTF-8");
    Boot();
    UserDataManager* data = UserDataManager::instance();
    ASSERT_EQ(data->GetUserKey().size(), 12u);
    EXPECT_EQ(data->GetUserKey().substr(10), "US");
    EXPECT_EQ(data->GetCountryCode(), "US");
    EXPECT_EQ(data->GetLanguageType(), static_cast<int>(LanguageType::ENG));
}

TEST_F(GameBoot, ReturningPlayerIsCreditedForTheHourAway) {
    // The record of an earlier run: a trainee in room 1 and a logout one hour ago.
    UserDataManager* data = UserDataManager::instance();
    data->Load();
    TableManager::instance()->LoadGameTable([] {});
    // A copy: the boot loads the tables again, which replaces their rows.
    const TableLobbyStageTrainingInfo* row = TableManager::instance()->lobbyTraiingInfo.Find(1);
    ASSERT_NE(row, nullptr);
    const TableLobbyStageTrainingInfo roomRow = *row;
    const TableLobbyStageTrainingInfo* room = &roomRow;
    data->SetLobbyTrainingCharacter(0, 1);
    data->SetLogoutTime(TimeManager::instance()->GetCurrentTime() - 3600);
    const int before = data->GetLobbyTrainingCharacterInfo(0)->saveGoldAmount;
    data->Save();
    lines.clear();
    Boot();
    const float gain = std::floor(room->IdleGoldPerSec * 3600.0f);
    const int expected = static_cast<int>(std::min(static_cast<float>(before) + gain, static_cast<float>(room->MaxSaveGoldAmount)));
    UserLobbyTrainingInfo* slot = UserDataManager::instance()->GetLobbyTrainingCharacterInfo(0);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->saveGoldAmount, expected);
    EXPECT_EQ(UserDataManager::instance()->GetLogoutTime(), 0);
}

struct ModeCase {
    GameMode mode;
    std::vector<int> pick;
    size_t blueTeams, redTeams, redFighters;
    int winCount;
    UIPage back;
};

TEST_F(GameBoot, EveryModeStartsFromTheLobbySelectionsAndPlaysToItsResult) {
    Boot();
    eng::ScriptedAnswers::SetAutoplay(true);
    UserDataManager* data = UserDataManager::instance();
    for (int no : {1, 2, 3}) data->AddCharacterAmount(no, 1);
    UserBattleModeEnemyInfo league;
    league.nickName = "Rival";
    league.rank = 12;
    league.score = 340;
    for (int no : {4, 5, 6}) league.characterInfo.push_back({no, 2, 2, 0, 0});
    UserBattleSurvivalModeEnemyInfo survival;
    for (int no : {4, 5}) {
        SurvivalModeCharacterInfo o;
        o.nickName = "Opp" + std::to_string(no);
        o.charcterInfo = {no, 1, 1, 0, 0};
        survival.characterInfo.push_back(o);
    }
    const std::vector<ModeCase> cases = {
        {GameMode::Mode_Battle, {1}, 1, 1, 1, 2, UIPage::page_Main},
        {GameMode::Mode_1on1, {1, 7}, 1, 1, 1, 2, UIPage::page_Main},
        {GameMode::Mode_WorldTour, {1}, 1, 1, 0, 0, UIPage::page_WorldTour},
        {GameMode::Mode_TagMatch, {1, 2, 3}, 1, 1, 3, 0, UIPage::page_Main},
        {GameMode::Mode_BattleNew, {1, 2, 3}, 1, 1, 3, 0, UIPage::page_BattleNew},
        {GameMode::Mode_Battle3VS3, {1, 2, 3}, 3, 3, 1, 1, UIPage::page_Battle3VS3},
        {GameMode::Mode_BattleSurvival, {1}, 1, 2, 1, 1, UIPage::page_BattleSurvival},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        gm->SetGameMode(c.mode);
        gm->SetGameCharacterInfo(c.pick);
        gm->SetSelectRoundNo(1);
        gm->SetGameEnemyInfo(league);
        gm->SetSurvivalModeEnemyInfo(survival);
        gm->StartPlay();
        ASSERT_EQ(UIManager::instance()->GetCurrentPage(), UIPage::page_Play);
        const GameMatchInfo& info = *gm->lastMatchInfo();
        EXPECT_EQ(info.characterListBlue.size(), c.blueTeams);
        EXPECT_EQ(info.characterListRed.size(), c.redTeams);
        if (c.redFighters > 0) {
            EXPECT_EQ(info.characterListRed[0].size(), c.redFighters);
        }
        EXPECT_EQ(info.winCount, c.winCount);
        EXPECT_EQ(info.AIEnemy, c.mode != GameMode::Mode_1on1);
        if (c.mode == GameMode::Mode_TagMatch) {
            EXPECT_EQ(info.characterListRed[0][2].aiLv, 6);
        }
        if (c.mode == GameMode::Mode_BattleNew) {
            EXPECT_EQ(info.enemyName, "Rival");
        }
        if (c.mode == GameMode::Mode_BattleSurvival) {
            EXPECT_EQ(info.characterListRed[1][0].nickName, "Opp5");
        }
        GamePlayManager* match = t.world.FindObjectOfType<GamePlayManager>(true);
        ASSERT_NE(match, nullptr);
        EXPECT_TRUE(t.StepUntil([&] { return match->GetCurrentGameState() >= GamePlayManager::GameState::endwait; },
                                60 * 240));
        gm->EndPlay(true);
        EXPECT_EQ(UIManager::instance()->GetCurrentPage(), c.back);
        EXPECT_EQ(gm->IsGameEndResult(), c.back != UIPage::page_Main);
        UIManager::instance()->ChangeLobbyPage(UIPage::page_Main);
    }
}

// A returning player's rank points, as the rank server holds them, are what the currency bar
// shows once the start-up's rank reply came.
TEST_F(GameBoot, TheCurrencyBarShowsTheRankPointsOfTheRankServer) {
    LoopbackRankServer rank;
    LoopbackLeagueServer league;
    ServersOverlay servers(LoopbackServers(rank, league));
    UserDataManager* data = UserDataManager::instance();
    data->Load();
    data->SetUserKey("ABCDEFGHIJKR");
    data->SetNickName("Ann");
    data->SetTutorialFinish();
    rank.SetScore("board2", data->GetFullUserKey(), 345);
    Boot();
    UIGoldGem* gold = UIManager::instance()->GetGoldGem();
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(StepUntilAnswered(t, [&] { return gold->counterText(UIGoldGem::kRank)->text() == "345"; }, 1500))
        << gold->counterText(UIGoldGem::kRank)->text();
    EXPECT_EQ(Count("UIGoldGem: no rank score source is installed"), 0);
}

// A first start's survival season query goes out with the league key the player keeps, the one
// built on the user key made at that start.
TEST_F(GameBoot, TheFirstStartsSeasonQueryCarriesTheKeptKey) {
    LoopbackRankServer rank;
    LoopbackLeagueServer league;
    ServersOverlay servers(LoopbackServers(rank, league));
    Boot();
    ProtocolServer& survival = league.http(GameMode::Mode_BattleSurvival);
    ASSERT_TRUE(StepUntilAnswered(t, [&] { return survival.RequestCount("getcurrentseasoninfo") > 0; }, 1500));
    UserDataManager* data = UserDataManager::instance();
    const std::string kept = data->GetUserKeyVer2();
    ASSERT_EQ(kept.size(), 16u);
    EXPECT_EQ(kept.substr(0, 12), data->GetUserKey());
    for (const auto& r : survival.Requests()) {
        if (r.path != "getcurrentseasoninfo") continue;
        EXPECT_EQ(r.params.at("userID"), kept);
    }
    // The next start keeps both keys: nothing is made again.
    const std::string user = data->GetUserKey();
    data->Load();
    EXPECT_EQ(data->GetUserKey(), user);
    EXPECT_EQ(data->GetUserKeyVer2(), kept);
}

TEST_F(GameBoot, SurvivalWithoutOpponentsIsRefusedOnTheLobbyPage) {
    Boot();
    gm->SetGameMode(GameMode::Mode_BattleSurvival);
    gm->SetGameCharacterInfo(std::vector<int>{1});
    gm->StartPlay();
    EXPECT_EQ(UIManager::instance()->GetCurrentPage(), UIPage::page_Main);
    EXPECT_EQ(gm->lastMatchInfo(), nullptr);
}

}  // namespace

// The game flow controller with the game's own wiring, and the game screen loaded as the boot
// loads it.
class GameBootStages : public ::testing::Test {
protected:
    bool LoadGameScreen() {
        if (!t.world.LoadScreen("Game")) return false;
        wiring.GameScreenLoaded(*UIManager::instance());
        return true;
    }

    struct Components {
        Components() { RegisterGameComponents(); }
    } components_;
    TestWorld t;
    GameWiring wiring{t.world};
};

// The lobby stage comes after the flow controller in the game screen: the character-select
// stage still hides it (the training rooms no longer show through the select pages).
TEST_F(GameBootStages, TheSelectStageHidesTheLobbyStageThatFollowsInTheScreen) {
    ASSERT_TRUE(LoadGameScreen());
    t.Frames(2);
    eng::GameObject* lobbyStage = t.world.Find("LobbyStage");
    ASSERT_NE(lobbyStage, nullptr);
    GameManager::instance()->SetLobbyStage(2);
    EXPECT_FALSE(lobbyStage->activeSelf());
    GameManager::instance()->SetLobbyStage(1);
    EXPECT_TRUE(lobbyStage->activeSelf());
}

// Each scenery state in turn: the select stage puts the lobby stage away and leaves the training
// rooms as they were, shown or hidden, for the lobby stage's return.
TEST_F(GameBootStages, TheSelectStageLeavesTheTrainingRoomsAsTheyWere) {
    ASSERT_TRUE(LoadGameScreen());
    t.Frames(2);
    GameManager::instance()->SetLobbyStage(1);
    eng::GameObject* lobbyStage = t.world.Find("LobbyStage");
    eng::GameObject* rooms = t.world.Find("LobbyStage/StageBase");
    GameManager::instance()->SetLobbyStage(2);
    eng::GameObject* selectStage = t.world.Find("CharacterSelectStage");
    ASSERT_NE(lobbyStage, nullptr);
    ASSERT_NE(selectStage, nullptr);
    ASSERT_NE(rooms, nullptr);
    struct Step {
        int state;
        bool lobby, select, rooms;
    } steps[] = {
        {1, true, false, true}, {2, false, true, true},  {1, true, false, true}, {0, true, false, false},
        {2, false, true, false}, {5, false, true, false}, {1, true, false, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.state);
        GameManager::instance()->SetLobbyStage(s.state);
        EXPECT_EQ(lobbyStage->activeSelf(), s.lobby);
        EXPECT_EQ(selectStage->activeSelf(), s.select);
        EXPECT_EQ(rooms->activeSelf(), s.rooms);
    }
}


// A run with a screen meets no stand-in: every port the wiring starts with is replaced by the
// real piece once the game screen is loaded.
TEST_F(GameBootStages, TheGameScreenReplacesEveryStandInOfTheWiring) {
    const GamePorts before = wiring.ports();
    ASSERT_TRUE(LoadGameScreen());
    const GamePorts& after = wiring.ports();
    const std::vector<std::pair<const char*, std::pair<const void*, const void*>>> ports = {
        {"rank", {before.battle.rank, after.battle.rank}},
        {"league", {before.battle.league, after.battle.league}},
        {"result popups", {before.battle.resultPopups, after.battle.resultPopups}},
        {"goods", {before.battle.goods, after.battle.goods}},
        {"reward video", {before.battle.rewardVideo, after.battle.rewardVideo}},
        {"network", {before.battle.network, after.battle.network}},
        {"revive shell", {before.battle.reviveShell, after.battle.reviveShell}},
        {"current page", {before.battle.currentPage, after.battle.currentPage}},
        {"achievements", {before.achievements, after.achievements}},
        {"country lookup", {before.countryLookup, after.countryLookup}},
    };
    for (const auto& [name, pair] : ports) {
        EXPECT_NE(pair.second, nullptr) << name;
        EXPECT_NE(pair.second, pair.first) << name << " is still the stand-in";
    }
}

// The preview fighter's floor shows with the fighter: on a select page it stands on it, while the
// league pages, which put the stage up with no preview fighter, show no bare floor under their
// slots.
TEST_F(GameBootStages, ThePreviewFloorShowsWithThePreviewFighter) {
    ASSERT_TRUE(LoadGameScreen());
    t.Frames(2);
    GameManager* game = GameManager::instance();
    game->SetLobbyStage(2);
    eng::GameObject* stage = t.world.Find("CharacterSelectStage");
    ASSERT_NE(stage, nullptr);
    eng::GameObject* floor = stage->FindChild("PreviewFloor");
    eng::GameObject* fighter = stage->FindChild("LobbyCharacter0");
    ASSERT_NE(floor, nullptr);
    ASSERT_NE(fighter, nullptr);
    game->RemoveLobbyCharacter(0);
    EXPECT_FALSE(fighter->activeInHierarchy());
    EXPECT_FALSE(floor->activeInHierarchy());
    game->SetLobbyCharacter(0, 1);
    EXPECT_TRUE(fighter->activeInHierarchy());
    EXPECT_TRUE(floor->activeInHierarchy());
    game->RemoveLobbyCharacter(0);
    EXPECT_FALSE(floor->activeInHierarchy());
}
