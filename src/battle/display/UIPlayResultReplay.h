#pragma once
// Stands in for the result popups while the game has none: the final banner stays up for a few
// seconds, then the same match starts again on the battle screen.
#include "battle/ports/IResultPopups.h"
#include "engine/scene/Component.h"
#include "engine/time/Coroutine.h"

class UIPlayResultReplay : public eng::Component, public IResultPopups {
public:
    static constexpr float kSeconds = 3;

    void OpenPopup_GameResult(GameResultInfo& result) override;
    void OpenPopup_BattleModeGameResult(GameResultInfo& result) override;
    int results() const { return results_; }

private:
    eng::Task ReplayLater();

    int results_ = 0;
    eng::Coroutine replay_;
};
