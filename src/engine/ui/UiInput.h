#pragma once
// Turns a pointer (a touch, or the mouse acting as one) and typed text into UI events over the
// world's UI roots. A press enters the element under it, a release leaves it; moving while
// pressed enters and leaves as the pointer crosses elements, and past a small distance starts a
// drag, which cancels the click when another element takes the drag.
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

class GameObject;
class InputField;
class World;

class UiInput {
public:
    explicit UiInput(World& world) : world_(world) {}

    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Tap(Vec2 position) { Press(position); Release(position); }

    // Typing goes to the input field focused by the last click.
    void Type(std::string_view utf8);
    void Backspace();
    void Submit();
    InputField* focused() const { return focus_.get(); }

    float dragThreshold = 10;
    bool pressing() const { return pressing_; }

private:
    void SetEntered(GameObject* hit, const PointerEvent& e);
    void Focus(GameObject* clicked);

    World& world_;
    WeakRef<GameObject> entered_, press_, click_, drag_;
    WeakRef<InputField> focus_;
    Vec2 pressPosition_{}, last_{};
    bool pressing_ = false, dragging_ = false;
};

}  // namespace eng
