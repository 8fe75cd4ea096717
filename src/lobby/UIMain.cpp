/*
 * Passes start-up, page changes and messages on to the lobby panels, and looks after the
 * chest-shop button. BindWidgets collects the panels once, with the three league pages held apart
 * from lobbyList, so the calls that fan out go through the list first and LeaguePages second.
 * SetChestShopInfo decides what the shop button displays and leaves a type in chestEnableType_,
 * which OpenChestShop later gives to the popup.
 */
#include "lobby/UIMain.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/UIConfig.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIGoodsList.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "lobby/UILobby.h"
#include "lobby/training/LobbyStageSlot.h"

namespace {

constexpr const char* kFreeCardGoods = "Goods_Card_Free";

}  // namespace

void UIMain::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& self = gameObject();
    // The league pages are bound before the scan below so that it can leave them out; a page in
    // both groups would get its calls twice.
    pageBattleNew = shell::Bind<UILobby>(self, "Page_BattleNew");
    pageBattle3VS3 = shell::Bind<UILobby>(self, "Page_Battle3VS3");
    pageBattleSurvival = shell::Bind<UILobby>(self, "Page_BattleSurvival");
    // Every other panel under the lobby root, in tree order.
    for (UILobby* panel : self.GetComponentsInChildren<UILobby>(true))
        if (panel != pageBattleNew && panel != pageBattle3VS3 && panel != pageBattleSurvival)
            lobbyList.push_back(panel);
    StageList = shell::BindObject(self, "StageList", false);
    if (StageList) stageSlots_ = StageList->GetComponent<LobbyStageSlot>();
    Main_ChestShop = shell::BindObject(self, "Main_ChestShop");
    Main_ChestShopGoods = shell::BindObject(self, "Main_ChestShop/Goods");
    ChestShopEnable = shell::BindObject(self, "Main_ChestShop/Enable");
    // Remembers the scene position before PlaceChestShop moves the button, since pages without a
    // place of their own go back to it.
    if (Main_ChestShop) chestShopHome_ = Main_ChestShop->localPosition();
}

void UIMain::Load(const nlohmann::json& values) {
    const auto places = values.find("chestShopPlaces");
    if (places == values.end() || !places->is_array()) return;
    for (const auto& place : *places) {
        const auto pages = place.find("pages");
        const auto at = place.find("position");
        // An entry without a page list or a two-part position is skipped and the rest are still
        // read. For example, pages [4, 8] with position [120, -40] stores (120, -40, 0) under both
        // 4 and 8, and a later entry for page 4 replaces the earlier one.
        if (pages == place.end() || !pages->is_array() || at == place.end() || !at->is_array() || at->size() != 2)
            continue;
        for (const auto& page : *pages)
            if (page.is_number_integer())
                chestShopPlaces_[page.get<int>()] = {(*at)[0].get<float>(), (*at)[1].get<float>(), 0};
    }
}

void UIMain::PlaceChestShop(UIPage page) {
    if (!Main_ChestShop) return;
    const auto it = chestShopPlaces_.find(static_cast<int>(page));
    Main_ChestShop->SetLocalPosition(it == chestShopPlaces_.end() ? chestShopHome_ : it->second);
}

void UIMain::Awake() {
    BindWidgets();
    BindMessage("OpenChestShop", [this] { OpenChestShop(); });
}

// Leaves out pages the scene lacks, so callers can use the pointers without a null test.
std::vector<UILobby*> UIMain::LeaguePages() const {
    std::vector<UILobby*> pages;
    for (UILobby* p : {pageBattleNew, pageBattle3VS3, pageBattleSurvival})
        if (p) pages.push_back(p);
    return pages;
}

void UIMain::OnEnable() {
    if (UIGoldGem* gold = UIManager::instance()->GetGoldGem()) {
        const UserDataManager* data = UserDataManager::instance();
        gold->SetGem(data->GetGem());
        gold->SetGold(data->GetGold());
    }
}

void UIMain::Init() {
    BindWidgets();
    for (UILobby* panel : lobbyList) panel->Init();
    for (UILobby* page : LeaguePages()) page->Init();
    if (stageSlots_) stageSlots_->InitList();
    // Init fills in the gem and gold counts itself, so they are current even if the component was
    // enabled earlier.
    OnEnable();
    shell::Show(ChestShopEnable, false);
}

void UIMain::ShowStageList(bool show) { shell::Show(StageList, show); }

void UIMain::ChangeLobbyPage(UIPage page) {
    BindWidgets();
    // The panels switch first; the stage list and the shop button follow once they have settled on
    // the new page.
    for (UILobby* panel : lobbyList) panel->ChangePage(page);
    for (UILobby* p : LeaguePages()) p->ChangePage(page);
    if (page == UIPage::page_Main) {
        ShowStageList(true);
        if (stageSlots_) stageSlots_->RefreshInfo();
        UserDataManager::instance()->LoadRotateCharacterInfo();
    } else {
        ShowStageList(false);
    }
    // On page_Play the shop button is left as it was, neither moved nor shown. On other pages it
    // is shown again, which also undoes an earlier HideChestShop.
    if (page != UIPage::page_Play) {
        PlaceChestShop(page);
        shell::Show(Main_ChestShop, true);
        SetChestShopInfo();
    }
}

// The value from IsEnableOpenChest picks one of three cases. Below 0, chest 1 is displayed without
// the enable mark; above 0, the value is the number of the chest to display; exactly 0 shows the
// free card. Only the last sets chestEnableType_ to 1, so it is reset to 0 first to clear what an
// earlier call left.
void UIMain::SetChestShopInfo() {
    chestEnableType_ = 0;
    const int c = UserDataManager::instance()->IsEnableOpenChest();
    UIGoodsList* goods = UIGoodsList::instance();
    if (c < 0) {
        goods->SetGoodsItem(Main_ChestShopGoods, TableManager::instance()->ChestGoodsInfo(1));
        shell::Show(ChestShopEnable, false);
    } else if (c > 0) {
        // A chest the shop does not sell (the first round's starter chest) has no shop row: its
        // own row in the chest list names its model.
        const TableManager* tables = TableManager::instance();
        std::string name = tables->ChestGoodsInfo(c);
        // The chest list is consulted only when the shop has no name for this chest. If both come
        // up empty, chest 1's goods name is used.
        if (const TableChestInfo* chest = name.empty() ? tables->GetChestInfo(c) : nullptr) name = chest->goods;
        if (name.empty()) name = tables->ChestGoodsInfo(1);
        goods->SetGoodsItem(Main_ChestShopGoods, name);
        shell::Show(ChestShopEnable, true);
    } else {
        // UIConfig is optional: without an instance, or without free-card goods set in it, the
        // built-in name kFreeCardGoods is used.
        const UIConfig* config = UIConfig::IsInstance() ? UIConfig::instance() : nullptr;
        if (config && config->freeCardGoods()) goods->SetGoodsItem(Main_ChestShopGoods, *config->freeCardGoods());
        else goods->SetGoodsItem(Main_ChestShopGoods, kFreeCardGoods);
        chestEnableType_ = 1;
        shell::Show(ChestShopEnable, true);
    }
}

void UIMain::OpenChestShop() {
    if (UIPopupManager* popups = UIManager::instance()->GetPopup()) popups->OpenPopup_ChestShop(chestEnableType_);
}

void UIMain::HideChestShop() { shell::Show(Main_ChestShop, false); }

void UIMain::OnMessage(const UIMessage& message) {
    for (UILobby* panel : lobbyList) panel->OnMessage(message);
    for (UILobby* p : LeaguePages()) p->OnMessage(message);
    if (stageSlots_) stageSlots_->OnMessage(message);
    // These two messages are also handled here, after the panels have had them: a chest update
    // redraws the shop button, and a loaded rank writes the rank score to the gold and gem bar.
    if (message.messageID == UIMessageDefine::UpdateChestNotify) SetChestShopInfo();
    if (message.messageID == UIMessageDefine::MyRankLoad)
        if (UIGoldGem* gold = UIManager::instance()->GetGoldGem()) gold->SetRankPoint(gold->rankScore());
}

// The first visible league page decides whether going back is allowed; with none visible it is.
bool UIMain::CheckGoBack() const {
    for (UILobby* p : LeaguePages())
        if (p->gameObject().activeInHierarchy()) return p->CheckGoBack();
    return true;
}
