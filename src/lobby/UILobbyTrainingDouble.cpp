/*
 * Writes a countdown's text to a label and keeps it current from a coroutine until the time runs
 * out.
 */
#include "lobby/UILobbyTrainingDouble.h"

#include "core/TimeManager.h"
#include "engine/ui/Text.h"
#include "flow/shell/WidgetBind.h"

void UILobbyTrainingDouble::Awake() {
    RemainTime = shell::Bind<eng::Text>(gameObject(), "RemainTime");
    BindMessage("SetInfo", [this] { SetInfo(); });
    BindMessage("OnGetDouble", [this] { OnGetDouble(); });
}

void UILobbyTrainingDouble::Start() { Show(); }

void UILobbyTrainingDouble::Show() {
    if (RemainTime) RemainTime->SetText(countdown_.Text());
}

void UILobbyTrainingDouble::StartWait(float waitTime) {
    // Stops the earlier wait first, so two coroutines don't advance the same countdown after a
    // restart.
    wait_.Stop();
    countdown_.Start(waitTime);
    Show();
    wait_ = StartCoroutine(Wait());
}

eng::Task UILobbyTrainingDouble::Wait() {
    double last = TimeManager::instance()->GetGameTime();
    while (!countdown_.Finished()) {
        co_await eng::WaitRealtime(lobby::Countdown::kTick);
        // Subtracts the game time measured between wake-ups rather than the nominal tick, so a
        // late wake-up does not slow the countdown.
        const double now = TimeManager::instance()->GetGameTime();
        if (countdown_.Advance(now - last)) Show();
        last = now;
    }
    co_await eng::WaitRealtime(0.1f);
}
