/*
 * Keeps the Select and Buy buttons in step with the character centred in a scrolling list, and
 * carries out either action for a team slot. The centre comes in through CharacterChange messages,
 * or through Update when none has been heard since Open, and both end in ShowCharacter.
 * currentSelectCharacterIndex is what the buttons were last set for, and OnSelect and OnBuy act on
 * it. Open has to give the slot first, as OnSelect sends that number on.
 */
#include "popups/league/UIPopup_BattleModeSelectCharacter.h"

#include "core/SoundManager.h"
#include "core/UIConfig.h"
#include "core/UIMessageProcess.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "data/types/ItemPriceType.h"
#include "engine/scene/GameObject.h"
#include "flow/GameManager.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "pages/select/UIScrollView_Character.h"

namespace {

// A screen without its currency pictures shows the goods pictures of gold and gems.
std::string CurrencyIcon(bool gem) {
    const UIConfig* config = UIConfig::IsInstance() ? UIConfig::instance() : nullptr;
    const std::string icon = config ? (gem ? config->gemIcon : config->goldIcon) : std::string();
    return !icon.empty() ? icon : gem ? "Goods_Gem" : "Goods_Gold";
}

}  // namespace

void UIPopup_BattleModeSelectCharacter::Awake() {
    UIPopup::Awake();
    eng::BindWidgets(gameObject(), CharacterScrollView, ButtonSelect, ButtonBuy, ButtonDisable, Text_Price, Price_Icon);
    BindMessage("OnSelect", [this] { OnSelect(); });
    BindMessage("OnBuy", [this] { OnBuy(); });
}

void UIPopup_BattleModeSelectCharacter::InitList() {
    if (CharacterScrollView) CharacterScrollView->InitList();
}

void UIPopup_BattleModeSelectCharacter::Open(int slot) {
    slotNo = slot;
    // Lets Update look at the list's centre once more for this opening, unless a message arrives
    // first.
    heardReport_ = false;
}

void UIPopup_BattleModeSelectCharacter::OnMessage(const UIMessage& message) {
    if (message.messageID != UIMessageDefine::CharacterChange) return;
    heardReport_ = true;
    ShowCharacter(message.param1);
}

// The list reports its first centre in the frame the popup opens, before the popup stack has
// taken the popup in to hear it; the popup catches up with the list's centre then.
void UIPopup_BattleModeSelectCharacter::Update() {
    // Without a selected item the flag stays unset, so the check repeats each frame until the list
    // has a centre.
    if (heardReport_ || !CharacterScrollView || !CharacterScrollView->selectItem) return;
    heardReport_ = true;
    const int centre = CharacterScrollView->GetCurrentSelectCharacterIndex();
    if (centre != currentSelectCharacterIndex) ShowCharacter(centre);
}

void UIPopup_BattleModeSelectCharacter::ShowCharacter(int characterNo) {
    currentSelectCharacterIndex = characterNo;
    shell::Show(ButtonDisable, false);
    if (UserDataManager::instance()->IsCharacterUnlock(currentSelectCharacterIndex)) {
        shell::Show(ButtonSelect, true);
        shell::Show(ButtonBuy, false);
        return;
    }
    shell::Show(ButtonSelect, false);
    shell::Show(ButtonBuy, true);
    const TableCharacterInfo* row = TableManager::instance()->GetCharacterInfo(currentSelectCharacterIndex);
    if (!row) return;
    const bool gem = row->PriceType == ItemPriceType::gem;
    // A price type that is neither gold nor gems leaves the price and icon as they were; OnBuy
    // likewise returns without charging.
    if (!gem && row->PriceType != ItemPriceType::gold) return;
    if (Text_Price) Text_Price->SetText(std::to_string(row->Price));
    if (Price_Icon) Price_Icon->SetSprite(CurrencyIcon(gem));
}

void UIPopup_BattleModeSelectCharacter::OnSelect() {
    if (SoundManager::IsInstance()) SoundManager::instance()->PlayButtonClick2();
    // The list has not yet reported its new centre: the press waits for it.
    if (!CharacterScrollView || CharacterScrollView->GetCurrentSelectCharacterIndex() != currentSelectCharacterIndex)
        return;
    // Only an owned character goes into a team.
    if (!UserDataManager::instance()->IsCharacterUnlock(currentSelectCharacterIndex)) return;
    // The close is asked for before the message goes out, so receivers react after it. The slot
    // and character are members and are still there to be read.
    OnClosePopup();
    UIMessage m;
    m.messageID = UIMessageDefine::SelectBattleModeCharacter;
    m.param1 = slotNo;
    m.param2 = currentSelectCharacterIndex;
    UIMessageProcess::instance()->ProcessMessage(m);
}

void UIPopup_BattleModeSelectCharacter::OnBuy() {
    const TableCharacterInfo* row = TableManager::instance()->GetCharacterInfo(currentSelectCharacterIndex);
    if (!row) return;
    UserDataManager* data = UserDataManager::instance();
    // Ownership is checked again at the press, so a repeated press on a character already bought
    // does not charge twice.
    if (data->IsCharacterUnlock(currentSelectCharacterIndex)) return;
    UIManager* ui = UIManager::instance();
    UIPopupManager* popups = ui->GetPopup();
    UIGoldGem* display = ui->GetGoldGem();
    const int price = row->Price;
    // The step is a local that lasts until the function returns, so it has to be begun before the
    // payment to cover both the payment and the character.
    const auto step = data->BeginStep();  // the price and the fighter in one save
    if (row->PriceType == ItemPriceType::gold) {
        // A balance equal to the price is enough: 500 gold buys at 500, while 499 brings the
        // notice and returns before anything is spent.
        if (data->GetGold() < price) {
            if (popups) popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, kTooLittleGoldWord);
            return;
        }
        data->UseGold(price);
        if (display) display->RefreshGold(-price);
    } else if (row->PriceType == ItemPriceType::gem) {
        if (data->GetGem() < price) {
            if (popups) popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, kTooFewGemsWord);
            return;
        }
        data->UseGem(price);
        if (display) display->RefreshGem(-price);
    } else {
        return;
    }
    data->AddCharacterAmount(currentSelectCharacterIndex, 0);
    if (CharacterScrollView) CharacterScrollView->RefreshCurrentItem();
    // The centre has not moved, so the buttons are switched here directly, to the same state
    // ShowCharacter gives an owned character.
    shell::Show(ButtonSelect, true);
    shell::Show(ButtonBuy, false);
    GameManager::instance()->CheckUnlockBattleModeNew();
}
