#pragma once
// Finds the scene component that implements interface I and remembers it until it goes away;
// null while the scene has none. For the links between the battle's own parts (the match
// controller, the display, the arena, the skill pool) and to the game flow controller of the
// scene the battle is in; the ports other subsystems implement are BattlePorts, never searched.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

template <class I>
class SceneLink {
public:
    // Asked several times a frame by every fighter: the remembered answer is kept inline.
    I* Get(const eng::World& world) { return owner_ ? target_ : Find(world); }
    // Points the link at an implementation that lives on a component (tests, wiring by hand).
    void Set(I* target) {
        target_ = target;
        owner_ = target ? dynamic_cast<eng::Component*>(target) : nullptr;
    }

private:
    // Out of line, so that Get is small enough to be inlined wherever it is asked.
    [[gnu::noinline]] I* Find(const eng::World& world) {
        target_ = world.FindObjectOfType<I>();
        owner_ = target_ ? dynamic_cast<eng::Component*>(target_) : nullptr;
        if (!owner_) target_ = nullptr;
        return target_;
    }

    I* target_ = nullptr;
    eng::WeakRef<eng::Component> owner_;
};
