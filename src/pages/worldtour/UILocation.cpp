/*
 * Switches a map marker between two child objects so that one look shows at a time, and starts it
 * in state 0 on waking.
 */
#include "pages/worldtour/UILocation.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "flow/shell/WidgetBind.h"

// A layout without the key leaves the number as it was, 0 at first.
void UILocation::Load(const nlohmann::json& values) { LocationIndex = values.value("LocationIndex", LocationIndex); }

void UILocation::Awake() {
    Unselected = shell::BindObject(gameObject(), "Unselected");
    Cleard = shell::BindObject(gameObject(), "Cleard");
    SetState(0);
}

void UILocation::SetState(int state) {
    shell::Show(Unselected, state == 0);
    shell::Show(Cleard, state != 0);
}
