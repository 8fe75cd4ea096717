#include "core/UIAnimEvent.h"

#include "engine/scene/GameObject.h"

void UIAnimEvent::Awake() {
    BindMessage("OnStartAttach", [this] { OnStartAttach(); });
    BindMessage("OnFinish", [this] { OnFinish(); });
}

void UIAnimEvent::Relay(const char* name) {
    // From the parent up: the relay's own object would only hear itself again.
    if (eng::GameObject* parent = gameObject().parent()) parent->SendMessageUpwards(name);
}
