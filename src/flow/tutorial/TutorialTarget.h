#pragma once
// What a tutorial step points at, and how it is put back: controls lifted out of their place into
// the layer above the blocker (their parent and place among their siblings remembered), or a copy
// of a control made in the layer while the control itself stays where it is. A tap on the target
// reaches the director through one callback; the control's own handling runs as well.
#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/util/Math.h"

namespace eng {
class Button;
class GameObject;
class World;
}  // namespace eng

class TutorialTarget {
public:
    using Tap = std::function<void()>;

    // Moves `control` into `layer` at the same screen place. With a tap callback, a tap on it calls
    // back (a button's click, else a press on the control). False when there is no control.
    bool Lift(eng::GameObject* control, eng::GameObject& layer, Tap tap);
    // A copy of `control` in `layer` at the control's screen place, with the given scale. Taps
    // on the copy are handled as taps on the control, unless `ownHandling` (the copy's own
    // components answer, as a round item does). Null when there is no control to copy.
    eng::GameObject* Copy(eng::World& world, eng::GameObject* control, eng::GameObject& layer, eng::Vec3 scale,
                          bool ownHandling, Tap tap);

    // Everything lifted goes back to its place (the last lifted first) and every copy is
    // destroyed; no tap reaches the director any more.
    void PutBack();
    bool empty() const { return lifted_.empty() && copies_.empty(); }
    // The first lifted control or copy still held, or null.
    eng::GameObject* first() const;

private:
    struct Lifted {
        eng::WeakRef<eng::GameObject> control;
        eng::WeakRef<eng::GameObject> parent;
        int siblingIndex = 0;
        eng::Vec3 localPosition{};
        eng::Vec3 localScale{1, 1, 1};
        int listener = 0;  // the button's listener, 0 when none
        eng::WeakRef<eng::GameObject> relayOwner;
    };
    void Listen(eng::GameObject& target, Lifted& entry, Tap tap);
    static void StopListening(Lifted& entry);

    std::vector<Lifted> lifted_;
    std::vector<eng::WeakRef<eng::GameObject>> copies_;
};
