/*
 * Builds each template object on first request and hands out the same one afterwards.
 */
#include "battle/match/TemplateShelf.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/scene/Templates.h"

eng::GameObject* TemplateShelf::Get(const std::string& path) {
    // A held object that has since been destroyed reads as null here and is built again below.
    if (eng::GameObject* held = shelf_[path].get()) return held;
    const nlohmann::json* node = eng::Templates::Find(path);
    if (!node) return nullptr;
    nlohmann::json dormant = *node;
    // Set on a copy, so the shared template stays as it was, and before the object is made, so it
    // is never active.
    dormant["active"] = false;
    eng::GameObject* made = eng::Templates::InstantiateJson(world(), std::move(dormant), &gameObject());
    shelf_[path] = made;
    return made;
}
