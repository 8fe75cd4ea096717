#pragma once
// Relays two clip events, "OnStartAttach" and "OnFinish", from a clip-playing object to its
// parent and every ancestor above it.
#include "engine/scene/Component.h"

class UIAnimEvent : public eng::Component {
public:
    void OnStartAttach() { Relay("OnStartAttach"); }
    void OnFinish() { Relay("OnFinish"); }
    void Awake() override;

private:
    void Relay(const char* name);
};
