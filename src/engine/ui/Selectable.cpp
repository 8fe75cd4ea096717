/*
 * Switching a control off also drops its press, while loading sets just the interactable flag.
 */
#include "engine/ui/Selectable.h"

#include <nlohmann/json.hpp>

namespace eng {

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
}

void Selectable::Load(const nlohmann::json& values) { interactable_ = values.value("interactable", interactable_); }

}  // namespace eng
