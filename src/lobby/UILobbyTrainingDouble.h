#pragma once
// The training-double offer's remaining time. Nothing in the game fills it or starts it yet (its
// info and claim buttons do nothing); the left panel keeps it hidden on the main page.
#include "engine/scene/Component.h"
#include "engine/time/Coroutine.h"
#include "lobby/LobbyCountdown.h"

namespace eng {
class Text;
}

class UILobbyTrainingDouble : public eng::Component {
public:
    void SetInfo() {}
    void OnGetDouble() {}
    void StartWait(float waitTime);
    float waitTimesecond() const { return countdown_.Left(); }

    void Awake() override;
    void Start() override;

private:
    eng::Task Wait();
    void Show();

    eng::Text* RemainTime = nullptr;
    lobby::Countdown countdown_;
    eng::Coroutine wait_;
};
