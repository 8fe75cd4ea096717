#include "battle/display/MatchPlayFlow.h"

#include "battle/GamePlayManager.h"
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

void MatchPlayFlow::EndPlay(bool showResult) {
    eng::Log::Info(showResult ? "The match is over" : "The match is abandoned");
    if (GamePlayManager* m = Match()) m->GameEndClear();
}
