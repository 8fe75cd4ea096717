#include "battle/display/MatchPlayFlow.h"

#include <memory>

#include "battle/match/GamePlayManager.h"
#include "battle/display/BattleScreen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

GamePlayManager* MatchPlayFlow::Match() const { return world().FindObjectOfType<GamePlayManager>(); }

GameMode MatchPlayFlow::GetGameMode() const {
    GamePlayManager* m = Match();
    return m ? m->gameMode() : GameMode::Mode_Battle;
}

bool MatchPlayFlow::IsTutorialState() const {
    IMatchFlow* flow = flow_.Get(world());
    return flow && flow->IsTutorialState();
}

// With no lobby to go back to, leaving a match plays it again from the start: switching the
// battle off ends every sequence of the old one first.
void MatchPlayFlow::EndPlay(bool showResult) {
    eng::Log::Info(showResult ? "The match is over: it starts again" : "The match is abandoned: it starts again");
    GamePlayManager* m = Match();
    if (!m || !m->matchInfoPtr()) return;
    auto again = std::make_shared<GameMatchInfo>(*m->matchInfoPtr());
    m->GameEndClear();
    eng::GameObject& battle = m->gameObject();
    battle.SetActive(false);
    battle.SetActive(true);
    BattleScreen::Start(world(), std::move(again));
}
