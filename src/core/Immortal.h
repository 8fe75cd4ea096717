#pragma once
// Base of the managers that live for the whole run and survive screen loads.
#include <typeindex>

#include "core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

template <class T>
class Immortal : public eng::Component {
public:
    static T* instance() {
        eng::World& world = eng::World::Current();
        static size_t slot = 0;
        if (auto* c = world.RegisteredSingleton(typeid(T), slot)) return static_cast<T*>(c);
        if (T* found = world.FindObjectOfType<T>()) {
            // Found before its own creation callback: registered without keeping or OnInit.
            world.RegisterSingleton(typeid(T), found);
            found->Init();
            return found;
        }
        if (world.canCreateSingletons()) {
            eng::GameObject* go = world.CreateObject(TypeName<T>());
            go->AddComponent<T>();
        }
        auto* c = world.RegisteredSingleton(typeid(T));
        if (!c) eng::Log::Error("Immortal Instance Init ERROR - " + TypeName<T>());
        return static_cast<T*>(c);
    }

    static bool CheckInstance() { return eng::World::Current().RegisteredSingleton(typeid(T)) != nullptr; }

    void Awake() override { Init(); }

    void Init() {
        eng::World& w = world();
        eng::Component* registered = w.RegisteredSingleton(typeid(T));
        if (!registered) {
            w.RegisterSingleton(typeid(T), this);
            if (!gameObject().parent()) w.KeepAcrossLoads(&gameObject());
            OnInit();
        } else if (registered != this) {
            w.DestroyImmediate(&gameObject());
        }
    }

    // Runs once when the first instance registers itself.
    virtual void OnInit() {}
};
