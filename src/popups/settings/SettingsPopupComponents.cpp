/*
 * Ties the three settings popup classes to the names their components are created by, so this has
 * to run before a layout naming one is built.
 */
#include "popups/settings/SettingsPopupComponents.h"

#include "engine/scene/Templates.h"
#include "popups/settings/UIPopup_ChangeNickName.h"
#include "popups/settings/UIPopup_Rate.h"
#include "popups/settings/UIPopup_Setting.h"

void RegisterSettingsPopupComponents() {
    eng::ComponentRegistry::Register<UIPopup_ChangeNickName>("UIPopup_ChangeNickName");
    eng::ComponentRegistry::Register<UIPopup_Rate>("UIPopup_Rate");
    eng::ComponentRegistry::Register<UIPopup_Setting>("UIPopup_Setting");
}
