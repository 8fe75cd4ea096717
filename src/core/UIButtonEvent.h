#pragma once
// A press-and-release relay added to UI elements at run time: a press sets Pressed and runs
// OnPressDown, a release clears it and runs OnPressUp; entering and leaving only set and clear.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

class UIButtonEvent : public eng::Component, public eng::PointerHandler {
public:
    bool Pressed = false;
    std::function<void()> OnPressDown;
    std::function<void()> OnPressUp;

    unsigned pointerKinds() const override {
        return eng::kPointerDown | eng::kPointerUp | eng::kPointerEnter | eng::kPointerExit;
    }
    void OnPointerDown(const eng::PointerEvent&) override;
    void OnPointerUp(const eng::PointerEvent&) override;
    void OnPointerEnter(const eng::PointerEvent&) override { Pressed = true; }
    void OnPointerExit(const eng::PointerEvent&) override { Pressed = false; }
};
