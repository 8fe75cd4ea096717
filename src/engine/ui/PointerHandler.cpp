/*
 * Routes a pointer event in two steps: PointerTargetFor climbs from the hit object to the nearest
 * one that handles the kind, and SendPointerEvent then calls the matching components there. Both
 * ask Takes, so they agree on what counts as a handler.
 */
#include "engine/ui/PointerHandler.h"

#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// Kinds are bits: a handler of kPointerDown | kDrag returns 65, and testing kDrag leaves 64, which
// counts as true. An inactive handler takes nothing, so the climb goes on past it.
bool Takes(const Component& c, PointerKind kind) {
    auto* h = dynamic_cast<const PointerHandler*>(&c);
    return h && (h->pointerKinds() & kind) && c.isActiveAndEnabled();
}

void Dispatch(PointerHandler& h, PointerKind kind, const PointerEvent& e) {
    switch (kind) {
        case kPointerDown: h.OnPointerDown(e); break;
        case kPointerUp: h.OnPointerUp(e); break;
        case kPointerEnter: h.OnPointerEnter(e); break;
        case kPointerExit: h.OnPointerExit(e); break;
        case kPointerClick: h.OnPointerClick(e); break;
        case kBeginDrag: h.OnBeginDrag(e); break;
        case kDrag: h.OnDrag(e); break;
        case kEndDrag: h.OnEndDrag(e); break;
    }
}

}  // namespace

GameObject* PointerTargetFor(GameObject* hit, PointerKind kind) {
    for (GameObject* g = hit; g; g = g->parent())
        for (auto& c : g->components())
            if (Takes(*c, kind)) return g;
    return nullptr;
}

bool SendPointerEvent(GameObject* target, PointerKind kind, const PointerEvent& e) {
    if (!target || target->destroyed()) return false;
    WeakRef<GameObject> alive(target);
    bool any = false;
    // Handlers may add components or destroy the object: walk by index and re-check.
    for (size_t i = 0; alive && i < target->components().size(); ++i) {
        Component& c = *target->components()[i];
        if (!Takes(c, kind)) continue;
        any = true;
        // Takes has just made the same cast, so the result is not null.
        Dispatch(*dynamic_cast<PointerHandler*>(&c), kind, e);
    }
    return any;
}

}  // namespace eng
