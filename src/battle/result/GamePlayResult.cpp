// The match end: the result record by mode, then the counters, the tutorial and the popup.
// Rewards are in GamePlayResultRewards.cpp, the reports in GamePlayResultReports.cpp.
#include "battle/result/GamePlayResult.h"

#include "battle/match/GamePlayManager.h"
#include "battle/result/GameResultInfo.h"
#include "battle/ports/BattlePorts.h"
#include "ports/IGoodsModels.h"
#include "battle/ports/IResultPopups.h"
#include "battle/fighter/PlayCharacter.h"
#include "core/TimeManager.h"
#include "core/UIMessageProcess.h"
#include "data/tables/TableManager.h"
#include "data/save/UserDataManager.h"
#include "engine/util/Log.h"

namespace {
constexpr int kBlue = static_cast<int>(GamePlayManager::PlayerID::blue);

// The character of the player's fighter now in the arena: its relay entry of the blue team.
int CurrentBlueCharacter(const GamePlayManager& match) {
    const GameMatchInfo* info = match.matchInfoPtr();
    if (!info || info->characterListBlue.empty() || info->characterListBlue[0].empty()) return 0;
    const auto& team = info->characterListBlue[0];
    size_t index = 0;
    if (!match.blueEnabled().empty()) {
        // The number of used characters serves as the index of the current one: in a team of
        // three, 1 gives the second entry. At 3 the team is used up, and the return below holds
        // the index at 2, the last entry.
        const int used = match.blueEnabled()[0]->GetUseCharacterCount();
        if (used > 0) index = static_cast<size_t>(used);
    }
    return team[index < team.size() ? index : team.size() - 1].characterNo;
}
}  // namespace

// Sets both links by hand, so they need not be searched for in the scene.
void GamePlayResult::SetLinks(IMatchEndFlow* flow, IMatchDisplay* display) {
    flow_.Set(flow);
    display_.Set(display);
}

void GamePlayResult::SetGameResult(GamePlayManager& match) {
    // The mode handlers read the match info without a check of their own, so a match without it
    // must stop here.
    if (!match.matchInfoPtr()) return;
    // match_ and result_ are borrowed for this call and cleared at its end. The helpers below that
    // read them may run only in between.
    match_ = &match;
    result_ = &match.resultInfo();
    ++resultSerial_;
    // Both report pairs start clear: a reply that never came for the last match must not hold
    // this one's result.
    match.sendRank = false;
    match.sendRank2 = false;
    ResetResult();
    // Has to follow ResetResult, which empties the list. The league modes replace this single
    // entry in TeamLists.
    result_->blueCharacterList.push_back(CurrentBlueCharacter(match));
    // The match's rewards and progress are stored in one save.
    const auto step = UserDataManager::instance()->BeginStep();

    // Every value other than a blue defeat counts as a win. Survival does not use this flag and
    // judges by place.
    const bool won = match.defeatSide() != kBlue;
    switch (Mode()) {
        case GameMode::Mode_Battle: ResultBattle(won); break;
        case GameMode::Mode_1on1: Result1on1(won); break;
        case GameMode::Mode_TagMatch: ResultTagMatch(won); break;
        case GameMode::Mode_WorldTour: ResultWorldTour(won); break;
        case GameMode::Mode_BattleNew:
        case GameMode::Mode_Battle3VS3: ResultLeague(won); break;
        case GameMode::Mode_BattleSurvival: ResultSurvival(); break;
    }
    // Runs for every mode, also when a handler returned early for want of a reward entry.
    Credit();
    match_ = nullptr;
    result_ = nullptr;
}

void GamePlayResult::ResetResult() {
    GameResultInfo& r = *result_;
    // 0 stands for a loss unless a handler raises it: 1 is a win, and 2 is a tag-match win with
    // its reward row or the first clear of a world-tour round.
    r.result = 0;
    // Tag match sets only an amount on a win and relies on gold being the type already.
    r.rewardType = static_cast<int>(RewardType::gold);
    r.rewardAmount = 0;
    r.chestGoods.reset();
    r.chestNo = r.chestAmount = 0;
    r.cardType = r.cardNo = r.cardAmount = 0;
    r.currentAmount = 0;
    r.newCardAccuire = false;
    r.blueCharacterList.clear();
    r.redCharacterList.clear();
    r.rankData = false;
    r.rankScore = 0;
}

void GamePlayResult::ResultBattle(bool won) {
    if (won) WonWithResult();
    // Sent before the reward lookup, so a missing reward entry does not hold back the score.
    SendRankingScore(won);
    const GameConfig::GameRewardInfo* entry = GameConfig::instance()->GetRewardInfo(Mode(), won);
    if (!entry) {
        eng::Log::Error(std::string("GamePlayResult: no ") + (won ? "win" : "loss") + " reward for the battle");
        return;
    }
    ModeReward(entry->chestInfo, entry->rewardGold, entry->giveImmediatlyProb, entry->rewardAmountMultiply,
               "the battle");
}

void GamePlayResult::Result1on1(bool won) {
    // The duel's two players share the screen: the result shows the win reward either way.
    result_->result = 1;
    // Only the flow's win flag depends on who won; the record and the reward lookup below take the
    // win either way.
    if (won) Won();
    const GameConfig::GameRewardInfo* entry = GameConfig::instance()->GetRewardInfo(Mode(), true);
    if (!entry) {
        eng::Log::Error("GamePlayResult: no win reward for the duel");
        return;
    }
    ModeReward(entry->chestInfo, entry->rewardGold, entry->giveImmediatlyProb, entry->rewardAmountMultiply,
               "the duel");
}

void GamePlayResult::ResultTagMatch(bool won) {
    if (won) {
        const GameMatchInfo& info = *match_->matchInfoPtr();
        // The size of the blue relay team is the key of the reward row: a team of three looks up
        // row 3, and an empty list looks up 0.
        const int teamSize = info.characterListBlue.empty() ? 0 : static_cast<int>(info.characterListBlue[0].size());
        UserDataManager* data = UserDataManager::instance();
        if (const TableTagMatchRewardInfo* row = TableManager::instance()->TagMatchRewardList.Find(teamSize)) {
            result_->rewardAmount = row->RewardGold;
            if (row->RewardChestNo > 0) {
                // The chest goes into the saved data here, and CarryChest gets the same number and
                // amount for the result. A chest number of 0 means the row has none.
                data->AddChestAmount(row->RewardChestNo, row->RewardChestAmount);
                CarryChest(row->Goods, row->RewardChestNo, row->RewardChestAmount);
            }
            result_->result = 2;
        } else {
            eng::Log::Error("GamePlayResult: no tag-match reward for team size " + std::to_string(teamSize));
            // The win still counts without a reward row: the refresh time, the win flag and the
            // score below are handled as usual.
            result_->result = 1;
        }
        data->SetTagMatchRefreshTime(TimeManager::instance()->GetCurrentTime());
        Won();
    } else {
        Consolation();
    }
    SendRankingScore(won);
}

void GamePlayResult::ResultWorldTour(bool won) {
    if (!won) {
        Consolation();
        SendRankingScore(false);
        return;
    }
    const int round = match_->matchInfoPtr()->selectRound;
    const TableWorldTourInfo* row = TableManager::instance()->GetWorldTourInfo(round);
    if (!row) {
        // Nothing to grant and nothing cleared: the round stays where it is.
        eng::Log::Error("GamePlayResult: no world-tour round " + std::to_string(round));
        SendRankingScore(true);
        return;
    }
    UserDataManager* data = UserDataManager::instance();
    // Taken before the round number moves on below, because both later checks need the old state.
    // If the player stands at round 7, winning 7 is a first clear and moves the player to 8, while
    // winning 5 is a replay and moves nothing.
    const bool firstClear = round == data->GetCurrentWorldTourRoundNo();
    result_->rewardType = static_cast<int>(row->RewardType);
    result_->rewardAmount = row->RewardAmount;
    result_->chestGoods = Goods(row->RewardGoods);
    if (firstClear) {
        // A first clear gives a card or a chest, not both: a card type of 1 or more wins over the
        // chest columns.
        if (row->RewardCardType < 1) {
            if (row->RewardChestNo > 0) {
                data->AddChestAmount(row->RewardChestNo, row->RewardChestAmount);
                result_->chestNo = row->RewardChestNo;
                result_->chestAmount = row->RewardChestAmount;
            }
        } else {
            WorldTourFirstClearCard(row->RewardCardType, row->RewardCardNo, row->RewardCardAmount);
        }
        result_->result = 2;
    } else {
        // A replay takes back the amount copied from the row above; the reward type and the goods
        // model stay on the record.
        result_->rewardAmount = 0;
        if (row->RewardCardTypeRetry > 0) {
            result_->cardType = row->RewardCardTypeRetry;
            result_->cardNo = row->RewardCardNoRetry;
            result_->cardAmount = row->RewardCardAmountRetry;
        }
        result_->result = 1;
    }
    Won();
    if (firstClear) {
        data->SetCurrentWorldTourRoundNo(round + 1);
        if (IMatchEndFlow* f = Flow()) {
            f->SetCheckClearWorldTour();
            // Reads the round back from the saved data, so the flow is told the value that was
            // really stored.
            f->SetLastPlayWorldRound(data->GetCurrentWorldTourRoundNo());
        }
    }
    SendRankingScore(true);
}

// Each branch notes the owned amount before it adds the cards, so the record shows the state
// before the reward. With 4 skill cards owned and 3 granted, currentAmount is 4 and cardAmount is
// 3. A card not owned yet leaves currentAmount at 0 and sets newCardAccuire instead.
void GamePlayResult::WorldTourFirstClearCard(int cardType, int cardNo, int cardAmount) {
    UserDataManager* data = UserDataManager::instance();
    GameResultInfo& r = *result_;
    if (cardType == static_cast<int>(GameItemType::skill)) {
        if (const UserSkillInfo* s = data->GetSkillInfo(cardNo)) r.currentAmount = s->amount;
        else r.newCardAccuire = true;
        data->AddSkillAmount(cardNo, cardAmount);
    } else if (cardType == static_cast<int>(GameItemType::character)) {
        if (const UserCharacterInfo* c = data->GetCharacterInfo(cardNo)) r.currentAmount = c->amount;
        else r.newCardAccuire = true;
        if (data->AddCharacterAmount(cardNo, cardAmount))
            if (IMatchEndFlow* f = Flow()) f->CheckUnlockBattleModeNew();
    } else if (cardType == static_cast<int>(GameItemType::weapon)) {
        // Weapon cards go to an owned character's weapon; for a character not owned they are shown only.
        if (const UserCharacterInfo* c = data->GetCharacterInfo(cardNo)) {
            r.currentAmount = c->weaponAmount;
            data->AddWeaponAmount(cardNo, cardAmount);
        } else {
            r.newCardAccuire = true;
        }
    }
    // Written for every card type, including one that matches no branch above and so adds nothing
    // to the saved data.
    r.cardType = cardType;
    r.cardNo = cardNo;
    r.cardAmount = cardAmount;
}

void GamePlayResult::TeamLists() {
    const GameMatchInfo& info = *match_->matchInfoPtr();
    GameResultInfo& r = *result_;
    // Also drops the character SetGameResult put in, which would otherwise be listed twice.
    r.blueCharacterList.clear();
    r.redCharacterList.clear();
    // The nested lists are read differently by mode. Here each outer entry is one team member and
    // its first character counts, so {{4},{7},{9}} gives 4, 7, 9. Otherwise the first outer entry
    // is the whole relay team, so {{4,7,9}} gives the same three.
    if (Mode() == GameMode::Mode_Battle3VS3) {
        for (const auto& member : info.characterListBlue)
            if (!member.empty()) r.blueCharacterList.push_back(member[0].characterNo);
        for (const auto& member : info.characterListRed)
            if (!member.empty()) r.redCharacterList.push_back(member[0].characterNo);
        return;
    }
    if (!info.characterListBlue.empty())
        for (const auto& f : info.characterListBlue[0]) r.blueCharacterList.push_back(f.characterNo);
    if (!info.characterListRed.empty())
        for (const auto& f : info.characterListRed[0]) r.redCharacterList.push_back(f.characterNo);
}

void GamePlayResult::ResultLeague(bool won) {
    TeamLists();
    if (won) WonWithResult();
    SendRankingScore(won);
    IMatchEndFlow* f = Flow();
    // Only a flow that reports offline mode holds the league score back; with no flow in the scene
    // it is sent. The ranking score above goes out in both cases.
    if (!f || !f->IsBattleModeOfflineMode()) SendBattleModeScore(won);
    const GameConfig::GameRewardInfo* entry = GameConfig::instance()->GetRewardInfo(Mode(), won);
    if (!entry) {
        eng::Log::Error(std::string("GamePlayResult: no ") + (won ? "win" : "loss") + " reward for the league mode");
        return;
    }
    ModeReward(entry->chestInfo, entry->rewardGold, entry->giveImmediatlyProb, entry->rewardAmountMultiply,
               "the league mode");
}

void GamePlayResult::ResultSurvival() {
    const int rank = match_->survivalRank();
    result_->survivalModeRank = rank;
    // The first two places count as a win, whatever the match holds as its defeated side.
    const bool won = rank == 1 || rank == 2;
    if (won) WonWithResult();
    SendRankingScore(won);
    IMatchEndFlow* f = Flow();
    if (!f || !f->IsBattleModeOfflineMode()) SendSurvivalModeScore(rank);
    // A place without a reward entry gets nothing.
    if (const GameConfig::GameRewardSurvivalModeInfo* entry = GameConfig::instance()->GetGameRewardSurvivalMode(rank))
        ModeReward(entry->chestInfo, entry->rewardGold, entry->giveImmediatlyProb, entry->rewardAmountMultiply,
                   "the survival place");
}

void GamePlayResult::Won() {
    // Only ever raises the flag; a lost match leaves it untouched here.
    if (IMatchEndFlow* f = Flow()) f->SetPlayWin(true);
}

void GamePlayResult::WonWithResult() {
    result_->result = 1;
    Won();
}

// ---- After the wait: counters, tutorial, popup ----

void GamePlayResult::ShowGameResult(GamePlayManager& match) {
    // Works from the match passed in, because SetGameResult has already cleared match_ and result_
    // and Mode() would answer Mode_Battle for every match.
    const GameMode mode = match.gameMode();
    GameResultInfo& r = match.resultInfo();
    UserDataManager* data = UserDataManager::instance();
    IMatchEndFlow* flow = Flow();
    const bool won = match.defeatSide() != kBlue;
    if (flow && flow->IsTutorialState()) flow->EndBattleTutorial();
    if (mode == GameMode::Mode_WorldTour && !won && data->GetAchieveRecord(AchieveType::WeaponLv) == 1 && flow) {
        flow->StartTutorialGameFailState();
        // In the world tour the list holds the one character SetGameResult recorded. It is handed
        // over before the tutorial starts.
        flow->SetBattleCharacterNo(r.blueCharacterList.empty() ? 0 : r.blueCharacterList[0]);
        flow->StartGameFailTutorial();
    }
    // The counters add up: a won 3VS3 match counts once as a win, once as a battle and once for
    // its own mode.
    if (won) {
        data->UpdateDailyMissionRecord(DailyMissionType::battleWin, 1);
        data->UpdateAchievementRecord(AchieveType::BattleWin, 1);
        UIMessage notify;
        notify.messageID = UIMessageDefine::UpdateMissionNotify;
        UIMessageProcess::instance()->ProcessMessage(notify);
    }
    data->UpdateDailyMissionRecord(DailyMissionType::doBattle, 1);
    data->UpdateAchievementRecord(AchieveType::DoBattle, 1);
    if (mode == GameMode::Mode_BattleNew) {
        data->UpdateDailyMissionRecord(DailyMissionType::doBattleNewMode, 1);
        data->UpdateAchievementRecord(AchieveType::doBattleNewMode, 1);
    } else if (mode == GameMode::Mode_Battle3VS3) {
        data->UpdateDailyMissionRecord(DailyMissionType::doBattle3VS3Mode, 1);
        data->UpdateAchievementRecord(AchieveType::doBattle3VS3Mode, 1);
    } else if (mode == GameMode::Mode_BattleSurvival) {
        data->UpdateDailyMissionRecord(DailyMissionType::doBattleSurvivalMode, 1);
        data->UpdateAchievementRecord(AchieveType::doBattleSurvivalMode, 1);
    }
    // The battle display is ended before the popup opens, and a scene without a display skips this
    // step.
    if (IMatchDisplay* d = display_.Get(world())) d->GameEnd();
    IResultPopups* popups = BattlePorts::ResultPopups();
    // The counters are already updated by now, so without a popup port only the popup is missing.
    if (!popups) return;
    // The popup gets the match's own record by reference and keeps it while open, so that record
    // must outlive the popup.
    if (mode == GameMode::Mode_BattleNew || mode == GameMode::Mode_Battle3VS3) popups->OpenPopup_BattleModeGameResult(r);
    else popups->OpenPopup_GameResult(r);
}

// The fallback applies outside SetGameResult, while match_ is null.
GameMode GamePlayResult::Mode() const { return match_ ? match_->gameMode() : GameMode::Mode_Battle; }
IMatchEndFlow* GamePlayResult::Flow() { return flow_.Get(world()); }

eng::GameObject* GamePlayResult::Goods(const std::string& name) {
    // No name and no goods port both give null, so chestGoods may be empty even when a reward was
    // granted.
    if (name.empty()) return nullptr;
    IGoodsModels* goods = BattlePorts::Goods();
    return goods ? goods->LoadGoods(name) : nullptr;
}
