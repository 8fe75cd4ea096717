/*
 * Follows one pointer from press through moves to release and sends the matching events to the
 * elements hit. A press fixes which objects get the up, click and drag events; moves update the
 * entered element and may begin a drag; a release ends it all and then settles the text focus.
 * Targets are held weakly and fetched again before use, since a handler may destroy them.
 */
#include "engine/ui/UiInput.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiRoot.h"

namespace eng {

void UiInput::SetEntered(GameObject* hit, const PointerEvent& e) {
    GameObject* target = PointerTargetFor(hit, kPointerEnter);
    if (entered_.get() == target) return;
    if (GameObject* old = entered_.get()) SendPointerEvent(old, kPointerExit, e);
    entered_ = target;
    if (target) SendPointerEvent(target, kPointerEnter, e);
}

void UiInput::Press(Vec2 position) {
    // A second press without a release first finishes the old one at its last position, so its up,
    // exit and any end-drag events are still sent.
    if (pressing_) Release(last_);
    const PointerEvent e{position, position, {}};
    GameObject* hit = UiRoot::HitTestAll(world_, position);
    pressing_ = true;
    dragging_ = false;
    pressPosition_ = last_ = position;
    SetEntered(hit, e);
    press_ = PointerTargetFor(hit, kPointerDown);
    click_ = PointerTargetFor(hit, kPointerClick);
    drag_ = PointerTargetFor(hit, kDrag);
    if (GameObject* p = press_.get()) SendPointerEvent(p, kPointerDown, e);
}

void UiInput::Move(Vec2 position) {
    if (!pressing_) return;
    PointerEvent e{position, pressPosition_, position - last_};
    last_ = position;
    SetEntered(UiRoot::HitTestAll(world_, position), e);
    GameObject* drag = drag_.get();
    if (!drag) return;
    if (!dragging_) {
        if ((position - pressPosition_).Length() < dragThreshold) return;
        dragging_ = true;
        // With a threshold of 10, a press at (0,0) moved to (6,0) sends no drag; a move on to
        // (12,0) begins one with a delta of 12, not 6, so the dragged content does not lag behind
        // the pointer.
        e.delta = position - pressPosition_;  // the movement before the drag began counts too
        SendPointerEvent(drag, kBeginDrag, e);
        if (press_.get() != drag) {
            if (GameObject* p = press_.get()) SendPointerEvent(p, kPointerUp, e);
            press_.reset();
            click_.reset();
        }
    }
    // Fetched again because the begin-drag or pointer-up handler may have destroyed the object.
    if (GameObject* d = drag_.get()) SendPointerEvent(d, kDrag, e);
}

void UiInput::Release(Vec2 position) {
    if (!pressing_) return;
    // Runs a last move so that enter, exit and the drag threshold see the final position before
    // the click is decided.
    if (position != last_) Move(position);
    const PointerEvent e{position, pressPosition_, {}};
    pressing_ = false;
    GameObject* hit = UiRoot::HitTestAll(world_, position);
    if (GameObject* p = press_.get()) SendPointerEvent(p, kPointerUp, e);
    WeakRef<GameObject> clicked;
    // The click needs press and release to resolve to the same target; a drag taken by another
    // element has already cleared it.
    if (GameObject* c = click_.get(); c && PointerTargetFor(hit, kPointerClick) == c) {
        clicked = c;
        SendPointerEvent(c, kPointerClick, e);
    }
    if (dragging_)
        if (GameObject* d = drag_.get()) SendPointerEvent(d, kEndDrag, e);
    dragging_ = false;
    SetEntered(nullptr, e);  // the finger lifts off
    press_.reset();
    click_.reset();
    drag_.reset();
    Focus(clicked.get());  // null when the click closed what it was on
}

void UiInput::Focus(GameObject* clicked) {
    InputField* field = clicked ? clicked->GetComponent<InputField>() : nullptr;
    InputField* old = focus_.get();
    if (old == field) return;
    if (old) old->EndEdit();
    // Runs after the click event, so a field is kept only if it reports itself focused by then.
    focus_ = field && field->focused() ? field : nullptr;
}

void UiInput::Type(std::string_view utf8) {
    if (InputField* f = focus_.get()) f->InsertText(utf8);
}

void UiInput::Backspace() {
    if (InputField* f = focus_.get()) f->Backspace();
}

void UiInput::Submit() {
    if (InputField* f = focus_.get()) f->EndEdit();
    focus_.reset();
}

}  // namespace eng
