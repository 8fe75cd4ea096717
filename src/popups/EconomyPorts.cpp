/*
 * Finds four popups by object name under the popup manager's object and gives each the same set of
 * ports. A popup whose object or component is not found is skipped without a log entry.
 */
#include "popups/EconomyPorts.h"

#include "engine/scene/GameObject.h"
#include "flow/shell/UIPopupManager.h"
#include "popups/chest/UIPopup_ChestOpen2.h"
#include "popups/missions/UIPopup_StarterPack.h"
#include "popups/shop/UIPopup_ChestShop.h"
#include "popups/training/UIPopup_IdleRewardInfo.h"

void InstallEconomyPorts(UIPopupManager& popups, const EconomyPorts& ports) {
    const eng::GameObject& root = popups.gameObject();
    if (eng::GameObject* g = root.FindChild("Popup_ChestOpen2"))
        if (auto* p = g->GetComponent<UIPopup_ChestOpen2>()) p->SetPorts(ports);
    if (eng::GameObject* g = root.FindChild("Popup_ChestShop"))
        if (auto* p = g->GetComponent<UIPopup_ChestShop>()) p->SetPorts(ports);
    if (eng::GameObject* g = root.FindChild("Pop_StarterPack"))
        if (auto* p = g->GetComponent<UIPopup_StarterPack>()) p->SetPorts(ports);
    // The object's name and its component's type differ here, so renaming either one means
    // checking this lookup too.
    if (eng::GameObject* g = root.FindChild("Pop_IdleReward"))
        if (auto* p = g->GetComponent<UIPopup_IdleRewardInfo>()) p->SetPorts(ports);
}
