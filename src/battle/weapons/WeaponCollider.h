#pragma once
// The relay of a trigger volume: tells its receiver that another collider entered, with the
// world position of a fixed point of the weapon (not the contact point).
#include <string>

#include "battle/weapons/IWeaponCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Math.h"

class WeaponCollider : public eng::Component {
public:
    // The receiver must be a component (so the relay can tell when it is gone).
    template <class T>
    void SetReceiver(T* receiver) {
        receiver_ = receiver;
        eventRecervier = receiver;
    }
    IWeaponCollider* receiver() const { return receiver_ ? eventRecervier : nullptr; }
    eng::Vec3 collisionPos{};

    void Load(const nlohmann::json& values) override;
    void Awake() override;
    void OnTriggerEnter(eng::Collider& other) override;

private:
    std::string collisionPointPath_;
    eng::WeakRef<eng::GameObject> collisionPoint_;
    eng::WeakRef<eng::Component> receiver_;
    IWeaponCollider* eventRecervier = nullptr;
};
