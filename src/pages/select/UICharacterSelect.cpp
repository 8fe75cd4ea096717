/*
 * Turns the highlighted character into a pick, a purchase or a visit to the upgrade page, under
 * rules that depend on the current game mode. A CharacterChange message names the highlighted
 * character, and SetSelectCharacterInfo then works out whether it may be picked or upgraded and
 * shows the matching buttons. The pick handlers rely on those flags, update selectCharacterList,
 * redraw the marks and send messages about the start button or the tag team. SetCharacterList
 * hands the picks to the game manager. Init has to run before OnEnable does its work, and picks
 * survive hiding the panel until ResetCharacterSelectInfo empties them.
 */
#include "pages/select/UICharacterSelect.h"

#include <algorithm>
#include <string>

#include "core/LocalizeManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "core/UIConfig.h"
#include "core/UIMessageProcess.h"
#include "data/config/GameConfig.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "pages/select/UIScrollView_Character.h"

namespace {

GameMode Mode() { return GameManager::instance()->GetGameMode(); }
// The modes in which OnSelectCharacter holds one pick and lets a new one replace it.
bool SingleMode(GameMode m) { return m == GameMode::Mode_Battle || m == GameMode::Mode_WorldTour; }

// A picked fighter says its line: the voice the character table names.
void PlayVoice(int characterNo) {
    const TableCharacterInfo* row = TableManager::instance()->GetCharacterInfo(characterNo);
    // An unknown character, a row without a sound or a missing sound manager just means silence;
    // the pick itself still stands.
    if (row && !row->Sound.empty() && SoundManager::IsInstance())
        SoundManager::instance()->PlayEffectSound(eng::AudioClip::Named(row->Sound));
}

}  // namespace

// Awake, Init and OnEnable all call this, so the widgets are there whichever runs first. The flag
// makes every later call return at once.
void UICharacterSelect::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& self = gameObject();
    SelectInfo = shell::BindObject(self, "SelectInfo");
    ButtonSelect = shell::BindObject(self, "SelectInfo/ButtonSelect");
    ButtonSelectVS = shell::BindObject(self, "SelectInfo/ButtonSelectVS");
    ButtonBuy = shell::BindObject(self, "SelectInfo/ButtonBuy");
    Text_Select = shell::Bind<eng::Text>(self, "SelectInfo/ButtonSelect");
    Text_Price = shell::Bind<eng::Text>(self, "SelectInfo/ButtonBuy/Price");
    Price_Icon = shell::Bind<eng::Image>(self, "SelectInfo/ButtonBuy/Icon");
    ButtonUpgrade = shell::BindObject(self, "SelectInfo/ButtonUpgrade");
    ButtonUpgradeDisable = shell::BindObject(self, "SelectInfo/ButtonUpgradeDisable");
    UpgradeEnableNotify = shell::BindObject(self, "SelectInfo/ButtonUpgrade/Notify", false);
    CharacterScrollView = shell::Bind<UIScrollView_Character>(self, "CharacterScrollView");
    CharacterScrollViewVS = shell::Bind<UIScrollView_CharacterVS>(self, "CharacterScrollViewVS");
}

void UICharacterSelect::Awake() {
    BindWidgets();
    BindMessage("OnSelectCharacter", [this] { OnSelectCharacter(); });
    BindMessage("OnSelectCharacterP1", [this] { OnSelectCharacterP1(); });
    BindMessage("OnSelectCharacterP2", [this] { OnSelectCharacterP2(); });
    BindMessage("OnBuy", [this] { OnBuy(); });
    BindMessage("OnUpgrade", [this] { OnUpgrade(); });
}

// Opens the gate that OnEnable checks and fills both lists, whatever the mode, so a later change
// between plain and duel needs no further setup.
void UICharacterSelect::Init() {
    BindWidgets();
    initialized_ = true;
    if (CharacterScrollView) CharacterScrollView->InitList();
    if (CharacterScrollViewVS) CharacterScrollViewVS->InitList();
}

// Drops the picks along with both lists' state. The panel keeps its picks when hidden, so without
// this call they would reappear on the next OnEnable.
void UICharacterSelect::ResetCharacterSelectInfo() {
    selectCharacterList.clear();
    if (CharacterScrollView) CharacterScrollView->Reset();
    if (CharacterScrollViewVS) CharacterScrollViewVS->Reset();
    ChangeSelectState(true);
}

// The plain list wins if both are active; null means neither is on screen, which callers must
// check.
UIScrollView_CharacterBase* UICharacterSelect::ShownList() const {
    if (CharacterScrollView && CharacterScrollView->gameObject().activeInHierarchy()) return CharacterScrollView;
    if (CharacterScrollViewVS && CharacterScrollViewVS->gameObject().activeInHierarchy()) return CharacterScrollViewVS;
    return nullptr;
}

// Draws or clears the player 1 mark in both lists. The slot is looked up in each list separately
// because picks are character numbers and the same character can sit at different positions. A
// negative number, the empty player 1 place of a duel, draws nothing.
void UICharacterSelect::MarkP1(int characterNo, bool enable, const std::string& no) {
    if (!CharacterScrollViewVS || characterNo < 0) return;
    CharacterScrollViewVS->SelectItemP1(CharacterScrollViewVS->GetSlotOfCharacter(characterNo), enable, no);
    if (CharacterScrollView)
        CharacterScrollView->SelectItemP1(CharacterScrollView->GetSlotOfCharacter(characterNo), enable, no);
}

// Player 2 exists only in the duel, so the plain list is left alone.
void UICharacterSelect::MarkP2(int characterNo, bool enable) {
    if (!CharacterScrollViewVS || characterNo < 0) return;
    CharacterScrollViewVS->SelectItemP2(CharacterScrollViewVS->GetSlotOfCharacter(characterNo), enable);
}

// Labels count from 1 in pick order. Called again after a removal it closes the gap: with A, B, C
// marked 1, 2, 3 and B taken out, C is redrawn as 2.
void UICharacterSelect::MarkTagPicks() {
    for (size_t i = 0; i < selectCharacterList.size(); ++i) MarkP1(selectCharacterList[i], true, std::to_string(i + 1));
}

void UICharacterSelect::Send(UIMessageDefine id, int p1, int p2, int p3) {
    UIMessage m;
    m.messageID = id;
    m.param1 = p1;
    m.param2 = p2;
    m.param3 = p3;
    UIMessageProcess::instance()->ProcessMessage(m);
}

// Shown again (a character-select page, or back from the upgrade page): the marks are redrawn and
// a complete pick is offered again, since the left panel withdraws its start button on entry.
void UICharacterSelect::OnEnable() {
    if (!initialized_) return;  // shown as the screen is built, before the UI starts
    BindWidgets();
    shell::Show(SelectInfo, true);
    // The 3VS3 and survival branch below is empty, so in those modes the plain list switched on
    // here stays as it is.
    if (CharacterScrollView) CharacterScrollView->gameObject().SetActive(true);
    ChangeSelectState(true);
    const GameMode mode = Mode();
    // List and pick button change together, because OnSelectCharacter reads the plain list while
    // the P1 and P2 handlers read the duel list.
    const auto showDuel = [this](bool duel) {
        if (CharacterScrollView) CharacterScrollView->gameObject().SetActive(!duel);
        if (CharacterScrollViewVS) CharacterScrollViewVS->gameObject().SetActive(duel);
        shell::Show(ButtonSelect, !duel);
        shell::Show(ButtonSelectVS, duel);
    };
    if (mode == GameMode::Mode_1on1) {
        showDuel(true);
        // A single entry is player 1's: when player 2 picks first, the list is created with two
        // entries, the first being -1.
        if (selectCharacterList.size() == 1) MarkP1(selectCharacterList[0], true, "1P");
        if (selectCharacterList.size() == 2) {
            MarkP1(selectCharacterList[0], true, "1P");
            MarkP2(selectCharacterList[1], true);
            // Two entries are not yet two players. With {-1, 7} only player 2's mark is drawn and
            // the start is not offered.
            if (selectCharacterList[0] >= 0 && selectCharacterList[1] >= 0) Send(UIMessageDefine::StartPlayEnable);
        }
    } else if (mode == GameMode::Mode_TagMatch) {
        showDuel(false);
        MarkTagPicks();
        // Two members are enough to start a tag match, though the team may grow to kMaxTagPicks.
        if (selectCharacterList.size() >= 2) Send(UIMessageDefine::StartPlayEnable);
    } else if (mode == GameMode::Mode_Battle3VS3 || mode == GameMode::Mode_BattleSurvival) {
    } else {
        showDuel(false);
        if (selectCharacterList.size() == 1) {
            MarkP1(selectCharacterList[0], true, "1P");
            Send(UIMessageDefine::StartPlayEnable);
        }
    }
}

void UICharacterSelect::OnMessage(const UIMessage& message) {
    // A hidden panel ignores everything, SetCharacterList included, so the picks must be requested
    // while it is still active.
    if (!gameObject().activeInHierarchy()) return;
    if (message.messageID == UIMessageDefine::CharacterChange) {
        // Kept as members because OnBuy acts on this character and then refreshes the buttons for
        // the same slot.
        currentSelectCharacterIndex = message.param1;
        currentSelectCharacterSlot = message.param2;
        SetSelectCharacterInfo(currentSelectCharacterIndex, currentSelectCharacterSlot);
    } else if (message.messageID == UIMessageDefine::SetCharacterList) {
        // The picks already are character numbers; a duel player without a pick has none to give.
        std::vector<int> characters;
        for (int no : selectCharacterList)
            if (no > 0) characters.push_back(no);
        GameManager::instance()->SetGameCharacterInfo(characters);
    }
}

// Keeps the label and the state in step. In a tag match the state also decides whether the next
// press adds the character or removes it.
void UICharacterSelect::ChangeSelectState(bool enable) {
    isSelectState_ = enable;
    if (Text_Select) LocalizeManager::instance()->SetWordText(*Text_Select, enable ? kWordSelect : kWordUnSelect);
}

// Sets the two flags and the buttons for the highlighted character. An unlocked one may be picked
// and upgraded; a rotation character may be picked in the 1on1 duel only and never upgraded
// through that; the rest get the buy button.
void UICharacterSelect::SetSelectCharacterInfo(int characterIndex, int /*slot*/) {
    UserDataManager* data = UserDataManager::instance();
    const GameMode mode = Mode();
    isCharacterSelectEnable = isCharacterUpgradeEnable = false;
    if (data->IsCharacterUnlock(characterIndex)) {
        isCharacterSelectEnable = isCharacterUpgradeEnable = true;
    } else if (mode == GameMode::Mode_1on1 && data->IsRotateCharacter(characterIndex)) {
        isCharacterSelectEnable = true;
    }
    if (isCharacterSelectEnable) {
        const bool duel = mode == GameMode::Mode_1on1;
        shell::Show(ButtonSelect, !duel);
        shell::Show(ButtonSelectVS, duel);
        shell::Show(ButtonBuy, false);
    } else {
        shell::Show(ButtonSelect, false);
        shell::Show(ButtonSelectVS, false);
        shell::Show(ButtonBuy, true);
        if (const TableCharacterInfo* row = TableManager::instance()->GetCharacterInfo(characterIndex)) {
            const UIConfig* config = UIConfig::instance();
            if (row->PriceType == ItemPriceType::gold || row->PriceType == ItemPriceType::gem) {
                if (Text_Price) Text_Price->SetText(std::to_string(row->Price));
                if (Price_Icon && config)
                    Price_Icon->SetSprite(row->PriceType == ItemPriceType::gold ? config->goldIcon : config->gemIcon);
            }
        }
    }
    if (mode == GameMode::Mode_TagMatch && isCharacterSelectEnable) {
        // Membership is tested before the limit, so a full team can still be reduced. With nine
        // picks, a member shows the unselect label, while an outsider loses the button.
        if (IsSelectCharacterAlready(characterIndex)) ChangeSelectState(false);
        else if (static_cast<int>(selectCharacterList.size()) >= kMaxTagPicks) shell::Show(ButtonSelect, false);
        else ChangeSelectState(true);
    }
    // The local duel is played with the fighters as they are: no way to the upgrade view there.
    const bool upgradeSide = mode != GameMode::Mode_1on1;
    shell::Show(ButtonUpgrade, upgradeSide && isCharacterUpgradeEnable);
    shell::Show(ButtonUpgradeDisable, upgradeSide && !isCharacterUpgradeEnable);
    if (UpgradeEnableNotify)
        UpgradeEnableNotify->SetActive(upgradeSide && isCharacterUpgradeEnable && data->IsEnableUpgrade(characterIndex));
}

// Stored time plus the configured wait, minus now. With 1000 stored and a wait of 300, the result
// is 200 at time 1100 and 0 at 1300, when picking opens again.
int UICharacterSelect::TagMatchCoolDownLeft() {
    return UserDataManager::instance()->TagMatchRefreshTime() + GameConfig::instance()->GetTagMatchRefreshTime() -
           TimeManager::instance()->GetCurrentTime();
}

// The plain list's button. Single modes replace the one pick, the tag match adds or removes a
// member, and other modes change nothing.
void UICharacterSelect::OnSelectCharacter() {
    SoundManager::instance()->PlayButtonClick2();
    const GameMode mode = Mode();
    if (!CharacterScrollView) return;
    const int slot = CharacterScrollView->GetCurrentSelectSlotIndex();
    // A negative slot means nothing is highlighted, so there is no character to read.
    if (slot < 0) return;
    const int no = CharacterScrollView->GetCurrentSelectCharacterIndex();
    if (SingleMode(mode)) {
        if (!isSelectState_ || !isCharacterSelectEnable) return;
        if (selectCharacterList.size() == 1) {
            // Pressing again on the current pick changes nothing, so neither the voice nor the
            // start message is repeated.
            if (selectCharacterList[0] == no) return;
            // The old mark has to go before the list is cleared, since its character number is
            // read from there.
            MarkP1(selectCharacterList[0], false, "");
            selectCharacterList.clear();
        }
        selectCharacterList.push_back(no);
        MarkP1(no, true, "1P");
        PlayVoice(no);
        Send(UIMessageDefine::StartPlayEnable);
    } else if (mode == GameMode::Mode_TagMatch) {
        if (!isCharacterSelectEnable) return;
        // While the tag match cools down the team is not picked at all: the start side would not
        // hear these picks, and a team it never heard of could not start.
        if (TagMatchCoolDownLeft() > 0) return;
        if (isSelectState_) {
            // The limit and the duplicate are tested again here, so the team stays unique and
            // within bounds even if the button's state lags behind.
            if (static_cast<int>(selectCharacterList.size()) >= kMaxTagPicks || IsSelectCharacterAlready(no)) return;
            selectCharacterList.push_back(no);
            const int count = static_cast<int>(selectCharacterList.size());
            // The second parameter is 1 only for the pick that makes the team two strong: the
            // first pick sends 0, the second 1, the third 0 again.
            Send(UIMessageDefine::CharacterSelect, no, count == 2 ? 1 : 0);
            MarkP1(no, true, std::to_string(count));
            PlayVoice(no);
            ChangeSelectState(false);
        } else {
            const int position = RemoveSelectCharacter(no);
            if (position < 0) return;
            // The second parameter is the member's place before removal; the third is 1 when fewer
            // than two members remain. Removing the first of two sends 0 and 1, the first of three
            // sends 0 and 0. The size is read after the erase, so this must follow
            // RemoveSelectCharacter.
            Send(UIMessageDefine::CharacterUnSelect, no, position, selectCharacterList.size() <= 1 ? 1 : 0);
            MarkP1(no, false, "");
            // Members behind the removed one have moved up, so their numbers are redrawn.
            MarkTagPicks();
            ChangeSelectState(true);
        }
    }
}

// Player 1 always owns entry 0. Nothing here compares it with entry 1, so both players may hold
// the same character.
void UICharacterSelect::OnSelectCharacterP1() {
    SoundManager::instance()->PlayButtonClick2();
    if (Mode() != GameMode::Mode_1on1 || !isSelectState_ || !isCharacterSelectEnable || !CharacterScrollViewVS) return;
    if (CharacterScrollViewVS->GetCurrentSelectSlotIndex() < 0) return;
    const int no = CharacterScrollViewVS->GetCurrentSelectCharacterIndex();
    if (selectCharacterList.empty()) {
        MarkP1(no, true, "1P");
        selectCharacterList.push_back(no);
    } else {
        if (selectCharacterList[0] == no) return;
        // Entry 0 is -1 when player 2 picked first; then there is no old mark to clear.
        if (selectCharacterList[0] >= 0) MarkP1(selectCharacterList[0], false, "");
        MarkP1(no, true, "1P");
        // Overwritten in place so that player 2's pick keeps entry 1.
        selectCharacterList[0] = no;
    }
    PlayVoice(no);
    if (selectCharacterList.size() == 2 && selectCharacterList[0] >= 0 && selectCharacterList[1] >= 0)
        Send(UIMessageDefine::StartPlayEnable);
}

// Mirrors OnSelectCharacterP1 for entry 1, with one more case for picking before player 1.
void UICharacterSelect::OnSelectCharacterP2() {
    SoundManager::instance()->PlayButtonClick2();
    if (Mode() != GameMode::Mode_1on1 || !isSelectState_ || !isCharacterSelectEnable || !CharacterScrollViewVS) return;
    if (CharacterScrollViewVS->GetCurrentSelectSlotIndex() < 0) return;
    const int no = CharacterScrollViewVS->GetCurrentSelectCharacterIndex();
    if (selectCharacterList.empty()) {
        MarkP2(no, true);
        // The -1 holds player 1's place. If player 2 takes 7 first, the list is {-1, 7}; when
        // player 1 then takes 3 it becomes {3, 7} and the start is offered.
        selectCharacterList = {-1, no};
    } else if (selectCharacterList.size() == 1) {
        MarkP2(no, true);
        selectCharacterList.push_back(no);
    } else {
        if (selectCharacterList[1] == no) return;
        if (selectCharacterList[1] >= 0) MarkP2(selectCharacterList[1], false);
        MarkP2(no, true);
        selectCharacterList[1] = no;
    }
    PlayVoice(no);
    if (selectCharacterList.size() == 2 && selectCharacterList[0] >= 0 && selectCharacterList[1] >= 0)
        Send(UIMessageDefine::StartPlayEnable);
}

// Buys the character named by the last CharacterChange. Too little gold or gems opens a notice and
// returns before anything is spent.
void UICharacterSelect::OnBuy() {
    const int no = currentSelectCharacterIndex;
    const TableCharacterInfo* row = TableManager::instance()->GetCharacterInfo(no);
    if (!row) return;
    UserDataManager* data = UserDataManager::instance();
    UIManager* ui = UIManager::instance();
    UIGoldGem* gold = ui->GetGoldGem();
    const auto step = data->BeginStep();  // the price and the fighter in one save
    if (row->PriceType == ItemPriceType::gold) {
        if (data->GetGold() < row->Price) {
            if (UIPopupManager* p = ui->GetPopup()) p->OpenPopup_Notice(UIPopupOKStype::OKOnly, 10087);
            return;
        }
        data->UseGold(row->Price);
        // The display is given the change, not the new balance, hence the negative price.
        if (gold) gold->RefreshGold(-row->Price);
    } else if (row->PriceType == ItemPriceType::gem) {
        if (data->GetGem() < row->Price) {
            if (UIPopupManager* p = ui->GetPopup()) p->OpenPopup_Notice(UIPopupOKStype::OKOnly, 10088);
            return;
        }
        data->UseGem(row->Price);
        if (gold) gold->RefreshGem(-row->Price);
    } else {
        // A character with any other price type is not sold here; returning now keeps it from
        // being added without payment.
        return;
    }
    data->AddCharacterAmount(no, 0);
    if (UIScrollView_CharacterBase* list = ShownList()) list->RefreshCurrentItem();
    // Must come after the character is added: the unlock check is read afresh here to choose
    // between the buy and the pick button.
    SetSelectCharacterInfo(currentSelectCharacterIndex, currentSelectCharacterSlot);
    GameManager::instance()->CheckUnlockBattleModeNew();
}

// The picks are left untouched, so OnEnable can redraw them when the player returns.
void UICharacterSelect::OnUpgrade() {
    SoundManager::instance()->PlayButtonClick();
    UIManager::instance()->ChangeLobbyPage(UIPage::page_CharacterUpgrade);
}

// Returns the place the character held, or -1 if it was not picked. Later picks move up by one:
// removing 8 from {4, 8, 5} returns 1 and leaves {4, 5}.
int UICharacterSelect::RemoveSelectCharacter(int characterNo) {
    auto it = std::find(selectCharacterList.begin(), selectCharacterList.end(), characterNo);
    if (it == selectCharacterList.end()) return -1;
    const int position = static_cast<int>(it - selectCharacterList.begin());
    selectCharacterList.erase(it);
    return position;
}

bool UICharacterSelect::IsSelectCharacterAlready(int characterNo) const {
    return std::find(selectCharacterList.begin(), selectCharacterList.end(), characterNo) != selectCharacterList.end();
}
