// The match controller's rounds: knock-outs, the slow-motion finish, the revive offer, scoring,
// the relay and the next round.
#include "battle/match/GamePlayManager.h"

#include <algorithm>
#include <typeinfo>

#include "battle/match/CameraController.h"
#include "battle/fighter/PlayCharacter.h"
#include "battle/match/SC_StageManager.h"
#include "core/InstancePool.h"
#include "core/TimeManager.h"
#include "engine/net/HttpService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace {
// At 0.2 one second of game time takes five real seconds.
constexpr float kSlowMotionScale = 0.2f;
constexpr float kFinishSeconds = 3.0f;
constexpr float kRevivedHP = 0.75f;
}  // namespace

void GamePlayManager::GameEnd(PlayCharacter* fighter, int defeatPlayerID) {
    // A report from a battle that was switched off, or after the round is decided, changes nothing:
    // of two knock-outs in one frame the first decides.
    if (!isActiveAndEnabled() || !matchInfo) return;
    // The state resultwait is let through on purpose: after the survival exit the fight behind the
    // result still needs its knock-outs handled.
    if (gameState == GameState::endwait || gameState == GameState::end) return;
    if (IsTeamBattleMode()) return TeamKnockOut(fighter, defeatPlayerID);
    if (IsSurvivalMode()) return SurvivalKnockOut(fighter, defeatPlayerID);
    LastDamageTimeStop(kFinishSeconds);
    // Set in the same call as the knock-out, not in the coroutine, so that a second report in this
    // frame already meets the check above.
    gameState = GameState::endwait;
    defeatTeamSide = defeatPlayerID;
    StartCoroutine(StartNextGame());
}

// The scale drops at once; the coroutine started here is what brings it back, through
// EndSlowMotion.
void GamePlayManager::LastDamageTimeStop(float seconds) {
    world().time().SetTimeScale(kSlowMotionScale);
    slowMotion_ = true;
    StartCoroutine(SlowMotion(seconds));
}

eng::Task GamePlayManager::SlowMotion(float seconds) {
    // Counted in unscaled time, and not while the match is paused.
    TimeManager* clock = TimeManager::instance();
    double last = clock->GetGameTime();
    float counted = 0;
    while (counted < seconds) {
        co_await eng::EndOfFrame();
        const double now = clock->GetGameTime();
        if (!gamePause) counted += now - last;
        // Moved on during a pause as well, otherwise the first frame after it would count the
        // whole pause. With 2 s counted and a 10 s pause, 1 s of the 3 s is still to run.
        last = now;
    }
    // The enabled lists are used because the active ones no longer hold fighters knocked out in
    // team and survival battles.
    for (PlayCharacter* f : PlayerBlueEnableList) f->GameEnd();
    for (PlayCharacter* f : PlayerRedEnableList) f->GameEnd();
    EndSlowMotion();
}

void GamePlayManager::EndSlowMotion() {
    slowMotion_ = false;
    world().time().SetTimeScale(initTimeScale);
}

eng::Task GamePlayManager::StartNextGame() {
    co_await eng::Wait(0.4f);
    gameResultInfo.recording = false;
    co_await eng::Wait(0.6f);
    // An open offer ends this coroutine here. The round then stays in endwait until ContinueGame
    // either revives the player or starts PlayNextGame itself.
    if (ReviveOffered()) co_return;
    co_await PlayNextGame();
}

bool GamePlayManager::ReviveOffered() {
    const GameMode mode = gameMode();
    if (mode == GameMode::Mode_1on1 || mode == GameMode::Mode_Battle3VS3 || mode == GameMode::Mode_BattleSurvival)
        return false;
    // Only a fall of the blue side is offered a revive, and only while the count is 0 or 1; after
    // two offers the count is 2 and the round is simply lost.
    if (defeatTeamSide != static_cast<int>(PlayerID::blue) || reviveChangeCount > 1) return false;
    if (!NetworkReachable()) return false;
    IMatchDisplay* d = Display();
    if (!d) return false;
    // The popup gets the count before the increase, 0 and then 1. Opening the offer uses it up,
    // whatever the answer.
    const int type = reviveChangeCount++;
    reviveOfferOpen_ = true;
    const unsigned serial = matchSerial_;
    eng::WeakRef<GamePlayManager> self(this);
    // The answer may come after the manager is gone or another match has begun, so the callback
    // holds a weak reference and compares the serial taken when the offer opened.
    d->OpenPopupRevive(type, [self, serial](int result) {
        if (GamePlayManager* m = self.get(); m && m->matchSerial_ == serial) m->ContinueGame(result);
    });
    return true;
}

void GamePlayManager::ContinueGame(int result) {
    // One answer per offer, and none once the battle is off.
    if (!reviveOfferOpen_ || !isActiveAndEnabled()) return;
    // Closed before acting, so a second answer to the same offer is dropped by the check above.
    // Any result other than 1 counts as a refusal.
    reviveOfferOpen_ = false;
    if (result == 1) ReviveGame();
    else StartCoroutine(PlayNextGame());
}

eng::Task GamePlayManager::PlayNextGame() {
    // DecideRound also changes the match, by adding the point or asking the fallen slot for its
    // next character, so it must run exactly once per round.
    if (DecideRound()) {
        gameState = GameState::end;
        if (IMatchDisplay* d = Display()) d->EndGame(defeatTeamSide, PlayerBlueScore, PlayerRedScore);
    } else {
        ShowRoundBanner();
    }
    IMatchEnd* end = End();
    if (gameState == GameState::end) {
        // Called before the wait below, so that an answer to a rank report can arrive while the
        // banner is still up.
        if (end) end->SetGameResult(*this);
        else eng::Log::Warning("GamePlayManager: the match is decided but nothing ends it");
    }
    co_await eng::Wait(2.0f);
    if (gameState == GameState::end && RankReplyPending()) {
        eng::Log::Info("Wait More===================================================");
        co_await WaitMoreForRankReply(3.0f);
    }
    ReturnItems();
    if (gameState == GameState::end) {
        if (IMatchDisplay* d = Display()) d->DisableGameResult();
        // The link is asked for again instead of reusing the pointer from before the waits, as the
        // scene may have changed meanwhile.
        if (IMatchEnd* e = End()) e->ShowGameResult(*this);
        co_return;
    }
    PrepareNextRelay();
    co_await ResetGame();
}

// An answer is pending when a report is flagged as sent but not as received, in either pair. The
// flags start out all true, which means nothing is awaited.
bool GamePlayManager::RankReplyPending() const { return (sendRank && !recvRank) || (sendRank2 && !recvRank2); }

namespace {

// The world's web requests, when it has any service for them (none is made here).
eng::HttpService* Requests(eng::World& world) {
    return static_cast<eng::HttpService*>(world.RegisteredSingleton(typeid(eng::HttpService)));
}

}  // namespace

eng::WaitAwaiter GamePlayManager::WaitMoreForRankReply(float seconds) {
    eng::HttpService* http = Requests(world());
    const double realEnd = (http ? http->now() : 0) + seconds;
    const double gameEnd = world().time().time() + seconds;
    eng::WeakRef<GamePlayManager> self(this);
    // Real time counts only where the answer comes over the web (a world with a request service):
    // a report may sit between tries or in a queue with no request on its way for a while.
    return eng::Until([self, realEnd, gameEnd] {
        GamePlayManager* m = self.get();
        if (!m || !m->RankReplyPending()) return true;
        // Both deadlines must pass where a request service exists. With 3 seconds, a run that
        // reaches 3 s of game time after 0.5 s of real time keeps waiting until 3 s of real time;
        // without a service it stops at 3 s of game time. An answer ends the wait at the next
        // check.
        if (m->world().time().time() < gameEnd) return false;
        eng::HttpService* service = Requests(m->world());
        return !service || service->now() >= realEnd;
    });
}

bool GamePlayManager::DecideRound() {
    const bool blueLost = defeatTeamSide == static_cast<int>(PlayerID::blue);
    const bool redLost = defeatTeamSide == static_cast<int>(PlayerID::red);
    if (RelayMode()) {
        if (!blueLost && !redLost) return false;
        PlayCharacter* defeated = SlotZero(defeatTeamSide);
        // The relay is decided when the fallen side has no fighter in its slot or that fighter
        // reports no next character.
        return !defeated || !defeated->ReadyNextCharacter();
    }
    if (PointsMode()) {
        // The point goes to the opponent of the side that fell. With winCount 2 and the score at 1
        // to 1, a blue fall makes red 2 and decides the match.
        if (blueLost) ++PlayerRedScore;
        else if (redLost) ++PlayerBlueScore;
        // A set-up without a positive round count would never end: one point then decides.
        const int needed = std::max(1, matchInfo->winCount);
        return PlayerBlueScore >= needed || PlayerRedScore >= needed;
    }
    return true;  // survival: one round
}

void GamePlayManager::ShowRoundBanner() {
    IMatchDisplay* d = Display();
    if (!d) return;
    if (PointsMode()) d->ReadyNextGame(defeatTeamSide, PlayerBlueScore, PlayerRedScore);
    else if (RelayMode()) d->ReadyNextGame(defeatTeamSide);
}

void GamePlayManager::PrepareNextRelay() {
    const GameMode mode = gameMode();
    IMatchDisplay* d = Display();
    if (!RelayMode() || !d) return;
    const bool blueLost = defeatTeamSide == static_cast<int>(PlayerID::blue);
    const bool redLost = defeatTeamSide == static_cast<int>(PlayerID::red);
    if (blueLost || redLost) {
        PlayCharacter* slot = SlotZero(defeatTeamSide);
        const auto& teams = blueLost ? matchInfo->characterListBlue : matchInfo->characterListRed;
        if (slot && !teams.empty()) d->SetNextPlayCharacter(defeatTeamSide, slot->GetUseCharacterCount(), teams.front());
    }
    for (auto [side, teams] : {std::pair{0, &matchInfo->characterListBlue}, std::pair{1, &matchInfo->characterListRed}}) {
        PlayCharacter* slot = SlotZero(side);
        if (!slot || teams->empty()) continue;
        const auto& team = teams->front();
        // The used count serves as the index of the character to show. In a team of three, a count
        // of 1 picks the second entry, and a count of 3 is past the end and leaves the display as
        // it is.
        const size_t at = static_cast<size_t>(slot->GetUseCharacterCount());
        if (at >= team.size()) continue;
        const GamePlayCharacterInfo& e = team[at];
        d->SetCharacterInfo(side, e.lv, e.weaponNo, e.weaponLv, e.skillNo, e.skillLv);
        if (mode != GameMode::Mode_BattleNew) d->SetPlayerName(side, CharacterName(e));
    }
}

void GamePlayManager::ReturnItems() {
    InstancePool* pool = InstancePool::instance();
    // The references are weak, so destroyed items are skipped, and so are inactive ones. Clearing
    // the list afterwards makes a repeated call harmless.
    for (const auto& item : createItemList)
        if (eng::GameObject* g = item.get(); g && g->activeSelf()) pool->ReturnItem(g);
    createItemList.clear();
}

eng::Task GamePlayManager::ResetGame() {
    ItemDeployed = false;
    // Brings back the fighters that knock-outs took out of the active lists. Targets, HP bars and
    // the end of a team round all depend on these lists being full again.
    PlayerBlueActiveList = PlayerBlueEnableList;
    PlayerRedActiveList = PlayerRedEnableList;
    const GameMode mode = gameMode();
    if (mode == GameMode::Mode_TagMatch || mode == GameMode::Mode_BattleNew) {
        // Only the side that brings in its next model is refilled; the winner keeps its HP.
        PlaceAll(defeatTeamSide == static_cast<int>(PlayerID::blue), defeatTeamSide == static_cast<int>(PlayerID::red));
    } else {
        PlaceAll(true, true);
        // A world tour keeps its stage between rounds; the other modes that reach this branch
        // select one again.
        if (mode == GameMode::Mode_Battle3VS3) SC_StageManager::instance()->SelectStageMultiBattle();
        else if (mode != GameMode::Mode_WorldTour) SC_StageManager::instance()->SelectStage();
    }
    FreeSkills();
    ResetCamera();
    if (IMatchDisplay* d = Display()) d->ReadyGame();
    AddLeagueBonus(false);
    SC_StageManager::instance()->StartGame();
    co_await eng::Wait(1.0f);
    // The state stays endwait through the pause above, so knock-outs are ignored and Update does
    // nothing until the fighters are started.
    gameState = GameState::play;
    StartAll();
}

// The active lists are not refilled here: only team and survival battles shorten them, and
// ReviveOffered excludes both.
void GamePlayManager::ReviveGame() {
    // The lost round is played again at once: no point, no relay step; pick-ups stay.
    ItemDeployed = false;
    gameState = GameState::play;
    for (size_t i = 0; i < PlayerBlueEnableList.size(); ++i) {
        // Blue is placed first and then given its reduced HP, while red is only placed again, with
        // false as the second argument and no SetHP call.
        PlayerBlueEnableList[i]->SetReady(StartPosition(PlayerBluePos, i), true);
        PlayerBlueEnableList[i]->SetHP(kRevivedHP);
    }
    for (size_t i = 0; i < PlayerRedEnableList.size(); ++i)
        PlayerRedEnableList[i]->SetReady(StartPosition(PlayerRedPos, i), false);
    StartAll();
    ResetCamera();
    if (IMatchDisplay* d = Display()) d->ReadyGame();
    SC_StageManager::instance()->StartGame();
    FreeSkills();
}

void GamePlayManager::FreeSkills() {
    if (IMatchSkills* s = Skills()) s->FreeAllocList();
}

void GamePlayManager::ResetCamera() {
    if (CameraController* c = cameraController.get()) c->ResetPosition();
}

PlayCharacter* GamePlayManager::SlotZero(int playerID) const {
    // Any id but blue selects the red list at first; the next line turns away ids that are neither
    // side before the list is used.
    const FighterList& list = playerID == static_cast<int>(PlayerID::blue) ? PlayerBlueEnableList : PlayerRedEnableList;
    if (playerID != static_cast<int>(PlayerID::blue) && playerID != static_cast<int>(PlayerID::red)) return nullptr;
    return list.empty() ? nullptr : list.front();
}
