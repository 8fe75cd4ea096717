#pragma once
// The colour tweens: colour = From x (1 - v) + To x v, not clamped, on a coloured target found
// on the tween's own object when it is created.
#include "core/TweenCurve.h"
#include "engine/scene/Colored.h"
#include "engine/scene/Object.h"

class TweenCurveColor : public TweenCurve {
public:
    eng::Color From;
    eng::Color To;

    eng::Colored* target() const { return holder_ ? colored_ : nullptr; }

    void Rollback() override;
    void OnUpdate(float value) override;
    bool OnPlay() override;
    void Awake() override;
    // TweenCurve's values and {"from": [r, g, b, a], "to": [r, g, b, a]}
    void Load(const nlohmann::json& values) override;

protected:
    // The kind's own target on this object, or null.
    virtual eng::Component* FindTarget() = 0;

private:
    eng::WeakRef<eng::Component> holder_;
    eng::Colored* colored_ = nullptr;
    eng::Color origin;
};

// The first coloured component on the object that is not a UI element (a sprite or mesh).
eng::Component* FindSceneColored(eng::GameObject& g);
