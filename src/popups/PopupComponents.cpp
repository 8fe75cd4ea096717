#include "popups/PopupComponents.h"

#include "engine/scene/Templates.h"
#include "popups/chest/UIItem_ChestReward.h"
#include "popups/chest/UIPopup_ChestOpen.h"
#include "popups/chest/UIPopup_ChestOpen2.h"
#include "popups/chest/UIPopup_TagMatchInfo.h"
#include "popups/chest/UIScrollItem_TagMatchReward.h"
#include "popups/shop/UIPopup_CardRefresh.h"
#include "popups/shop/UIPopup_ChestShop.h"
#include "popups/shop/UIScrollItem_ChestShopItem.h"

void RegisterEconomyPopupComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<UIItem_ChestReward>("UIItem_ChestReward");
    ComponentRegistry::Register<UIPopup_ChestOpen2>("UIPopup_ChestOpen2");
    ComponentRegistry::Register<UIPopup_ChestOpen>("UIPopup_ChestOpen");
    ComponentRegistry::Register<UIPopup_ChestShop>("UIPopup_ChestShop");
    ComponentRegistry::Register<UIScrollItem_ChestShopItem>("UIScrollItem_ChestShopItem");
    ComponentRegistry::Register<UIPopup_CardRefresh>("UIPopup_CardRefresh");
    ComponentRegistry::Register<UIPopup_TagMatchInfo>("UIPopup_TagMatchInfo");
    ComponentRegistry::Register<UIScrollItem_TagMatchReward>("UIScrollItem_TagMatchReward");
}
