/*
 * Enters the popups, their list items, the card and info widgets and the scripted reward video in
 * the component registry, so that templates can name them. Each entry ties a C++ type to the text
 * a template uses for it. The function keeps no state of its own and has to run before a template
 * naming one of these types is loaded.
 */
#include "popups/PopupComponents.h"

#include "engine/scene/Templates.h"
#include "pages/widgets/UICardCharacter.h"
#include "pages/widgets/UICardSkill.h"
#include "pages/widgets/UICardWeapon.h"
#include "pages/widgets/UICharacterInfo.h"
#include "pages/widgets/UICharacterInfo2.h"
#include "pages/widgets/UISkillInfo.h"
#include "pages/widgets/UIWeaponInfo.h"
#include "platform/ads/ScriptedRewardVideo.h"
#include "popups/cards/UIPopup_BuyCardItem.h"
#include "popups/cards/UIPopup_Upgrade.h"
#include "popups/cards/UIRoulettItem.h"
#include "popups/chest/UIItem_ChestReward.h"
#include "popups/chest/UIPopup_ChestOpen.h"
#include "popups/chest/UIPopup_ChestOpen2.h"
#include "popups/chest/UIPopup_TagMatchInfo.h"
#include "popups/chest/UIScrollItem_TagMatchReward.h"
#include "popups/league/UIPopup_BattleModeSelectCharacter.h"
#include "popups/league/UIPopup_BattleModeUnlock.h"
#include "popups/result/UIPopup_BattleModeGameResult.h"
#include "popups/result/UIPopup_GameResult.h"
#include "popups/shop/UIPopup_CardRefresh.h"
#include "popups/shop/UIPopup_ChestShop.h"
#include "popups/shop/UIPopup_Probabilities.h"
#include "popups/shop/UIScrollItem_ChestShopItem.h"
#include "popups/training/UIPopup_IdleRewardInfo.h"
#include "popups/training/UIPopup_TrainingCharacterSelect.h"
#include "popups/training/UIPopup_TrainingDouble.h"

void RegisterPopupComponents() {
    using eng::ComponentRegistry;
    // The type and the text are separate arguments: the compiler checks the type, but a misspelled
    // text still compiles and registers the component under the wrong name. A new popup needs its
    // include above and a line here.
    ComponentRegistry::Register<UIItem_ChestReward>("UIItem_ChestReward");
    ComponentRegistry::Register<UIPopup_ChestOpen2>("UIPopup_ChestOpen2");
    // A separate type from UIPopup_ChestOpen2, in spite of the similar name; InstallEconomyPorts
    // gives its ports to the other one.
    ComponentRegistry::Register<UIPopup_ChestOpen>("UIPopup_ChestOpen");
    ComponentRegistry::Register<UIPopup_ChestShop>("UIPopup_ChestShop");
    ComponentRegistry::Register<UIScrollItem_ChestShopItem>("UIScrollItem_ChestShopItem");
    ComponentRegistry::Register<UIPopup_CardRefresh>("UIPopup_CardRefresh");
    ComponentRegistry::Register<UIPopup_Probabilities>("UIPopup_Probabilities");
    ComponentRegistry::Register<UIPopup_TagMatchInfo>("UIPopup_TagMatchInfo");
    ComponentRegistry::Register<UIScrollItem_TagMatchReward>("UIScrollItem_TagMatchReward");
    // The card and info widgets come from the pages folder but are registered here along with the
    // popups.
    ComponentRegistry::Register<UICardCharacter>("UICardCharacter");
    ComponentRegistry::Register<UICardSkill>("UICardSkill");
    ComponentRegistry::Register<UICardWeapon>("UICardWeapon");
    ComponentRegistry::Register<UICharacterInfo>("UICharacterInfo");
    ComponentRegistry::Register<UICharacterInfo2>("UICharacterInfo2");
    ComponentRegistry::Register<UISkillInfo>("UISkillInfo");
    ComponentRegistry::Register<UIWeaponInfo>("UIWeaponInfo");
    ComponentRegistry::Register<UIRoulettItem>("UIRoulettItem");
    ComponentRegistry::Register<UIPopup_BuyCardItem>("UIPopup_BuyCardItem");
    ComponentRegistry::Register<UIPopup_Upgrade>("UIPopup_Upgrade");
    ComponentRegistry::Register<UIPopup_GameResult>("UIPopup_GameResult");
    ComponentRegistry::Register<UIPopup_BattleModeGameResult>("UIPopup_BattleModeGameResult");
    ComponentRegistry::Register<UIPopup_IdleRewardInfo>("UIPopup_IdleRewardInfo");
    ComponentRegistry::Register<UIPopup_TrainingCharacterSelect>("UIPopup_TrainingCharacterSelect");
    ComponentRegistry::Register<UIPopup_TrainingDouble>("UIPopup_TrainingDouble");
    ComponentRegistry::Register<UIPopup_BattleModeSelectCharacter>("UIPopup_BattleModeSelectCharacter");
    ComponentRegistry::Register<UIPopup_BattleModeUnlock>("UIPopup_BattleModeUnlock");
    // A platform component that RegisterPlatformComponents does not register, so a template naming
    // it depends on this function.
    ComponentRegistry::Register<ScriptedRewardVideo>("ScriptedRewardVideo");
}
