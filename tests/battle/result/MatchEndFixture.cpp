/*
 * Sets up the match arena so that a finished match runs through the real match end while every
 * outside party is a recorder. The constructor creates the recorders, installs them as ports,
 * links match and match end to each other, and then writes known rewards into the shared
 * configuration. A test next calls one of the two deciding methods, which prepare the match, mark
 * its outcome and let the match end fill the result from it. What was saved is read back from the
 * stored player record, not from memory.
 */
#include "battle/result/MatchEndFixture.h"

#include <tuple>

#include "data/config/GameConfig.h"
#include "data/save/UserDataManager.h"
#include "support/SavedRecords.h"

namespace {
GameConfig::GameRewardInfo Reward(GameMode mode, int gold, int prob) {
    GameConfig::GameRewardInfo r;
    r.gameMode = mode;
    r.rewardGold = gold;
    r.giveImmediatlyProb = prob;
    r.rewardAmountMultiply = 2;
    r.chestInfo = {{2, 1, "Goods_Chest_02"}};
    return r;
}
}  // namespace

MatchEndFixture::MatchEndFixture(uint64_t seed) : MatchFixture(seed) {
    eng::GameObject* services = world.CreateObject("MatchEndServices");
    matchEnd = services->AddComponent<GamePlayResult>();
    rank = services->AddComponent<fakes::RankServer>();
    league = services->AddComponent<fakes::LeagueServer>();
    popups = services->AddComponent<fakes::ResultPopups>();
    endFlow = services->AddComponent<fakes::EndFlow>();
    auto* goods = services->AddComponent<fakes::GoodsModels>();
    GamePorts ports;
    ports.battle.rank = rank;
    ports.battle.league = league;
    ports.battle.resultPopups = popups;
    ports.battle.goods = goods;
    // The ports take raw pointers, so the components have to exist before this call.
    Rewire(ports);
    matchEnd->SetLinks(endFlow, display);
    match->SetLinks(display, matchEnd, flow, skills);

    GameConfig* config = GameConfig::instance();
    // The configuration is a singleton shared by all fixtures in the process; without clearing, a
    // second fixture would append its rows to the first one's.
    config->GameBasicRewardInfoWin.clear();
    config->GameBasicRewardInfoLose.clear();
    for (GameMode m : {GameMode::Mode_Battle, GameMode::Mode_1on1, GameMode::Mode_WorldTour, GameMode::Mode_TagMatch,
                       GameMode::Mode_BattleNew, GameMode::Mode_Battle3VS3, GameMode::Mode_BattleSurvival}) {
        config->GameBasicRewardInfoWin.push_back(Reward(m, 100, 0));
        config->GameBasicRewardInfoLose.push_back(Reward(m, 30, 0));
    }
    config->GameRewardSurvivalMode.clear();
    // Row order is part of the data: index 0 holds 400 gold and index 4 holds 40.
    for (int gold : {400, 250, 150, 80, 40}) {
        GameConfig::GameRewardSurvivalModeInfo s;
        s.rewardGold = gold;
        s.chestInfo = {{3, 1, "Goods_Chest_03"}};
        config->GameRewardSurvivalMode.push_back(s);
    }
    UserDataManager* data = UserDataManager::instance();
    // The user data is a singleton too, so a key set earlier is kept.
    if (data->GetUserKey().empty()) data->SetUserKey("ABCDEFGHIJKR");
}

void MatchEndFixture::Decide(std::shared_ptr<GameMatchInfo> info, int defeatedSide) {
    match->InitPlay(std::move(info));
    match->GameEnd(nullptr, defeatedSide);  // no fighter: only the deciding side is recorded
    matchEnd->SetGameResult(*match);
}

// Here the place stands in for a defeated side, so GameEnd is not called. The place must be set
// before SetGameResult reads the match.
void MatchEndFixture::DecideSurvival(int rank, int opponents) {
    match->InitPlay(Teams(GameMode::Mode_BattleSurvival, 1, opponents));
    match->SetSurvivalRank(rank);
    matchEnd->SetGameResult(*match);
}

// Character numbers count up from 1 for blue and from 4 for red: one against three gives blue 1
// and red 4, 5, 6. More than three blue fighters would repeat red's numbers.
std::shared_ptr<GameMatchInfo> MatchEndFixture::Teams(GameMode mode, int blue, int red) {
    auto info = std::make_shared<GameMatchInfo>();
    info->gameMode = mode;
    info->winCount = 1;
    info->AIEnemy = true;
    for (auto [list, n, first] : {std::tuple{&info->characterListBlue, blue, 1}, std::tuple{&info->characterListRed, red, 4}}) {
        for (int i = 0; i < n; ++i) {
            GamePlayCharacterInfo e;
            e.characterNo = first + i;
            e.lv = 1;
            e.weaponNo = e.characterNo;
            e.weaponLv = 1;
            e.aiLv = 6;
            // The inner braces make a list of one entry, so each fighter stands alone in its own
            // slot.
            list->push_back({e});
        }
    }
    return info;
}

UserData MatchEndFixture::Stored() const { return StoredPlayerRecord(prefs).value_or(UserData{}); }

int MatchEndFixture::StoredGold() const {
    const UserData d = Stored();
    // The saved amount is split over two fields and only their sum means anything: 93 and 7 read
    // as 100. A record without gold counts as 0.
    return d.goldList.empty() ? 0 : d.goldList[0].value + d.goldList[0].randValue;
}
