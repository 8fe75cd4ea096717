/*
 * Tracks pointer state for controls in plain flags: events set and clear them, and derived
 * controls extend pointerKinds and the handlers with their own.
 */
#pragma once
// Base of the controls: interactable, and the pressed and hovered states the pointer leaves.
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

class Selectable : public Component, public PointerHandler {
public:
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on);
    bool pressed() const { return pressed_; }
    bool hovered() const { return hovered_; }

    unsigned pointerKinds() const override { return kPointerDown | kPointerUp | kPointerEnter | kPointerExit; }
    // A press on a control that is not interactable leaves it unpressed, though hovering is still
    // tracked.
    void OnPointerDown(const PointerEvent&) override { pressed_ = interactable_; }
    void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
    void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
    void OnPointerExit(const PointerEvent&) override { hovered_ = false; }
    // Disabled components get no pointer events, so the release or exit that would clear these
    // would be missed.
    void OnDisable() override { pressed_ = hovered_ = false; }

    // {"interactable": bool}
    void Load(const nlohmann::json& values) override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
};

}  // namespace eng
