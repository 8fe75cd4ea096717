#include "flow/shell/ShellComponents.h"

#include "engine/scene/Templates.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIGoodsList.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UINumericChange.h"
#include "flow/shell/UIPopup.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/UIPopup_Notice.h"
#include "flow/shell/UIPopup_StandIn.h"
#include "flow/GameManager.h"
#include "flow/boot/InitLoading.h"
#include "lobby/UILobbyMainPage.h"
#include "lobby/UILobbyStandIn.h"
#include "lobby/UIMain.h"

void RegisterShellComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<UIManager>("UIManager");
    ComponentRegistry::Register<UIMain>("UIMain");
    ComponentRegistry::Register<UIPopupManager>("UIPopupManager");
    ComponentRegistry::Register<UIPopup>("UIPopup");
    ComponentRegistry::Register<UIPopup_Notice>("UIPopup_Notice");
    ComponentRegistry::Register<UIPopup_StandIn>("UIPopup_StandIn");
    ComponentRegistry::Register<UIGoldGem>("UIGoldGem");
    ComponentRegistry::Register<UINumericChange>("UINumericChange");
    ComponentRegistry::Register<UIGoodsList>("UIGoodsList");
    ComponentRegistry::Register<UILobbyMainPage>("UILobbyMainPage");
    ComponentRegistry::Register<UILobbyStandIn>("UILobbyStandIn");
    ComponentRegistry::Register<GameManager>("GameManager");
    ComponentRegistry::Register<InitLoading>("InitLoading");
}
