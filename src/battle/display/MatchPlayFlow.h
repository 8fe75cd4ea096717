#pragma once
// The battle display's view of the game flow while the match controller runs a match on its
// own (the battle screen without a lobby): the mode is the match's, the tutorial flag the match
// flow's, and leaving starts the same match again.
#include "battle/ports/IMatchFlow.h"
#include "battle/match/SceneLink.h"
#include "battle/display/IPlayFlow.h"
#include "engine/scene/Component.h"

class GamePlayManager;

class MatchPlayFlow : public eng::Component, public IPlayFlow {
public:
    GameMode GetGameMode() const override;
    bool IsTutorialState() const override;
    void EndPlay(bool showResult) override;

private:
    GamePlayManager* Match() const;
    mutable SceneLink<IMatchFlow> flow_;
};
