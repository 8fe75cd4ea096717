/*
 * Lets the player station a character in one training slot, or buy it first. Open fixes the slot,
 * CharacterChange messages set the current character, and ShowButtons picks one of three buttons
 * for it from the saved data. OnSelect writes the slot and closes the popup; OnClosed then sends
 * the choice on, so the save comes before the message. OnBuy adds the character but leaves the
 * popup open and chosen_ at 0, so closing after a mere purchase sends nothing.
 */
#include "popups/training/UIPopup_TrainingCharacterSelect.h"

#include <string>

#include "core/SoundManager.h"
#include "core/UIConfig.h"
#include "core/UIMessageProcess.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "flow/GameManager.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "pages/select/UIScrollView_Character.h"

// InitList and Open call this as well as Awake, so they work whichever runs first; later calls
// return at once.
void UIPopup_TrainingCharacterSelect::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    eng::BindWidgets(gameObject(), CharacterScrollView, ButtonSelect, ButtonBuy, ButtonDisable, Text_Price, Price_Icon);
}

void UIPopup_TrainingCharacterSelect::Awake() {
    UIPopup::Awake();
    BindWidgets();
    BindMessage("OnSelect", [this] { OnSelect(); });
    BindMessage("OnBuy", [this] { OnBuy(); });
}

void UIPopup_TrainingCharacterSelect::InitList() {
    BindWidgets();
    if (CharacterScrollView) CharacterScrollView->InitList();
}

void UIPopup_TrainingCharacterSelect::Open(int slot) {
    BindWidgets();
    slotNo_ = slot;
    chosen_ = 0;
    if (CharacterScrollView) CharacterScrollView->Reset();
    // Until the list announces its centred character, the one it last announced decides.
    if (currentSelectCharacterIndex_ > 0) ShowButtons(currentSelectCharacterIndex_);
}

void UIPopup_TrainingCharacterSelect::OnMessage(const UIMessage& message) {
    if (message.messageID != UIMessageDefine::CharacterChange) return;
    currentSelectCharacterIndex_ = message.param1;
    ShowButtons(currentSelectCharacterIndex_);
}

void UIPopup_TrainingCharacterSelect::ShowButtons(int characterNo) {
    UserDataManager* data = UserDataManager::instance();
    // Training is tested before ownership, so a character that is both owned and stationed gets
    // the greyed button, not Select.
    if (data->IsLobbyCharacterTraining(characterNo)) {
        shell::Show(ButtonDisable, true);
        shell::Show(ButtonSelect, false);
        shell::Show(ButtonBuy, false);
        return;
    }
    shell::Show(ButtonDisable, false);
    if (data->IsCharacterUnlock(characterNo)) {
        shell::Show(ButtonSelect, true);
        shell::Show(ButtonBuy, false);
        return;
    }
    shell::Show(ButtonSelect, false);
    shell::Show(ButtonBuy, true);
    const TableCharacterInfo* row = TableManager::instance()->GetCharacterInfo(characterNo);
    // A missing row counts as unpriced, so row is read below only when priced is true.
    const bool priced = row && (row->PriceType == ItemPriceType::gold || row->PriceType == ItemPriceType::gem);
    // A price kind the buy does not know shows no price rather than the last character's.
    if (Text_Price) Text_Price->SetText(priced ? std::to_string(row->Price) : std::string());
    if (Price_Icon) {
        Price_Icon->gameObject().SetActive(priced);
        if (priced)
            if (const UIConfig* config = UIConfig::instance())
                Price_Icon->SetSprite(row->PriceType == ItemPriceType::gold ? config->goldIcon : config->gemIcon);
    }
}

void UIPopup_TrainingCharacterSelect::OnSelect() {
    SoundManager::instance()->PlayButtonClick2();
    // A chosen_ above 0 means this opening has already stationed someone, so a second press
    // changes nothing.
    if (!CharacterScrollView || chosen_ > 0) return;
    const int c = CharacterScrollView->GetCurrentSelectCharacterIndex();
    // The buttons were chosen for the announced character; if the list reports 7 while 5 was
    // announced last, the press is dropped.
    if (c != currentSelectCharacterIndex_) return;
    UserDataManager* data = UserDataManager::instance();
    // The button is only shown for these; a stale press still stations nobody wrongly.
    if (!data->IsCharacterUnlock(c) || data->IsLobbyCharacterTraining(c)) return;
    // An occupied slot keeps its character: a new one is stored only where characterNo is 0 or
    // less, or no slot record is found.
    if (const UserLobbyTrainingInfo* slot = data->GetLobbyTrainingCharacterInfo(slotNo_); slot && slot->characterNo > 0)
        return;
    data->SetLobbyTrainingCharacter(slotNo_, c);
    chosen_ = c;
    UIPopupManager* popups = UIManager::instance()->GetPopup();
    // chosen_ must be set by now, because OnClosed reads it. Off the stack there is no close to
    // wait for, so OnClosed is called directly.
    if (popups && popups->IsOpen(&gameObject())) CloseSelf();
    else OnClosed();
}

void UIPopup_TrainingCharacterSelect::OnClosed() {
    if (chosen_ <= 0) return;
    UIMessage m;
    m.messageID = UIMessageDefine::SelectTrainingCharacter;
    m.param1 = slotNo_;
    m.param2 = chosen_;
    // Cleared before the message goes out, so a repeated OnClosed, even one raised by the handler,
    // sends nothing.
    chosen_ = 0;
    UIMessageProcess::instance()->ProcessMessage(m);
}

void UIPopup_TrainingCharacterSelect::OnBuy() {
    const int no = currentSelectCharacterIndex_;
    const TableCharacterInfo* row = TableManager::instance()->GetCharacterInfo(no);
    UserDataManager* data = UserDataManager::instance();
    if (!row || data->IsCharacterUnlock(no)) return;
    UIManager* ui = UIManager::instance();
    UIPopupManager* popups = ui->GetPopup();
    UIGoldGem* currency = ui->GetGoldGem();
    const auto step = data->BeginStep();  // the price and the fighter in one save
    if (row->PriceType == ItemPriceType::gold) {
        // An exact match is enough: with a price of 500, 500 gold buys and 499 brings the notice.
        if (data->GetGold() < row->Price) {
            if (popups) popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, kTooLittleGoldWord);
            return;
        }
        // A refused payment leaves before AddCharacterAmount, so no character is granted unpaid.
        if (!data->UseGold(row->Price)) return;
        if (currency) currency->RefreshGold(-row->Price);
    } else if (row->PriceType == ItemPriceType::gem) {
        if (data->GetGem() < row->Price) {
            if (popups) popups->OpenPopup_Notice(UIPopupOKStype::OKOnly, kTooFewGemsWord);
            return;
        }
        if (!data->UseGem(row->Price)) return;
        if (currency) currency->RefreshGem(-row->Price);
    } else {
        return;  // a price kind the buy does not know buys nothing
    }
    data->AddCharacterAmount(no, 0);
    if (CharacterScrollView) CharacterScrollView->RefreshCurrentItem();
    // Buying does not move the list, so the buttons are swapped here rather than on a
    // CharacterChange.
    shell::Show(ButtonSelect, true);
    shell::Show(ButtonBuy, false);
    if (GameManager::IsInstance()) GameManager::instance()->CheckUnlockBattleModeNew();
}
