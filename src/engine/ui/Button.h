#pragma once
// A clickable control. A click runs the handlers named in the screen (each a message sent by
// name to a target object, or upwards from the button) and then the code's callbacks.
#include <functional>
#include <string>
#include <vector>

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

    // A click by the player or by code; nothing while not interactable or switched off.
    void Click();

    unsigned pointerKinds() const override { return Selectable::pointerKinds() | kPointerClick; }
    void OnPointerClick(const PointerEvent&) override { Click(); }

    // {"interactable": bool, "onClick": ["OnExit", {"handler": "OnOpen", "target": "Popup", "arg": 3}]}
    void Load(const nlohmann::json& values) override;

private:
    void RunHandler(const NamedHandler& h);

    std::vector<NamedHandler> handlers_;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextId_ = 1;
};

}  // namespace eng
