#pragma once
// A clickable control. A click runs the handlers named in the screen (each a message sent by
// name to a target object, or upwards from the button) and then the code's callbacks.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Message.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable {
public:
    struct NamedHandler {
        std::string handler;
        std::string target;  // an object name or path; empty: the button and its ancestors
        MessageArg arg;
    };

    int AddListener(std::function<void()> callback);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    void AddHandler(std::string handler, std::string target = {}, MessageArg arg = {});
    const std::vector<NamedHandler>& handlers() const { return handlers_; }
    // A button shown away from its place (lifted over a blocker, or a stand-in copy of another
    // control) still asks the objects of that place: handlers without a target go to the button
    // itself and then to `home` and its ancestors instead of the button's own parents. Null (or
    // a destroyed home) goes back to the button's own parents.
    void SetHandlerHome(GameObject* home);

    // A click by the player or by code; nothing while not interactable or switched off.
    void Click();

    unsigned pointerKinds() const override { return Selectable::pointerKinds() | kPointerClick; }
    void OnPointerClick(const PointerEvent&) override { Click(); }

    // {"interactable": bool, "onClick": ["OnExit", {"handler": "OnOpen", "target": "Popup", "arg": 3}]}
    void Load(const nlohmann::json& values) override;

private:
    void RunHandler(const NamedHandler& h);

    std::vector<NamedHandler> handlers_;
    WeakRef<GameObject> home_;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextId_ = 1;
};

}  // namespace eng
