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
#include "popups/result/UIPopup_BattleModeGameResult.h"
#include "popups/result/UIPopup_GameResult.h"

void RegisterPopupComponents() {
    using eng::ComponentRegistry;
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
    ComponentRegistry::Register<ScriptedRewardVideo>("ScriptedRewardVideo");
}
