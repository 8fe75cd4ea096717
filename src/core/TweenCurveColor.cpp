/*
 * Blends a target's colour between two ends. Awake gets the target from the subclass's FindTarget,
 * OnPlay saves its colour, and Rollback writes that colour back.
 */
#include "core/TweenCurveColor.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

void TweenCurveColor::Awake() {
    if (holder_) return;
    eng::Component* c = FindTarget();
    // The weak holder_ guards the raw colored_ pointer: target() returns it only while the
    // component lives. A component that is not Colored leaves holder_ empty, so OnPlay returns
    // false.
    colored_ = dynamic_cast<eng::Colored*>(c);
    holder_ = colored_ ? c : nullptr;
}

bool TweenCurveColor::OnPlay() {
    eng::Colored* t = target();
    if (!t) return false;
    origin = t->color();
    return true;
}

// A curve may overshoot: 0.2 to 0.6 at v = 1.5 gives 0.8.
void TweenCurveColor::OnUpdate(float v) {
    if (eng::Colored* t = target())
        t->SetColor({From.r * (1 - v) + To.r * v, From.g * (1 - v) + To.g * v, From.b * (1 - v) + To.b * v,
                     From.a * (1 - v) + To.a * v});
}

void TweenCurveColor::Rollback() {
    if (eng::Colored* t = target()) t->SetColor(origin);
}

void TweenCurveColor::Load(const nlohmann::json& values) {
    TweenCurve::Load(values);
    From = eng::ReadColor(values, "from", From);
    To = eng::ReadColor(values, "to", To);
}

eng::Component* FindSceneColored(eng::GameObject& g) {
    for (auto& c : g.components())
        if (dynamic_cast<eng::Colored*>(c.get()) && !dynamic_cast<eng::Graphic*>(c.get()))
            return c.get();
    return nullptr;
}
