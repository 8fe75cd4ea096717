/*
 * Turns one click into named messages first and plain callbacks second. Load and AddHandler fill
 * the list of messages, AddListener the list of callbacks, and Click walks copies of both, passing
 * each message to RunHandler. Where a message goes depends on its target and on the home object,
 * if one is set and still alive.
 */
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace eng {

int Button::AddListener(std::function<void()> callback) {
    listeners_.emplace_back(nextId_, std::move(callback));
    // Ids count up and are not reused, so removing an old id twice cannot hit a newer listener.
    return nextId_++;
}

void Button::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Button::AddHandler(std::string handler, std::string target, MessageArg arg) {
    handlers_.push_back({std::move(handler), std::move(target), std::move(arg)});
}

void Button::SetHandlerHome(GameObject* home) {
    home_ = WeakRef<GameObject>(home);
}

void Button::Click() {
    if (!interactable() || !isActiveAndEnabled()) return;
    WeakRef<Button> self(this);
    // Copies: a handler may close the popup that holds this button or rebind its listeners.
    const auto handlers = handlers_;
    // A listener removed by an earlier one during this click still runs, and one added waits for
    // the next click.
    const auto listeners = listeners_;
    for (const auto& h : handlers) {
        // The weak reference empties once the button is destroyed, which ends the click before
        // RunHandler would use its members.
        if (!self) return;
        RunHandler(h);
    }
    for (const auto& [id, callback] : listeners) {
        if (!self) return;
        if (callback) callback();
    }
}

void Button::RunHandler(const NamedHandler& h) {
    bool handled = false;
    GameObject* home = home_.get();
    if (h.target.empty() && home) {
        handled = gameObject().SendMessage(h.handler, h.arg);
        // Home is asked even if the button itself handled the message; either answer prevents the
        // warning.
        handled |= home->SendMessageUpwards(h.handler, h.arg);
    } else if (h.target.empty()) {
        handled = gameObject().SendMessageUpwards(h.handler, h.arg);
    } else if (GameObject* t = world().Find(h.target)) {
        handled = t->SendMessage(h.handler, h.arg);
    }
    if (!handled) Log::Warning(fmt::format("button {}: nothing handles {}", gameObject().name(), h.handler));
}

void Button::Load(const nlohmann::json& values) {
    Selectable::Load(values);
    for (const auto& h : values.value("onClick", nlohmann::json::array())) {
        if (h.is_string()) {
            AddHandler(h.get<std::string>());
        } else if (h.is_object()) {
            MessageArg arg;
            if (auto a = h.find("arg"); a != h.end()) {
                // Integers are tested first because is_number also accepts them: 3 is passed as an
                // int, 3.5 as a float.
                if (a->is_number_integer()) arg = a->get<int>();
                else if (a->is_number()) arg = a->get<float>();
                else if (a->is_string()) arg = a->get<std::string>();
            }
            AddHandler(h.value("handler", ""), h.value("target", ""), arg);
        }
    }
}

}  // namespace eng
