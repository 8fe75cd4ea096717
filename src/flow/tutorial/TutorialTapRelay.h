#pragma once
// Tells the tutorial director of a press on a control that is not a button (the battle's attack
// buttons act on press). It sits beside the control's own press handler, which still runs.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

class TutorialTapRelay : public eng::Component, public eng::PointerHandler {
public:
    std::function<void()> OnTap;

    unsigned pointerKinds() const override { return eng::kPointerDown; }
    void OnPointerDown(const eng::PointerEvent&) override {
        if (auto tap = OnTap) tap();  // a copy: the callback may clear OnTap
    }
};
