#pragma once
// Pointer events on UI elements. A component that takes some of them derives from
// PointerHandler and names the kinds it takes; an event goes to the nearest object, from the
// element hit upwards, that has a handler for its kind, and to every such handler there.
#include "engine/util/Math.h"

namespace eng {

class GameObject;

enum PointerKind : unsigned {
    kPointerDown = 1u << 0,
    kPointerUp = 1u << 1,
    kPointerEnter = 1u << 2,
    kPointerExit = 1u << 3,
    kPointerClick = 1u << 4,
    kBeginDrag = 1u << 5,
    kDrag = 1u << 6,
    kEndDrag = 1u << 7,
};

struct PointerEvent {
    Vec2 position;       // in UI root space
    Vec2 pressPosition;  // where the press began
    Vec2 delta;          // movement since the last event (drags)
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual unsigned pointerKinds() const = 0;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

// The object that takes events of this kind for a hit on `hit`, or null.
GameObject* PointerTargetFor(GameObject* hit, PointerKind kind);
// Delivers the event to every handler of the kind on the object; false when it has none.
bool SendPointerEvent(GameObject* target, PointerKind kind, const PointerEvent& e);

}  // namespace eng
