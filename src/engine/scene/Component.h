#pragma once
// A behaviour attached to a GameObject. The frame loop calls its lifecycle hooks:
// Awake once when its object first becomes active, OnEnable when it becomes active and enabled
// (synchronously inside SetActive(true)), Start before its first Update, Update and LateUpdate
// every frame while active and enabled, OnDisable when that ends, OnDestroy when destroyed.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Message.h"
#include "engine/scene/Object.h"
#include "engine/time/Coroutine.h"

namespace eng {

class GameObject;
class World;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    World& world() const { return *world_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Asked many times a frame: kept as a flag, set again whenever one of its parts changes.
    bool isActiveAndEnabled() const { return activeAndEnabled_; }

    // Timed sequences owned by this component.
    Coroutine StartCoroutine(Task task);
    void StopCoroutine(Coroutine& c) { c.Stop(); }
    void StopAllCoroutines();

    // Named handlers for SendMessage, clip events and button listeners.
    using MessageHandler = std::function<void(const MessageArg&)>;
    void BindMessage(std::string name, MessageHandler handler);
    void BindMessage(std::string name, std::function<void()> handler);
    // Calls the handler bound under the name; false when there is none.
    bool ReceiveMessage(std::string_view name, const MessageArg& arg);
    // Whether a handler is bound under the name (the content test checks every name content uses).
    bool HandlesMessage(std::string_view name) const;

    // Reads this component's values from a template's JSON (before Awake).
    virtual void Load(const nlohmann::json& values);

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty base hooks note that this component has nothing to do each frame, so the frame
    // loop stops calling them.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Physics reports, dispatched after the step that produced them.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // Frame-loop bookkeeping.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

private:
    friend class GameObject;
    friend class World;
    void Expire() { ExpireHandles(); }
    // Enabled, not destroyed, on an object active in the hierarchy.
    void RefreshActiveAndEnabled();
    // Stops the sequences this component owns, if it ever started one since the last stop.
    void StopOwnSequences() {
        if (mayRunSequences_) StopStartedSequences();
    }
    void StopStartedSequences();

    GameObject* owner_ = nullptr;
    World* world_ = nullptr;  // the owner's, kept here as it is asked for all the time
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    bool inUpdaters_ = false;
    bool inLateUpdaters_ = false;
    bool activeAndEnabled_ = false;
    // Set when this component starts a sequence, cleared once its sequences are stopped: most
    // components never start one, and stopping walks every sequence of the world.
    bool mayRunSequences_ = false;
    uint64_t order_ = 0;  // creation order in its world
    // Shared, so a running handler outlives its rebinding.
    std::vector<std::pair<std::string, std::shared_ptr<const MessageHandler>>> handlers_;
};

}  // namespace eng
