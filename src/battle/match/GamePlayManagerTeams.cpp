// The match controller's team and survival battles: knock-outs that remove one fighter while the
// rest fight on, the survival place, the duel banner, and the survival exit with its result wait.
#include "battle/match/CameraController.h"
#include "battle/match/GamePlayManager.h"
#include "battle/fighter/PlayCharacter.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"

namespace {
constexpr float kFinishSeconds = 3.0f;
constexpr float kHideAfter = 2.0f;
constexpr float kResultWait = 2.0f;
constexpr float kResultWaitMore = 3.0f;
constexpr int kBlue = static_cast<int>(GamePlayManager::PlayerID::blue);
constexpr int kRed = static_cast<int>(GamePlayManager::PlayerID::red);
}  // namespace

void GamePlayManager::TeamKnockOut(PlayCharacter* fighter, int defeatPlayerID) {
    if (!RemoveFrom(PlayerBlueActiveList, fighter)) RemoveFrom(PlayerRedActiveList, fighter);
    const bool blueSide = defeatPlayerID == kBlue;
    ShowIcons(blueSide ? kBlue : kRed, blueSide ? PlayerBlueActiveList : PlayerRedActiveList);
    if (!PlayerBlueActiveList.empty() && !PlayerRedActiveList.empty()) {
        StartCoroutine(HideFallen(fighter));
        return;
    }
    EndRound(defeatPlayerID);
}

void GamePlayManager::SurvivalKnockOut(PlayCharacter* fighter, int defeatPlayerID) {
    if (!RemoveFrom(PlayerBlueActiveList, fighter)) RemoveFrom(PlayerRedActiveList, fighter);
    IMatchDisplay* d = Display();
    if (defeatPlayerID != kBlue) {
        ShowIcons(kRed, PlayerRedActiveList);
        if (PlayerBlueActiveList.size() == 1 && PlayerRedActiveList.size() == 1) {
            if (d) d->ShowDuelUI();
        } else if (PlayerRedActiveList.empty()) {
            survivalModeRank = 1;
        }
        if (PlayerBlueActiveList.empty()) FollowFirstRed();
    } else {
        ShowIcons(kBlue, PlayerBlueActiveList);
        if (PlayerRedActiveList.size() >= 2 && d) d->SetSurvivalModeDie();
        // The place is fixed as the player falls: the opponents still standing are ahead.
        survivalModeRank = static_cast<int>(PlayerRedActiveList.size()) + 1;
        FollowFirstRed();
    }
    if (PlayerBlueActiveList.size() + PlayerRedActiveList.size() > 1) {
        StartCoroutine(HideFallen(fighter));
        return;
    }
    if (d) d->EndSurvivalMode();
    LastDamageTimeStop(kFinishSeconds);
    // The player already left: the result is open, this knock-out only ends the fight behind it.
    if (gameState == GameState::resultwait) return;
    gameState = GameState::endwait;
    defeatTeamSide = SurvivalDefeatSide();
    StartCoroutine(StartNextGame());
}

void GamePlayManager::ExitSurvivalMode() {
    if (!matchInfo || !IsSurvivalMode() || !isActiveAndEnabled()) return;
    if (gameState != GameState::play) return;  // endwait, end, or already leaving
    if (!PlayerBlueActiveList.empty()) return;  // offered only once the player fell
    gameState = GameState::resultwait;
    defeatTeamSide = SurvivalDefeatSide();
    if (IMatchEnd* e = End()) e->SetGameResult(*this);
    StartCoroutine(SurvivalResultWait());
}

eng::Task GamePlayManager::SurvivalResultWait() {
    co_await eng::Wait(kResultWait);
    if (RankReplyPending()) {
        eng::Log::Info("Wait More===================================================");
        co_await WaitMoreForRankReply(kResultWaitMore);
    }
    gameState = GameState::end;
    ReturnItems();
    if (IMatchDisplay* d = Display()) d->DisableGameResult();
    if (IMatchEnd* e = End()) e->ShowGameResult(*this);
}

void GamePlayManager::EndRound(int defeatPlayerID) {
    LastDamageTimeStop(kFinishSeconds);
    gameState = GameState::endwait;
    defeatTeamSide = defeatPlayerID;
    StartCoroutine(StartNextGame());
}

// A survival match names no defeated side; the final panel and the won-battle counters take it
// from the place: places 1 and 2 count as the player's win, so red is the side that lost.
int GamePlayManager::SurvivalDefeatSide() const {
    return survivalModeRank == 1 || survivalModeRank == 2 ? kRed : kBlue;
}

eng::Task GamePlayManager::HideFallen(eng::WeakRef<PlayCharacter> fighter) {
    const unsigned serial = matchSerial_;
    co_await eng::Wait(kHideAfter);
    PlayCharacter* f = fighter.get();
    if (!f || serial != matchSerial_) co_return;
    f->gameObject().SetActive(false);
    f->GameEnd();
}

bool GamePlayManager::RemoveFrom(FighterList& list, PlayCharacter* fighter) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (*it != fighter) continue;
        list.erase(it);
        return true;
    }
    return false;
}

void GamePlayManager::ShowIcons(int side, const FighterList& list) {
    IMatchDisplay* d = Display();
    if (!d) return;
    std::vector<int> numbers;
    for (PlayCharacter* f : list) numbers.push_back(f->GetCurrentCharacterNo());
    d->SetCharacterList(side, numbers);
}

void GamePlayManager::FollowFirstRed() {
    CameraController* c = cameraController.get();
    if (c && !PlayerRedActiveList.empty()) c->SetFollowTarget(&PlayerRedActiveList.front()->gameObject());
}
