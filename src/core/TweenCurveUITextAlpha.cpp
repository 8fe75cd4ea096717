/*
 * Fades a text by rewriting the colour saved in OnPlay with a new alpha on each update.
 */
#include "core/TweenCurveUITextAlpha.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

void TweenCurveUITextAlpha::Awake() {
    if (!target_) target_ = gameObject().GetComponent<eng::Text>();
}

bool TweenCurveUITextAlpha::OnPlay() {
    eng::Text* t = target_.get();
    if (!t) return false;
    origin = t->color();
    return true;
}

void TweenCurveUITextAlpha::OnUpdate(float v) {
    eng::Text* t = target_.get();
    if (!t) return;
    // Red, green and blue come from the saved colour, so a colour set by other code during the
    // fade is overwritten on the next update.
    eng::Color c = origin;
    c.a = (1 - v) * From + v * To;
    t->SetColor(c);
    origin.a = c.a;
}

void TweenCurveUITextAlpha::Rollback() {
    if (eng::Text* t = target_.get()) t->SetColor(origin);
}

void TweenCurveUITextAlpha::Load(const nlohmann::json& values) {
    TweenCurve::Load(values);
    From = values.value("from", From);
    To = values.value("to", To);
}
