#include "battle/display/UIPlayResultReplay.h"

#include <memory>

#include "battle/GamePlayManager.h"
#include "battle/display/BattleScreen.h"
#include "engine/scene/World.h"

void UIPlayResultReplay::OpenPopup_GameResult(GameResultInfo&) {
    ++results_;
    replay_.Stop();
    replay_ = StartCoroutine(ReplayLater());
}

void UIPlayResultReplay::OpenPopup_BattleModeGameResult(GameResultInfo& result) { OpenPopup_GameResult(result); }

eng::Task UIPlayResultReplay::ReplayLater() {
    co_await eng::WaitRealtime(kSeconds);
    GamePlayManager* match = world().FindObjectOfType<GamePlayManager>();
    if (!match || !match->matchInfoPtr()) co_return;
    BattleScreen::Start(world(), std::make_shared<GameMatchInfo>(*match->matchInfoPtr()));
}
