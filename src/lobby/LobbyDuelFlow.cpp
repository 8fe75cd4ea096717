/*
 * Takes the player from the lobby into a duel and back, and shuts the game down. The first
 * successful StartPlay builds the battle screen; later ones switch the same arena on again and
 * start it from the match info that EndPlay kept, so a replay needs an EndPlay before it. Quitting
 * saves first and leaves the closing to a short coroutine.
 */
#include "lobby/LobbyDuelFlow.h"

#include <nlohmann/json.hpp>

#include "battle/display/BattleScreen.h"
#include "battle/display/UIPlay.h"
#include "battle/match/GamePlayManager.h"
#include "core/TimeManager.h"
#include "data/save/UserDataManager.h"
#include "lobby/training/LobbyCharacterStageList.h"
#include "lobby/training/TrainingIdleReward.h"
#include "engine/host/ScriptedAnswers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"

void LobbyDuelFlow::StartPlay() {
    UIManager* ui = UIManager::instance();
    if (!built_) {
        nlohmann::json values = BattleScreen::DuelValues();
        const bool autoplay = eng::ScriptedAnswers::autoplay();
        UIPlay* play = BattleScreen::Build(world(), values, autoplay);
        if (!play) {
            eng::Log::Error("Today's duel cannot be played");
            if (UIPopupManager* popups = ui->GetPopup()) popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, 430);
            return;
        }
        // Set only once the build has succeeded, so after a failure the next StartPlay tries to
        // build again.
        built_ = true;
        play->SetFlow(this);
        ui->SetPlayUI(play);
        ui->ChangeLobbyPage(UIPage::page_Play);
        ++duels_;
        return;  // the duel starts with the next frame
    }
    GamePlayManager* match = world().FindObjectOfType<GamePlayManager>(true);
    if (!match || !lastMatch_) {
        eng::Log::Error("Today's duel cannot be played again");
        return;
    }
    match->gameObject().root()->SetActive(true);
    ui->ChangeLobbyPage(UIPage::page_Play);
    // The new match gets its own copy, and lastMatch_ stays as it was for a further replay.
    BattleScreen::Start(world(), std::make_shared<GameMatchInfo>(*lastMatch_));
    ++duels_;
}

// Back to the main page: the match's sequences end and its arena waits, switched off.
void LobbyDuelFlow::EndPlay(bool /*gameEnd*/) {
    if (GamePlayManager* match = world().FindObjectOfType<GamePlayManager>(true)) {
        // Copied before GameEndClear, so the kept info does not depend on what clearing leaves in
        // the match.
        if (match->matchInfoPtr()) lastMatch_ = std::make_shared<GameMatchInfo>(*match->matchInfoPtr());
        match->GameEndClear();
        match->gameObject().root()->SetActive(false);
    }
    UIManager::instance()->ChangeLobbyPage(UIPage::page_Main);
}

void LobbyDuelFlow::ApplicationExit() {
    if (exiting_) return;
    // Further exit requests stop at the check above: one save and one pending quit.
    exiting_ = true;
    UserDataManager::instance()->Save();
    StartCoroutine(QuitLater());
}

eng::Task LobbyDuelFlow::QuitLater() {
    co_await eng::WaitRealtime(kExitSeconds);
    world().Quit();
}

void LobbyDuelFlow::SetLobbyStage(int state) {
    if (rooms_ && (state == 0 || state == 1)) rooms_->Show(state == 1);
}

void LobbyDuelFlow::OnApplicationPause(bool paused) {
    const int now = TimeManager::instance()->GetCurrentTime();
    if (paused) TrainingIdleReward::Leave(now);
    else TrainingIdleReward::Credit(now);
}
