/*
 * Keeps a component's enabled state, its message handlers and the coroutines it starts. The
 * activeAndEnabled_ flag is a stored result of the component's own switch, its destruction and its
 * owner's activity, so RefreshActiveAndEnabled has to run after any of these changes. Messages are
 * matched by name, with one handler for each.
 */
#include "engine/scene/Component.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {

Component::Component() = default;
Component::~Component() = default;

void Component::RefreshActiveAndEnabled() {
    activeAndEnabled_ = enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Refreshed before the world is told and the hooks run, so that both find the new state.
    RefreshActiveAndEnabled();
    if (owner_) owner_->world().UpdatesChanged(*this);
    // Under an inactive owner, or before awoken_ is set, the switch is stored but no hook is
    // called.
    if (!owner_ || !owner_->activeInHierarchy() || !awoken_) return;
    if (enabled) OnEnable();
    else OnDisable();
}

Coroutine Component::StartCoroutine(Task task) {
    if (!owner_ || !owner_->activeInHierarchy()) return {};  // an inactive owner runs nothing
    mayRunSequences_ = true;
    return world().coroutines().Start(std::move(task), this);
}

void Component::StopAllCoroutines() {
    if (owner_) StopOwnSequences();
}

void Component::StopStartedSequences() {
    mayRunSequences_ = false;  // before stopping: a sequence started meanwhile sets it again
    world().coroutines().StopOwnedBy(this);
}

void Component::BindMessage(std::string name, MessageHandler handler) {
    // Held by shared pointer so that ReceiveMessage can keep a running handler alive with a cheap
    // copy.
    auto held = std::make_shared<const MessageHandler>(std::move(handler));
    for (auto& [n, h] : handlers_)
        if (n == name) {
            // Binding a name again replaces its handler, which keeps names unique in the list.
            h = std::move(held);
            return;
        }
    handlers_.emplace_back(std::move(name), std::move(held));
}

void Component::BindMessage(std::string name, std::function<void()> handler) {
    BindMessage(std::move(name), MessageHandler([h = std::move(handler)](const MessageArg&) { h(); }));
}

bool Component::HandlesMessage(std::string_view name) const {
    for (auto& [n, h] : handlers_)
        if (n == name) return true;
    return false;
}

bool Component::ReceiveMessage(std::string_view name, const MessageArg& arg) {
    for (auto& [n, h] : handlers_)
        if (n == name) {
            // Without this copy, a handler that binds its own name again would destroy the
            // function it is running in, and one that binds a new name could move the list under
            // h.
            const auto handler = h;  // the handler may rebind itself
            (*handler)(arg);
            return true;
        }
    return false;
}

void Component::Load(const nlohmann::json&) {}

}  // namespace eng
