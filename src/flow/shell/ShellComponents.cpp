/*
 * Ties each component name to its C++ type in the engine's registry, in one function that takes no
 * input and keeps no state here.
 */
#include "flow/shell/ShellComponents.h"

#include "engine/scene/Templates.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIGoodsList.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UINumericChange.h"
#include "flow/shell/UIPopup.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/UIPopup_Notice.h"
#include "flow/GameManager.h"
#include "flow/boot/InitLoading.h"
#include "flow/tutorial/UITutorialManager.h"
#include "lobby/UILobbyMainPage.h"
#include "lobby/UILobbyPageFrame.h"
#include "lobby/UIMain.h"
#include "lobby/UILobbyLeft.h"
#include "lobby/UILobbyRight.h"
#include "lobby/UILobbyTrainingDouble.h"
#include "pages/select/UICharacterSelect.h"
#include "pages/select/UIScrollView_Character.h"
#include "pages/select/UIScrollView_CharacterReady.h"
#include "pages/widgets/UIScrollItem_Character.h"

// Must run before any content naming these components is built, as the registry can only make
// types it has been told of. The string is the contract with content, and the template argument is
// the type made for it: renaming a class means keeping its string or changing the content with it.
// A new component needs both its header above and a line here.
void RegisterShellComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<UIManager>("UIManager");
    ComponentRegistry::Register<UIMain>("UIMain");
    ComponentRegistry::Register<UIPopupManager>("UIPopupManager");
    ComponentRegistry::Register<UIPopup>("UIPopup");
    ComponentRegistry::Register<UIPopup_Notice>("UIPopup_Notice");
    ComponentRegistry::Register<UIGoldGem>("UIGoldGem");
    ComponentRegistry::Register<UINumericChange>("UINumericChange");
    ComponentRegistry::Register<UIGoodsList>("UIGoodsList");
    ComponentRegistry::Register<UILobbyMainPage>("UILobbyMainPage");
    ComponentRegistry::Register<UILobbyPageFrame>("UILobbyPageFrame");
    ComponentRegistry::Register<GameManager>("GameManager");
    ComponentRegistry::Register<InitLoading>("InitLoading");
    ComponentRegistry::Register<UITutorialManager>("UITutorialManager");
    ComponentRegistry::Register<UILobbyLeft>("UILobbyLeft");
    ComponentRegistry::Register<UILobbyRight>("UILobbyRight");
    ComponentRegistry::Register<UILobbyTrainingDouble>("UILobbyTrainingDouble");
    ComponentRegistry::Register<UICharacterSelect>("UICharacterSelect");
    ComponentRegistry::Register<UIScrollView_Character>("UIScrollView_Character");
    // This type and UIScrollItem_CharacterVS have no header of their own in the list above; they
    // arrive through the character headers, so those includes serve more than one registration.
    ComponentRegistry::Register<UIScrollView_CharacterVS>("UIScrollView_CharacterVS");
    ComponentRegistry::Register<UIScrollView_CharacterReady>("UIScrollView_CharacterReady");
    ComponentRegistry::Register<UIScrollItem_Character>("UIScrollItem_Character");
    ComponentRegistry::Register<UIScrollItem_CharacterVS>("UIScrollItem_CharacterVS");
}
