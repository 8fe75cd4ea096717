#pragma once
// Stands in for the result popups while the game has none (GameWiring installs it): the final
// banner stays up for a few seconds, then the same match starts again on the battle screen. It
// keeps the last result it was given, which ends a headless test match.
#include "battle/ports/IResultPopups.h"
#include "engine/scene/Component.h"
#include "engine/time/Coroutine.h"

class UIPlayResultReplay : public eng::Component, public IResultPopups {
public:
    static constexpr float kSeconds = 3;

    void OpenPopup_GameResult(GameResultInfo& result) override;
    void OpenPopup_BattleModeGameResult(GameResultInfo& result) override;
    int results() const { return results_; }
    // The record of the last result opened; null before the first.
    const GameResultInfo* lastResult() const { return last_; }

private:
    eng::Task ReplayLater();

    int results_ = 0;
    const GameResultInfo* last_ = nullptr;
    eng::Coroutine replay_;
};
