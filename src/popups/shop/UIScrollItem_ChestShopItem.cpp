/*
 * Drives one row of the shop: it shows a product and sells or grants it. InitItem stores the
 * product in info, which the other methods read, so it has to run first; it also draws card rows,
 * while RefreshItem draws chest rows from the saved state. Purchases go through Pay and then the
 * grant, free and video rewards through TakeRow, and the handlers hold a save step across the
 * whole change. A video answer comes back in OnVideoAnswer, unless the row was redrawn or hidden
 * in the meantime, which cancels the request.
 */
#include "popups/shop/UIScrollItem_ChestShopItem.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <string>
#include <utility>

#include "ports/IRewardVideo.h"
#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/UIMessageProcess.h"
#include "data/config/GameConfig.h"
#include "data/save/UserDataManager.h"
#include "data/tables/FindChestList.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIGoodsList.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "pages/widgets/CardRules.h"
#include "popups/chest/RewardWords.h"

namespace {

UIPopupManager* Popups() { return UIManager::instance()->GetPopup(); }
UIGoldGem* Currency() { return UIManager::instance()->GetGoldGem(); }
int Now() { return TimeManager::instance()->GetCurrentTime(); }

void Notice(int word) {
    if (UIPopupManager* p = Popups()) p->OpenPopup_Notice(UIPopupOKStype::OKOnly, word);
}

void Broadcast(UIMessageDefine id) {
    UIMessage m;
    m.messageID = id;
    UIMessageProcess::instance()->ProcessMessage(m);
}

void SetWord(eng::Text* text, int word) {
    if (text) LocalizeManager::instance()->SetWordText(*text, word);
}

// An item's name under its card: the word's text at the label's own size, so two-word names fit.
void SetItemName(eng::Text* text, int word) {
    if (text) text->SetText(LocalizeManager::instance()->Word(word).Text);
}

void SetText(eng::Text* text, std::string s) {
    if (text) text->SetText(std::move(s));
}

// Seconds until the free chest is due again; 0 or less when it is due.
int FreeChestRemain() {
    // With the last start at 1000 and a period of 600, 150 seconds are left at 1450 and none at
    // 1600.
    return UserDataManager::instance()->ShopChestRefreshTime() + GameConfig::instance()->GetChestRefreshTime() - Now();
}

}  // namespace

// A key missing from values keeps the icon already set.
void UIScrollItem_ChestShopItem::Load(const nlohmann::json& values) {
    gemIcon_ = values.value("gemIcon", gemIcon_);
    goldIcon_ = values.value("goldIcon", goldIcon_);
}

void UIScrollItem_ChestShopItem::BindWidgets() {
    // InitItem, RefreshItem and SetFreeItem bind too, since the shop may call them before Awake
    // has run; the flag makes later calls return at once.
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& self = gameObject();
    auto obj = [&](const char* path) { return shell::BindObject(self, path); };
    auto text = [&](const char* path) { return shell::Bind<eng::Text>(self, path); };
    auto image = [&](const char* path) { return shell::Bind<eng::Image>(self, path); };
    Goods = obj("Goods");
    ItemName = text("ItemName");
    // The row has two views, Free and Inventory. The drawing methods show one and hide the other,
    // or hide both for a chest priced in a kind that isn't sold.
    freeItem = obj("Free");
    freeTimeRemain = text("Free/TimeRemain");
    freeChest = text("Free/Label");
    freeItemAmount = text("Free/Amount");
    freebuttonEnable = obj("Free/ButtonFree");
    freebuttonEnableAds = obj("Free/ButtonAds");
    freebuttonDisable = obj("Free/ButtonDisable");
    freebuttonAlready = obj("Free/Already");
    inventory = obj("Inventory");
    inventoryType = text("Inventory/Type");
    inventoryItem = obj("Inventory/Item");
    inventoryAmount = text("Inventory/Item/Amount");
    inventoryOpenEnable = obj("Inventory/Item/ButtonOpen");
    inventoryBuy = obj("Inventory/Buy");
    // One holds a card's single price; Two holds a chest's two offers, each with its own amount,
    // price and icon.
    inventoryBuyOne = obj("Inventory/Buy/One");
    inventoryBuyPrice = text("Inventory/Buy/One/Price");
    inventoryBuyPriceIcon = image("Inventory/Buy/One/PriceIcon");
    inventoryBuyTwo = obj("Inventory/Buy/Two");
    inventoryBuyAmount01 = text("Inventory/Buy/Two/Buy01/Amount");
    inventoryBuyPrice01 = text("Inventory/Buy/Two/Buy01/Price");
    inventoryBuyPriceIcon01 = image("Inventory/Buy/Two/Buy01/PriceIcon");
    inventoryBuyAmount02 = text("Inventory/Buy/Two/Buy02/Amount");
    inventoryBuyPrice02 = text("Inventory/Buy/Two/Buy02/Price");
    inventoryBuyPriceIcon02 = image("Inventory/Buy/Two/Buy02/PriceIcon");
    inventoryOpenAlready = obj("Inventory/Already");
}

void UIScrollItem_ChestShopItem::Awake() {
    BindWidgets();
    // Every button of a row clicks, whatever it then does.
    auto click = [] { if (SoundManager::IsInstance()) SoundManager::instance()->PlayButtonClick2(); };
    BindMessage("OnOpenFreeChest", [this, click] { click(); OnOpenFreeChest(); });
    BindMessage("OnOpenFreeChestAds", [this, click] { click(); OnOpenFreeChestAds(); });
    BindMessage("OnOpenChest", [this, click] { click(); OnOpenChest(); });
    BindMessage("OnBuyCard", [this, click] { click(); OnBuyCard(); });
    BindMessage("OnBuyChest", [this, click](const eng::MessageArg& arg) {
        click();
        // The button says which of the two offers it means through an int argument; a message
        // without an int clicks but buys nothing.
        if (const int* type = std::get_if<int>(&arg)) OnBuyChest(*type);
    });
}

// Hidden with the shop: its countdown stops, and a pending video answer is void.
void UIScrollItem_ChestShopItem::OnDisable() {
    // Nothing is lost by stopping: the period's start is in the save, and RefreshItem works out
    // the remaining time when the shop is shown again.
    waitTimer.Stop();
    video_.Cancel();
}

// A card row's title (character, weapon or skill cards) keeps the label's own size, so the titles
// read alike from card to card; a chest's name takes its word's size.
void UIScrollItem_ChestShopItem::SetName() {
    if (info.Category == 2) SetItemName(ItemName, info.Name);
    else SetWord(ItemName, info.Name);
}

// A card row names its card (the fighter, weapon or skill) under the card picture; the word
// "Cards" when the item has no name.
int UIScrollItem_ChestShopItem::ItemWord() const {
    const int word = RewardWords::NameWord(info.ItemType, info.Item);
    return word != 0 ? word : kCardWord;
}

// Writes the amount even when there is no icon. A kind other than gem or gold leaves the icon's
// sprite as it was.
void UIScrollItem_ChestShopItem::SetPrice(eng::Text* price, eng::Image* icon, ItemPriceType kind, int amount) {
    SetText(price, std::to_string(amount));
    if (!icon) return;
    if (kind == ItemPriceType::gem) icon->SetSprite(gemIcon_);
    else if (kind == ItemPriceType::gold) icon->SetSprite(goldIcon_);
}

// Stores the product and draws its name and picture, and for a card row the rest as well. Card
// slots are filled again with new offers, so this can run many times on one row and sets both
// views' visibility each time it draws a card.
void UIScrollItem_ChestShopItem::InitItem(const TableChestShopInfo& row) {
    BindWidgets();
    info = row;
    // A pending video answer would be applied to whatever info holds by then, so a request made
    // for the former product is cancelled.
    video_.Cancel();
    SetName();
    // Kept because FillCard draws on it and OpenChest hands it to the chest popup.
    createGoods = UIGoodsList::instance()->SetGoodsItem(Goods, info.Goods);
    if (info.Category != 2) return;  // a chest row's look is set by RefreshItem
    cards::FillCard(createGoods, static_cast<int>(info.ItemType), info.Item);  // the offer's own card
    if (info.PriceType1 == ItemPriceType::gem || info.PriceType1 == ItemPriceType::gold) {
        shell::Show(freeItem, false);
        shell::Show(inventory, true);
        SetItemName(inventoryType, ItemWord());
        shell::Show(inventoryItem, true);
        shell::Show(inventoryOpenEnable, false);
        SetText(inventoryAmount, "x" + std::to_string(info.Amount1));
        SetPrice(inventoryBuyPrice, inventoryBuyPriceIcon, info.PriceType1, info.Price1);
        // State 1 under the product's number means the offer is used up; a bought or taken card
        // shows its "already" mark in place of the button.
        const bool bought = UserDataManager::instance()->GetShopCardState(info.ProductNo) == 1;
        shell::Show(inventoryOpenAlready, bought);
        shell::Show(inventoryBuy, !bought);
        shell::Show(inventoryBuyOne, !bought);
        shell::Show(inventoryBuyTwo, false);
    } else {
        // A card priced otherwise is a video card: the free view, taken for a video.
        shell::Show(freeItem, true);
        shell::Show(inventory, false);
        SetItemName(freeChest, ItemWord());
        const bool taken = UserDataManager::instance()->GetShopCardState(info.ProductNo) == 1;
        shell::Show(freebuttonEnable, false);
        shell::Show(freebuttonEnableAds, !taken);
        shell::Show(freebuttonDisable, false);
        shell::Show(freebuttonAlready, taken);
        SetText(freeTimeRemain, "");
        SetText(freeItemAmount, "x" + std::to_string(info.Amount1));
    }
}

// Chooses a chest row's view from the price kind and the number held. A gem or gold row uses the
// inventory view, with the open button if a chest is held and the two offers if not. A video row
// uses it only while a chest is held: with one in store it offers to open that, with none it shows
// the free view.
void UIScrollItem_ChestShopItem::RefreshItem() {
    BindWidgets();
    video_.Cancel();
    gameObject().SetLocalScale({1, 1, 1});
    SetName();
    shell::Show(inventoryOpenEnable, false);
    shell::Show(inventoryOpenAlready, false);
    shell::Show(freebuttonAlready, false);
    const UserChestInfo* held = UserDataManager::instance()->GetUserChestInfo(info.Item);
    // No saved record counts as no chests.
    const int n = held ? held->amount : 0;
    const bool paid = info.PriceType1 == ItemPriceType::gem || info.PriceType1 == ItemPriceType::gold;
    if (paid || n >= 1) {
        shell::Show(freeItem, false);
        shell::Show(inventory, true);
        // The row's name and picture already say it is a chest: no "Chest" under them.
        SetText(inventoryType, "");
        if (n > 0) ShowOwned(n);
        else ShowBuyTwo();
        return;
    }
    if (info.PriceType1 != ItemPriceType::showAds) {
        // A row priced in a kind the shop does not sell for: shown, not sold.
        shell::Show(freeItem, false);
        shell::Show(inventory, false);
        return;
    }
    shell::Show(freeItem, true);
    shell::Show(inventory, false);
    const int remain = FreeChestRemain();
    // The time is in whole seconds, so below 1 means due: the free button shows and no countdown
    // is needed. Otherwise the countdown runs, and the video button offers a chest before the
    // period is over.
    if (remain < 1) {
        shell::Show(freeChest ? &freeChest->gameObject() : nullptr, true);
        SetText(freeChest, "");
        shell::Show(freebuttonEnable, true);
        shell::Show(freebuttonEnableAds, false);
        shell::Show(freebuttonDisable, false);
        SetText(freeTimeRemain, "");
        SetText(freeItemAmount, "x" + std::to_string(info.Amount1));
        waitTimer.Stop();
    } else {
        shell::Show(freeChest ? &freeChest->gameObject() : nullptr, false);
        // Once the video has been used in this period, the disabled button takes the place of the
        // video button until the next period resets the flag.
        const bool usedVideo = UserDataManager::instance()->IsOpenFreeChestState() == 1;
        shell::Show(freebuttonEnableAds, !usedVideo);
        shell::Show(freebuttonDisable, usedVideo);
        shell::Show(freebuttonEnable, false);
        SetText(freeItemAmount, "");
        StartWait(remain);
    }
}

// Also sets enableOpenChest, which OnOpenChest checks; ShowBuyTwo clears it, so the flag follows
// the view.
void UIScrollItem_ChestShopItem::ShowOwned(int count) {
    shell::Show(inventoryItem, true);
    shell::Show(inventoryBuy, false);
    shell::Show(inventoryOpenEnable, true);
    SetText(inventoryAmount, "x" + std::to_string(count));
    enableOpenChest = true;
}

void UIScrollItem_ChestShopItem::ShowBuyTwo() {
    shell::Show(inventoryItem, false);
    shell::Show(inventoryBuy, true);
    shell::Show(inventoryOpenEnable, false);
    shell::Show(inventoryBuyOne, false);
    shell::Show(inventoryBuyTwo, true);
    SetText(inventoryBuyAmount01, "x" + std::to_string(info.Amount1));
    SetPrice(inventoryBuyPrice01, inventoryBuyPriceIcon01, info.PriceType1, info.Price1);
    SetText(inventoryBuyAmount02, "x" + std::to_string(info.Amount2));
    SetPrice(inventoryBuyPrice02, inventoryBuyPriceIcon02, info.PriceType2, info.Price2);
    enableOpenChest = false;
}

// Redraws from the count that AddChestAmount or OpenChest has just returned, without looking it up
// in the save again.
void UIScrollItem_ChestShopItem::RefreshChestInfo(int remainCount) {
    if (remainCount > 0) ShowOwned(remainCount);
    else ShowBuyTwo();
}

// Hours are not wrapped into days: 90061 seconds gives 25:01:01. A negative time shows as zero.
std::string UIScrollItem_ChestShopItem::TimeText(float t) {
    const int s = t > 0 ? static_cast<int>(t) : 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, s % 3600 / 60, s % 60);
    return buf;
}

void UIScrollItem_ChestShopItem::StartWait(int waitTime) {
    // The old countdown has to stop first: two running at once would both reach the end and add a
    // chest each.
    waitTimer.Stop();
    waitTimer = StartCoroutine(Countdown(static_cast<float>(waitTime)));
}

// Counts down on the label, then grants the chest. It wakes sixty times a second but rewrites the
// text only when the whole second changes, so from 5 the label goes to 4 after the first wait.
eng::Task UIScrollItem_ChestShopItem::Countdown(float seconds) {
    int shown = static_cast<int>(seconds);
    SetText(freeTimeRemain, TimeText(seconds));
    while (static_cast<int>(seconds) > 0) {
        co_await eng::WaitRealtime(1.0f / 60);
        seconds -= 1.0f / 60;
        if (static_cast<int>(seconds) != shown) {
            shown = static_cast<int>(seconds);
            SetText(freeTimeRemain, TimeText(seconds));
        }
    }
    // The loop ends as soon as seconds falls below 1, so this further delay comes before the
    // grant.
    co_await eng::WaitRealtime(kDueDelay);
    // The period ended with the shop open: one chest is added, and the next period starts.
    UserDataManager* data = UserDataManager::instance();
    // Held to the end of the coroutine, so the new start time, the reset video flag and the added
    // chest belong to one step.
    const auto step = data->BeginStep();
    data->SetShopChestRefreshTime(Now());
    data->ResetOpenFreeChest();
    data->AddChestAmount(info.Item, 1);
    // The row now holds a chest, so this shows the owned view and starts no new countdown.
    RefreshItem();
}

// Returns true only when the price has been taken, so callers must not grant anything on false.
// Too little gem or gold shows a notice; a refused charge or another price kind, such as a video,
// fails without one.
bool UIScrollItem_ChestShopItem::Pay(ItemPriceType kind, int price) {
    UserDataManager* data = UserDataManager::instance();
    if (kind == ItemPriceType::gem) {
        if (data->GetGem() < price) {
            Notice(kTooFewGemsWord);
            return false;
        }
        if (!data->UseGem(price)) return false;
        // The display is given the change, not the new balance, hence the minus sign.
        if (UIGoldGem* g = Currency()) g->RefreshGem(-price);
        return true;
    }
    if (kind == ItemPriceType::gold) {
        if (data->GetGold() < price) {
            Notice(kTooLittleGoldWord);
            return false;
        }
        if (!data->UseGold(price)) return false;
        if (UIGoldGem* g = Currency()) g->RefreshGold(-price);
        return true;
    }
    return false;
}

// Type 1 buys Amount1 for Price1 in PriceType1, type 2 the second set; other types and card rows
// are ignored.
void UIScrollItem_ChestShopItem::OnBuyChest(int type) {
    if (info.Category != 1 || (type != 1 && type != 2)) return;
    const ItemPriceType kind = type == 1 ? info.PriceType1 : info.PriceType2;
    const int price = type == 1 ? info.Price1 : info.Price2;
    const int amount = type == 1 ? info.Amount1 : info.Amount2;
    const auto step = UserDataManager::instance()->BeginStep();  // paid and got in one save
    if (!Pay(kind, price)) return;
    // The chests are added to the save, not opened; the returned count switches the row to its
    // open button.
    RefreshChestInfo(UserDataManager::instance()->AddChestAmount(info.Item, amount));
}

void UIScrollItem_ChestShopItem::OnOpenChest() {
    if (!enableOpenChest) return;
    // The chest taken, its picks (the popup's own step) and its counts are stored together.
    const auto step = UserDataManager::instance()->BeginStep();
    const int r = UserDataManager::instance()->OpenChest(info.Item);
    // A negative result means no chest was taken, so nothing is opened; otherwise r is the number
    // left, which RefreshChestInfo draws.
    if (r < 0) return;
    OpenChest();
    RefreshChestInfo(r);
    Broadcast(UIMessageDefine::UpdateChestNotify);
}

// Draws the chest's rewards, hands them to the opening popup and counts the opening for the daily
// mission and the achievement. It doesn't touch the number of chests held or the period: the
// callers settle those first.
void UIScrollItem_ChestShopItem::OpenChest() {
    TableManager* tables = TableManager::instance();
    UIPopupManager* popups = Popups();
    if (const TableChestInfo* chest = tables->GetChestInfo(info.Item); chest && popups) {
        FindChestList list;
        list.list = tables->OpenChest2(info.Item, 0, false);
        list.pickCount = chest->pickCount;
        list.adsPickCount = chest->adsPickCount;
        list.goods = chest->goods;
        // The shop is closed only when it is the top popup, so that no other popup is closed by
        // mistake. The callback passed on below opens the shop again.
        if (shop_ && popups->top() == &shop_->gameObject()) popups->ClosePopup(false);
        popups->OpenPopup_ChestOpen2(list, createGoods, [] {
            if (UIPopupManager* p = Popups()) p->OpenPopup_ChestShop(0);
        });
    }
    UserDataManager* data = UserDataManager::instance();
    data->UpdateDailyMissionRecord(DailyMissionType::openChest, 1);
    data->UpdateAchievementRecord(AchieveType::OpenChest, 1);
    Broadcast(UIMessageDefine::UpdateMissionNotify);
}

void UIScrollItem_ChestShopItem::OnOpenFreeChest() {
    // Checks the time again instead of relying on the button having been hidden; the limit matches
    // RefreshItem, which shows the button when less than 1 second remains.
    if (info.Category != 1 || info.PriceType1 != ItemPriceType::showAds || FreeChestRemain() > 0) return;
    UserDataManager* data = UserDataManager::instance();
    const auto step = data->BeginStep();  // the period taken and the chest's picks in one save
    // The next period starts now, stored with the chest's picks.
    data->SetShopChestRefreshTime(Now());
    // A new period also gives back its one video chest.
    data->ResetOpenFreeChest();
    TakeRow();
}

void UIScrollItem_ChestShopItem::GetItem() {
    const auto step = UserDataManager::instance()->BeginStep();  // paid and got in one save
    if (info.Category == 1) {
        UserDataManager::instance()->SetShopChestRefreshTime(Now());
        UserDataManager::instance()->Save();
    }
    TakeRow();
}

// Opens the row's chest or grants its card (the period time already stored), then marks it taken.
void UIScrollItem_ChestShopItem::TakeRow() {
    if (info.Category == 1) OpenChest();
    else if (info.Category == 2) {
        OpenCard();
        // Marks the offer as used, which InitItem, SetFreeItem and both card handlers read to keep
        // it from being taken twice.
        UserDataManager::instance()->SetShopCardState(info.ProductNo, 1);
    }
    if (info.Category == 1 || info.Category == 2) {
        shell::Show(freeChest ? &freeChest->gameObject() : nullptr, false);
        shell::Show(freebuttonEnable, false);
        shell::Show(freebuttonEnableAds, false);
        // A chest row comes back with the next period, so it gets the disabled button; a card is
        // gone until new offers come, so it gets the "already" mark.
        shell::Show(freebuttonDisable, info.Category == 1);
        shell::Show(freebuttonAlready, info.Category == 2);
        SetText(freeItemAmount, "");
    }
    Broadcast(UIMessageDefine::UpdateChestNotify);
}

// Checks everything that could refuse the reward before the video is asked for: the network, then
// whether this period's video chest or this card is already used, then whether there is a video
// source at all. Rows of other categories do nothing.
void UIScrollItem_ChestShopItem::OnOpenFreeChestAds() {
    if (!links_.IsReachable()) {
        Notice(kNoNetworkWord);
        return;
    }
    const bool chestRow = info.Category == 1;
    AdsType placement;
    if (chestRow) {
        if (UserDataManager::instance()->IsOpenFreeChestState() == 1) return;
        placement = AdsType::shopChest;
    } else if (info.Category == 2) {
        if (UserDataManager::instance()->GetShopCardState(info.ProductNo) == 1) return;
        placement = AdsType::shopCard;
    } else {
        return;
    }
    IRewardVideo* video = links_.video();
    if (!video) return;
    // chestRow is captured now, so the answer is handled as the kind of row that asked.
    video_.Ask(*this, *video, placement, [this, chestRow](int result) { OnVideoAnswer(result, chestRow); });
}

// An answer is logged as AdsClick and then as AdsSuccess or AdsFail. Only result 1 grants
// anything; the others leave the save as it was, so the player can ask again.
void UIScrollItem_ChestShopItem::OnVideoAnswer(int result, bool chestRow) {
    const char* label = chestRow ? "shopbox" : "shopcard";
    links_.Event("AdsClick", label);
    if (result != 1) {
        links_.Event("AdsFail", label);
        return;
    }
    links_.Event("AdsSuccess", label);
    const auto step = UserDataManager::instance()->BeginStep();  // paid and got in one save
    if (chestRow) {
        // The period's time and the used video are stored together, before the chest opens.
        UserDataManager::instance()->SetShopChestRefreshTime(Now());
        // Unlike OnOpenFreeChest, which clears the flag, this sets it: the period starts again,
        // but with its video already used.
        UserDataManager::instance()->SetOpenFreeChest();
        TakeRow();
    } else {
        GetItem();
    }
}

void UIScrollItem_ChestShopItem::OnBuyCard() {
    // Refuses a card already bought or taken, so a repeated press doesn't pay twice.
    if (info.Category != 2 || UserDataManager::instance()->GetShopCardState(info.ProductNo) == 1) return;
    const auto step = UserDataManager::instance()->BeginStep();  // paid and got in one save
    // Payment comes before the card is granted and marked; if it fails, the offer stays open.
    if (!Pay(info.PriceType1, info.Price1)) return;
    OpenCard();
    UserDataManager::instance()->SetShopCardState(info.ProductNo, 1);
    shell::Show(inventoryBuy, false);
    shell::Show(inventoryOpenAlready, true);
}

// Adds the offer's cards to the save and shows them in the card popup. The amounts held are read
// before the add, so the popup gets the count from before: with 7 held and 5 bought, currentAmount
// is 7 and Amount 5.
void UIScrollItem_ChestShopItem::OpenCard() {
    UserDataManager* data = UserDataManager::instance();
    FindChestInfo card;
    card.ItemType = info.ItemType;
    card.Item = info.Item;
    card.Amount = info.Amount1;
    card.probSum = 0;
    const UserCharacterInfo* c = data->GetCharacterInfo(info.Item);
    switch (info.ItemType) {
        case GameItemType::character:
            card.currentAmount = c ? c->amount : 0;
            // A true result from adding fighter cards leads to a check for a newly unlocked battle
            // mode, if a flow is linked.
            if (data->AddCharacterAmount(info.Item, info.Amount1))
                if (IEconomyFlow* flow = links_.flow()) flow->CheckUnlockBattleModeNew();
            break;
        case GameItemType::weapon:
            // Weapon cards are counted in the character's record, so the weapon's Item is looked
            // up as a character.
            card.currentAmount = c ? c->weaponAmount : 0;
            data->AddWeaponAmount(info.Item, info.Amount1);
            break;
        case GameItemType::skill:
            // Has to be read before AddSkillAmount, as a skill without a record is what counts as
            // new.
            card.isNewAccuire = data->GetSkillInfo(info.Item) == nullptr;
            card.currentAmount = card.isNewAccuire ? 0 : data->GetSkillAmount(info.Item);
            data->AddSkillAmount(info.Item, info.Amount1);
            break;
        default: return;  // no card of that kind to grant
    }
    if (UIPopupManager* p = Popups()) p->OpenPopup_CardOpen(card, [] {});
}

// Draws the free view for the card in info whatever its price kind; the shop calls it on the first
// slot right after InitItem. The card is taken through the video button, which works here because
// OnOpenFreeChestAds goes by category and not by price.
void UIScrollItem_ChestShopItem::SetFreeItem() {
    BindWidgets();
    video_.Cancel();
    shell::Show(inventory, false);
    shell::Show(freeItem, true);
    shell::Show(freeChest ? &freeChest->gameObject() : nullptr, true);
    SetItemName(freeChest, ItemWord());
    SetText(freeTimeRemain, "");
    SetText(freeItemAmount, "x" + std::to_string(info.Amount1));
    const bool taken = UserDataManager::instance()->GetShopCardState(info.ProductNo) == 1;
    shell::Show(freebuttonEnableAds, !taken);
    shell::Show(freebuttonDisable, false);
    shell::Show(freebuttonEnable, false);
    shell::Show(freebuttonAlready, taken);
}
