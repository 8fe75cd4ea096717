/*
 * Keeps one slot's character number, its widgets and its entry in the saved team in step. InitItem
 * reads the number from the save and SetCharacter draws it; from then on a
 * SelectBattleModeCharacter message changes the number, writes it back and redraws. characterNo
 * decides the state: above 0 the slot is filled, at 0 the guide is shown. The preview model is
 * held through a weak reference, and ReturnModel hands it back before a new one is made, when the
 * character moves away and when the component is disabled.
 */
#include "pages/league/UIBattle_SelectCharacter.h"

#include "core/UIMessageProcess.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "flow/GameManager.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "pages/widgets/FighterPose.h"
#include "pages/widgets/UICharacterInfo2.h"
#include "pages/widgets/UISkillInfo.h"
#include "pages/widgets/UIWeaponInfo.h"

namespace {

constexpr const char* kGuideClip = "UI_SelectGuide_Alert";
constexpr int kStandClip = 0;

}  // namespace

void UIBattle_SelectCharacter::Awake() {
    eng::BindWidgets(gameObject(), characterInfo, weaponInfo, skillInfo, characterPos, portrait, selectGuide, selectGuideAnim,
                     upgradeButton, upgradeEnable);
    BindMessage("OnSelect", [this] { OnSelect(); });
    BindMessage("OnUpgrade", [this] { OnUpgrade(); });
}

// Reads the number from the table row, so it is 0 while info is null, as it is for an empty slot.
int UIBattle_SelectCharacter::GetCharacterIndex() const { return info ? info->No : 0; }

void UIBattle_SelectCharacter::InitItem(int slotIdx) {
    slotIndex = slotIdx;
    const GameMode mode = GameManager::instance()->GetGameMode();
    characterNo = UserDataManager::instance()->GetBattleModeCharacter(mode, slotIndex);
    // The saved team is outside input: a number the tables do not know shows an empty slot.
    if (characterNo > 0 && !TableManager::instance()->GetCharacterInfo(characterNo)) characterNo = 0;
    SetCharacter();
}

// Hides widgets and nothing else: characterNo, info, the model and the guide are left to the
// caller.
void UIBattle_SelectCharacter::SetEmpty() {
    if (characterInfo) characterInfo->gameObject().SetActive(false);
    if (weaponInfo) weaponInfo->gameObject().SetActive(false);
    if (skillInfo) skillInfo->gameObject().SetActive(false);
    if (portrait) portrait->gameObject().SetActive(false);
    shell::Show(upgradeButton, false);
}

void UIBattle_SelectCharacter::SetCharacter() {
    // The three cards are needed together: a layout that lacks one draws nothing.
    if (!characterInfo || !weaponInfo || !skillInfo) return;
    if (characterNo <= 0) {
        info = nullptr;
        SetEmpty();
        shell::Show(selectGuide, true);
        return;
    }
    info = TableManager::instance()->GetCharacterInfo(characterNo);
    shell::Show(&characterInfo->gameObject(), true);
    shell::Show(&weaponInfo->gameObject(), true);
    shell::Show(&skillInfo->gameObject(), true);
    shell::Show(upgradeButton, true);
    if (portrait && info) {
        portrait->SetSprite(info->UI);
        portrait->gameObject().SetActive(true);
    }
    characterInfo->SetInfo(characterNo);
    weaponInfo->SetInfo(characterNo);
    skillInfo->SetInfoByCharacter(characterNo);
    CreateCharacter();
    // The picture stands in for the model only when there is none.
    if (portrait && createNinja) portrait->gameObject().SetActive(false);
    shell::Show(upgradeEnable, UserDataManager::instance()->IsEnableUpgrade(characterNo));
    shell::Show(selectGuide, false);
}

void UIBattle_SelectCharacter::ReturnModel() { cards::ReturnFighter(createNinja); }

void UIBattle_SelectCharacter::CreateCharacter() {
    // The old model goes back first, because the next line overwrites createNinja, the slot's
    // handle on it.
    ReturnModel();
    createNinja = cards::PoseFighter(characterNo, characterPos, {kModelScale, kModelScale, 1}, kStandClip);
}

void UIBattle_SelectCharacter::OnMessage(const UIMessage& message) {
    // The team written below is the current mode's, so a slot on a hidden page must not react: it
    // would write into another league's team.
    if (!gameObject().activeInHierarchy()) return;
    if (message.messageID == UIMessageDefine::SelectBattleModeCharacter) {
        const GameMode mode = GameManager::instance()->GetGameMode();
        UserDataManager* data = UserDataManager::instance();
        // With characters 3, 5 and 0 in slots 0 to 2, a message with param1 = 2 and param2 = 3
        // makes slot 0 clear itself, leaves slot 1 alone and fills slot 2, so the team ends as 0,
        // 5, 3.
        if (message.param1 == slotIndex) {
            // Choosing the character that already stands here touches neither the save nor the
            // model.
            if (message.param2 == characterNo) return;
            characterNo = message.param2;
            data->SetBattleModeCharacter(mode, slotIndex, characterNo);
            SetCharacter();
        } else if (message.param2 == characterNo && characterNo > 0) {
            // The character moves to the other slot: one character never stands in two.
            ReturnModel();
            SetEmpty();
            shell::Show(selectGuide, true);
            characterNo = 0;
            info = nullptr;
            data->SetBattleModeCharacter(mode, slotIndex, 0);
        }
    } else if (message.messageID == UIMessageDefine::ShowUICharacter) {
        // Null when no model was made or when it is gone; there is nothing to show or hide then.
        eng::GameObject* m = createNinja.get();
        if (!m) return;
        if (message.param1 != 0) {
            // Shown again under the last popup: back to the idle pose.
            m->SetActive(true);
            cards::PlayFighterClip(m, kStandClip);
        } else {
            m->SetActive(false);
        }
    }
}

void UIBattle_SelectCharacter::OnSelect() {
    if (UIPopupManager* popups = UIManager::instance()->GetPopup()) popups->OpenPopup_BattleModeSelectCharacter(slotIndex);
}

void UIBattle_SelectCharacter::OnUpgrade() {
    if (characterNo <= 0) return;
    UIMessage m;
    m.messageID = UIMessageDefine::SelectCharacterFromTraining;
    m.param1 = characterNo;
    // The number goes out before the page changes, for a receiver that needs it when the upgrade
    // page opens.
    UIMessageProcess::instance()->ProcessMessage(m);
    UIManager::instance()->ChangeLobbyPage(UIPage::page_CharacterUpgradeFromBattleNew);
}

void UIBattle_SelectCharacter::AlertSelectGuide() {
    if (selectGuideAnim) selectGuideAnim->Play(kGuideClip);
}

void UIBattle_SelectCharacter::GameStart() {
    shell::Show(upgradeButton, false);
    shell::Show(upgradeEnable, false);
}

void UIBattle_SelectCharacter::RefreshItem() { gameObject().SetLocalScale({1, 1, 1}); }

// The slot keeps its number; the model comes back with the next InitItem, which the page runs at
// each entry.
void UIBattle_SelectCharacter::OnDisable() { ReturnModel(); }
