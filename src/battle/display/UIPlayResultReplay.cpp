/*
 * Records each result, shows the final panel again and restarts the match after a real-time wait.
 */
#include "battle/display/UIPlayResultReplay.h"

#include <memory>

#include "battle/match/GamePlayManager.h"
#include "battle/display/BattleScreen.h"
#include "battle/display/UIPlay.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

// The match controller took the final panel down for the popup; with no popup it comes back.
void UIPlayResultReplay::OpenPopup_GameResult(GameResultInfo& result) {
    ++results_;
    // Only the address is kept, so the result must outlive every reader of lastResult().
    last_ = &result;
    if (UIPlay* play = world().FindObjectOfType<UIPlay>())
        if (eng::GameObject* panel = play->widget("Pop_GameResult")) panel->SetActive(true);
    // A second result within the wait starts it afresh, so one replay follows, not two.
    replay_.Stop();
    replay_ = StartCoroutine(ReplayLater());
}

void UIPlayResultReplay::OpenPopup_BattleModeGameResult(GameResultInfo& result) { OpenPopup_GameResult(result); }

eng::Task UIPlayResultReplay::ReplayLater() {
    co_await eng::WaitRealtime(kSeconds);
    GamePlayManager* match = world().FindObjectOfType<GamePlayManager>();
    if (!match || !match->matchInfoPtr()) co_return;
    // The new battle gets its own copy of the match info.
    BattleScreen::Start(world(), std::make_shared<GameMatchInfo>(*match->matchInfoPtr()));
}
