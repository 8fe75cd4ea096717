/*
 * Brings a control above the tutorial's blocker, either by moving the control itself or by cloning
 * it, and reports taps on it. Lift records the old place before moving anything, Copy leaves the
 * original alone, and both attach the tap through Listen. PutBack undoes it all from the two lists
 * and may be called when they are empty. Held objects are weak references, so one destroyed
 * meanwhile is skipped.
 */
#include "flow/tutorial/TutorialTarget.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/tutorial/TutorialTapRelay.h"

void TutorialTarget::Listen(eng::GameObject& target, Lifted& entry, Tap tap) {
    if (!tap) return;
    if (auto* button = target.GetComponent<eng::Button>()) {
        entry.listener = button->AddListener(std::move(tap));
        return;
    }
    // An existing relay is reused and its OnTap replaced, so a control lifted repeatedly does not
    // gather relays.
    auto* relay = target.GetComponent<TutorialTapRelay>();
    if (!relay) relay = target.AddComponent<TutorialTapRelay>();
    relay->OnTap = std::move(tap);
    entry.relayOwner = &target;
}

// Only the tap is taken off: the relay component stays on its object with an empty OnTap.
void TutorialTarget::StopListening(Lifted& entry) {
    eng::GameObject* control = entry.control.get();
    if (!control) return;
    if (entry.listener != 0)
        if (auto* button = control->GetComponent<eng::Button>()) button->RemoveListener(entry.listener);
    entry.listener = 0;
    if (eng::GameObject* owner = entry.relayOwner.get())
        if (auto* relay = owner->GetComponent<TutorialTapRelay>()) relay->OnTap = nullptr;
}

namespace {

// A clone starts from the template's values; the copy shows what the control shows now (its
// words in the player's language, a count, a name).
void CopyTexts(const eng::GameObject& from, eng::GameObject& to) {
    const auto* source = from.GetComponent<eng::Text>();
    if (auto* text = to.GetComponent<eng::Text>(); text && source) {
        text->SetText(source->text());
        text->SetFontSize(source->fontSize());
        text->SetColor(source->color());
    }
    // Children are paired by index and the walk stops at the shorter side.
    for (int i = 0; i < from.childCount() && i < to.childCount(); ++i)
        if (const eng::GameObject* a = from.GetChild(i))
            if (eng::GameObject* b = to.GetChild(i)) CopyTexts(*a, *b);
}

}  // namespace

bool TutorialTarget::Lift(eng::GameObject* control, eng::GameObject& layer, Tap tap) {
    if (!control) return false;
    Lifted entry;
    entry.control = control;
    entry.parent = control->parent();
    entry.siblingIndex = control->GetSiblingIndex();
    entry.localPosition = control->localPosition();
    entry.localScale = control->localScale();
    // World values are read before SetParent changes the parent. A control of local scale 1 under
    // a parent scaled 0.5 has a world scale of 0.5; set as local scale, that keeps its size in an
    // unscaled layer.
    const eng::Vec3 at = control->position();
    const eng::Vec3 scale = control->lossyScale();
    control->SetParent(&layer);
    control->SetPosition(at);
    control->SetLocalScale(scale);
    // Its handlers still reach the page it came from.
    if (auto* button = control->GetComponent<eng::Button>()) button->SetHandlerHome(entry.parent.get());
    Listen(*control, entry, std::move(tap));
    lifted_.push_back(std::move(entry));
    return true;
}

eng::GameObject* TutorialTarget::Copy(eng::World& world, eng::GameObject* control, eng::GameObject& layer,
                                      eng::Vec3 scale, bool ownHandling, Tap tap) {
    if (!control) return nullptr;
    eng::GameObject* copy = eng::Templates::Clone(world, *control, &layer);
    if (!copy) return nullptr;
    copy->SetPosition(control->position());
    copy->SetLocalScale(scale);
    copy->SetActive(true);
    CopyTexts(*control, *copy);
    if (auto* button = copy->GetComponent<eng::Button>(); button && !ownHandling) button->SetHandlerHome(control);
    // This entry is dropped at the end: a copy is destroyed whole, so it needs neither a stored
    // place nor StopListening.
    Lifted entry;
    entry.control = copy;
    Listen(*copy, entry, std::move(tap));
    // An empty tap leaves both fields unset, so Copy needs a callback, while Lift accepts none.
    if (entry.listener == 0 && !entry.relayOwner) {
        // Nothing to tap: the copy is useless and goes at once.
        world.Destroy(copy);
        return nullptr;
    }
    copies_.emplace_back(copy);
    return copy;
}

void TutorialTarget::PutBack() {
    for (auto& copy : copies_) {
        if (eng::GameObject* c = copy.get()) {
            c->SetActive(false);
            c->world().Destroy(c);
        }
    }
    copies_.clear();
    // Backwards, because each index was recorded with the earlier controls already gone. Lift
    // siblings 2 and 3 in turn and both record 2; returning the second first, then the first, puts
    // them at 3 and 2 again.
    for (auto it = lifted_.rbegin(); it != lifted_.rend(); ++it) {
        StopListening(*it);
        eng::GameObject* control = it->control.get();
        if (!control) continue;
        if (auto* button = control->GetComponent<eng::Button>()) button->SetHandlerHome(nullptr);
        eng::GameObject* parent = it->parent.get();
        if (!parent) {
            // Its page went while it was lifted: it goes with it.
            control->SetActive(false);
            control->world().Destroy(control);
            continue;
        }
        control->SetParent(parent);
        // Local values count relative to the parent, so they are set after SetParent.
        control->SetLocalPosition(it->localPosition);
        control->SetLocalScale(it->localScale);
        control->SetSiblingIndex(it->siblingIndex);
    }
    lifted_.clear();
}

// Lifted controls come before copies, even if a copy was made earlier.
eng::GameObject* TutorialTarget::first() const {
    for (const auto& l : lifted_)
        if (eng::GameObject* g = l.control.get()) return g;
    for (const auto& c : copies_)
        if (eng::GameObject* g = c.get()) return g;
    return nullptr;
}
