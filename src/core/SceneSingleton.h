#pragma once
// Base of the per-screen managers: T::instance() returns the registered manager, or finds one in
// the screen, or makes one on an object named after the type. A duplicate destroys itself.
#include <typeindex>

#include "core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

template <class T>
class SceneSingleton : public eng::Component {
public:
    static T* instance() {
        eng::World& world = eng::World::Current();
        static size_t slot = 0;
        if (auto* c = world.RegisteredSingleton(typeid(T), slot)) return static_cast<T*>(c);
        if (T* found = world.FindObjectOfType<T>()) {
            world.RegisterSingleton(typeid(T), found);
            found->Init();  // already registered: changes nothing
            return found;
        }
        if (world.canCreateSingletons()) {
            eng::GameObject* go = world.CreateObject(TypeName<T>());
            go->AddComponent<T>();  // its creation callback registers it
        }
        auto* c = world.RegisteredSingleton(typeid(T));
        if (!c) eng::Log::Error("SceneSingleton Instance Init ERROR - " + TypeName<T>());
        return static_cast<T*>(c);
    }

    static bool IsInstance() { return eng::World::Current().RegisteredSingleton(typeid(T)) != nullptr; }

    void Awake() override { OnCreate(); }
    // The creation callback; managers that override it call the base first.
    virtual void OnCreate() { Init(); }

    virtual void Init() {
        eng::World& w = world();
        eng::Component* registered = w.RegisteredSingleton(typeid(T));
        if (!registered) {
            w.RegisterSingleton(typeid(T), this);
        } else if (registered != this) {
            w.DestroyImmediate(&gameObject());
        }
    }

    void OnDestroy() override { world().UnregisterSingleton(typeid(T), this); }
    void OnApplicationQuit() override { world().UnregisterSingleton(typeid(T), this); }
};
