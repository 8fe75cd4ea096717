/*
 * Builds the shop's two lists of rows and keeps the card offers current. InitList makes the rows;
 * OnEnable then redraws the chest rows and calls SetCardList, which rolls new offers when the
 * period is over, fills the card slots and starts the countdown. When the countdown ends it calls
 * SetCardList again, so the cycle goes on while the popup is active, until OnDisable or ClosePopup
 * stops it. A paid refresh enters the same path with refreshForce set. OnChest and OnCard switch
 * between the lists without rolling offers.
 */
#include "popups/shop/UIPopup_ChestShop.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>

#include "core/LocalizeManager.h"
#include "core/TimeManager.h"
#include "data/config/GameConfig.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "popups/shop/UIScrollItem_ChestShopItem.h"

namespace {

UIGoldGem* Currency() { return UIManager::instance()->GetGoldGem(); }

void ShowCurrency(bool rank) {
    if (UIGoldGem* g = Currency()) {
        g->Show(rank, true, true);
        g->SetEnable(true);
    }
}

// Whole seconds as hh:mm:ss, with the fraction dropped and negatives shown as zero: 3725.9 gives
// 01:02:05.
std::string TimeText(float t) {
    const int s = t > 0 ? static_cast<int>(t) : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, s % 3600 / 60, s % 60);
    return buf;
}

bool SoldFor(ItemPriceType kind) {
    return kind == ItemPriceType::gem || kind == ItemPriceType::gold || kind == ItemPriceType::showAds;
}

}  // namespace

void UIPopup_ChestShop::Load(const nlohmann::json& values) {
    rowTemplate_ = values.value("row", rowTemplate_);
    rowStep_ = values.value("rowStep", rowStep_);
    defaultTabColor = eng::ReadColor(values, "defaultTabColor", defaultTabColor);
    selectTabColor = eng::ReadColor(values, "selectTabColor", selectTabColor);
}

void UIPopup_ChestShop::BindWidgets() {
    // InitList and the tab handlers bind as well, in case they run before Awake; the flag keeps it
    // to one pass.
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& self = gameObject();
    chestList = shell::BindObject(self, "ChestList");
    cardList = shell::BindObject(self, "CardList");
    chestTab = shell::Bind<eng::Image>(self, "TabChest");
    cardTab = shell::Bind<eng::Image>(self, "TabCard");
    contentsParent = shell::BindObject(self, "ChestList/Rows");
    contentsParent2 = shell::BindObject(self, "CardList/Rows");
    cardRefreshInfo = shell::BindObject(self, "CardRefreshInfo");
    cardRefreshRemainTime = shell::Bind<eng::Text>(self, "CardRefreshInfo/RemainTime");
}

void UIPopup_ChestShop::Awake() {
    UIPopup::Awake();
    BindWidgets();
    BindMessage("OnChest", [this] { OnChest(); });
    BindMessage("OnCard", [this] { OnCard(); });
    BindMessage("OnRefershCard", [this] { OnRefershCard(); });
    BindMessage("OnProbabilities", [] {
        if (UIPopupManager* p = UIManager::instance()->GetPopup()) p->OpenPopup_Probabilities();
    });
}

// Kept for rows made later and passed on to rows that already exist, so it works before or after
// InitList.
void UIPopup_ChestShop::SetPorts(const EconomyPorts& ports) {
    ports_ = ports;
    for (auto* rows : {&itemList, &itemList2})
        for (UIScrollItem_ChestShopItem* row : *rows) row->SetPorts(ports);
}

// Returns null, with a logged error, when the parent is missing, the template can't be
// instantiated or it lacks the row component.
UIScrollItem_ChestShopItem* UIPopup_ChestShop::MakeRow(eng::GameObject* parent, int index) {
    eng::GameObject* made = parent ? eng::Templates::Instantiate(world(), rowTemplate_, parent) : nullptr;
    auto* row = made ? made->GetComponent<UIScrollItem_ChestShopItem>() : nullptr;
    if (!row) {
        eng::Log::Error("UIPopup_ChestShop: the row template " + rowTemplate_ + " has no row");
        return nullptr;
    }
    made->SetName("Row" + std::to_string(index));
    row->SetPorts(ports_);
    row->SetShop(this);
    return row;
}

void UIPopup_ChestShop::InitList() {
    BindWidgets();
    if (built_) return;
    built_ = true;
    for (const auto& [no, row] : TableManager::instance()->ChestShopProductList) {
        // Chest rows are Category 1 with a first price in gems, gold or a video; other products
        // get no row here.
        if (row.Category != 1 || !SoldFor(row.PriceType1)) continue;
        UIScrollItem_ChestShopItem* item = MakeRow(contentsParent, static_cast<int>(itemList.size()));
        if (!item) return;
        item->InitItem(row);
        item->gameObject().SetActive(true);
        itemList.push_back(item);
    }
    const int slots = GameConfig::instance()->GetCardSlotAmount();
    for (int i = 0; i < slots; ++i) {
        UIScrollItem_ChestShopItem* item = MakeRow(contentsParent2, i);
        if (!item) return;
        item->gameObject().SetActive(false);
        itemList2.push_back(item);
    }
    // Centred rows, one step apart.
    for (auto* rows : {&itemList, &itemList2}) {
        // Three rows at a step of 170 land on -170, 0 and 170. The size becomes a float before 1
        // is subtracted, since an unsigned zero would wrap.
        const float left = -(static_cast<float>(rows->size()) - 1) * rowStep_ / 2;
        for (size_t i = 0; i < rows->size(); ++i) (*rows)[i]->gameObject().SetLocalPosition({left + i * rowStep_, 0, 0});
    }
}

void UIPopup_ChestShop::OnEnable() {
    if (!built_) return;
    for (UIScrollItem_ChestShopItem* row : itemList)
        if (row->gameObject().activeSelf()) row->RefreshItem();
    SetCardList(false);
}

void UIPopup_ChestShop::OnDisable() { cardWait_.Stop(); }

void UIPopup_ChestShop::OnChest() {
    BindWidgets();
    shell::Show(chestList, true);
    shell::Show(cardList, false);
    if (chestTab) chestTab->SetColor(selectTabColor);
    if (cardTab) cardTab->SetColor(defaultTabColor);
    shell::Show(cardRefreshInfo, false);
    for (UIScrollItem_ChestShopItem* row : itemList)
        if (row->gameObject().activeSelf()) row->RefreshItem();
    ShowCurrency(false);
}

void UIPopup_ChestShop::OnCard() {
    BindWidgets();
    shell::Show(chestList, false);
    shell::Show(cardList, true);
    if (chestTab) chestTab->SetColor(defaultTabColor);
    if (cardTab) cardTab->SetColor(selectTabColor);
    shell::Show(cardRefreshInfo, true);
    ShowCurrency(false);
}

void UIPopup_ChestShop::ClosePopup() {
    cardWait_.Stop();
    ShowCurrency(true);
}

void UIPopup_ChestShop::SetCardList(bool refreshForce) {
    UserDataManager* data = UserDataManager::instance();
    // Seconds until the offers are due: a roll at 1000 with a period of 600 leaves 150 at 1450. It
    // is asked again after a roll, so the countdown starts from the new time.
    auto wait = [data] {
        return data->GetShopCardRefreshTime() + GameConfig::instance()->GetCardRefreshTime() -
               TimeManager::instance()->GetCurrentTime();
    };
    int remain = wait();
    if (remain <= 0 || refreshForce) {
        data->SetShopCardList();
        remain = wait();
    }
    const auto& offers = data->GetShopCardList();
    // All slots are hidden first, so fewer offers than last time leave no old card on show.
    for (UIScrollItem_ChestShopItem* row : itemList2) row->gameObject().SetActive(false);
    for (size_t i = 0; i < offers.size() && i < itemList2.size(); ++i) {
        const TableChestShopInfo* row = TableManager::instance()->ChestShopProductList.Find(offers[i].cardNo);
        // An offer whose product is not in the table leaves its slot hidden, without moving the
        // others up.
        if (!row) continue;
        itemList2[i]->gameObject().SetActive(true);
        itemList2[i]->InitItem(*row);
    }
    // SetFreeItem replaces the look InitItem just gave the first offer, so it has to come after.
    // The active check passes over a slot whose product wasn't found.
    if (!offers.empty() && !itemList2.empty() && itemList2[0]->gameObject().activeSelf()) itemList2[0]->SetFreeItem();
    StartWait(remain);
}

void UIPopup_ChestShop::StartWait(int waitTime) {
    cardWait_.Stop();
    // An inactive popup gets no countdown; OnEnable starts one through SetCardList.
    if (!gameObject().activeInHierarchy()) return;
    cardWait_ = StartCoroutine(Countdown(static_cast<float>(waitTime)));
}

eng::Task UIPopup_ChestShop::Countdown(float seconds) {
    const LanguageInfo word = LocalizeManager::instance()->Word(kRefreshWord);
    if (cardRefreshRemainTime && word.FontSize > 0) cardRefreshRemainTime->SetWordFontSize(word.FontSize);
    auto write = [&] {
        if (cardRefreshRemainTime) cardRefreshRemainTime->SetText(word.Text + TimeText(seconds));
    };
    int shown = static_cast<int>(seconds);
    write();
    // The loop ends once seconds drops below 1, about a second short of the full wait. SetCardList
    // then asks the clock again and, if time is left, starts another short countdown instead of
    // rolling.
    while (static_cast<int>(seconds) > 0) {
        co_await eng::WaitRealtime(1.0f / 60);
        seconds -= 1.0f / 60;
        if (static_cast<int>(seconds) != shown) {
            shown = static_cast<int>(seconds);
            write();
        }
    }
    SetCardList(false);
}

void UIPopup_ChestShop::OnRefershCard() {
    if (UIPopupManager* p = UIManager::instance()->GetPopup()) {
        // The callback holds a weak reference, so an answer that comes after the shop is gone does
        // nothing.
        eng::WeakRef<UIPopup_ChestShop> self(this);
        p->OpenPopup_CardRefersh([self](int result) {
            if (UIPopup_ChestShop* shop = self.get(); shop && result == 1) shop->SetCardList(true);
        });
    }
}
