/*
 * Draws one room's card from two sources: the room's table row, cached in trainingInfo, and the
 * player's saved slot, read afresh on each use. SetInfo picks one of the locked, empty and
 * training views, and the training view ends in SetCurrentAmount, which draws the gold store. The
 * card changes no saved data itself: its buttons open popups, and a short tap sends a message and
 * changes the page. InitInfo has to set the slot number first, because the lookups depend on it.
 */
#include "lobby/training/UIStageSlotInfo.h"

#include <algorithm>
#include <string>

#include "core/UIButtonEvent.h"
#include "core/UIConfig.h"
#include "core/UIMessageProcess.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "data/types/RewardType.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "pages/widgets/UICharacterInfo2.h"
#include "pages/widgets/UISkillInfo.h"
#include "pages/widgets/UIWeaponInfo.h"

void UIStageSlotInfo::BindWidgets() {
    // Several methods call this first, so the widgets are there whether Awake or a call from the
    // owner comes first. The lookup is done once; a child not found then stays null, which is why
    // later code tests its pointers.
    if (bound_) return;
    bound_ = true;
    const eng::GameObject& self = gameObject();
    Lock = shell::BindObject(self, "Lock");
    UnLock = shell::BindObject(self, "UnLock");
    Equip = shell::BindObject(self, "Equip");
    LockLevel = shell::Bind<eng::Text>(self, "Lock/LockLevel");
    characterInfo = shell::Bind<UICharacterInfo2>(self, "Equip/CharacterInfo2");
    weaponInfo = shell::Bind<UIWeaponInfo>(self, "Equip/WeaponInfo");
    skillInfo = shell::Bind<UISkillInfo>(self, "Equip/SkillInfo");
    Amount = shell::Bind<eng::Text>(self, "Equip/Store/Amount");
    Max = shell::BindObject(self, "Equip/Store/Max");
    GoldGauge = shell::BindObject(self, "Equip/Store/Gauge/Bar");
    AddAmountObject = shell::BindObject(self, "AddAmountObject");
    AddAmount = shell::Bind<eng::Text>(self, "AddAmountObject/AddAmount");
    if (eng::GameObject* g = shell::BindObject(self, "AddAmountObject/AddAmount")) AddAmountAnim = g->GetComponent<eng::Animation>();
    AddResIcon = shell::Bind<eng::Image>(self, "AddAmountObject/AddResIcon");
    ResStart = shell::BindObject(self, "Equip/ResStart");
}

void UIStageSlotInfo::Awake() {
    BindWidgets();
    // Press and release go to separate handlers; OnSelectDown records the time that OnSelectUp
    // measures against.
    auto* down = gameObject().AddComponent<UIButtonEvent>();
    down->OnPressDown = [this] { OnSelectDown(); };
    auto* up = gameObject().AddComponent<UIButtonEvent>();
    up->OnPressUp = [this] { OnSelectUp(); };
    BindMessage("OnEquip", [this] { OnEquip(); });
    BindMessage("OnHarvest", [this] { OnHarvest(); });
    shell::Show(AddAmountObject, false);
}

// Without this a card disabled while its reward label shows could come back with the label still
// up.
void UIStageSlotInfo::OnDisable() { shell::Show(AddAmountObject, false); }

bool UIStageSlotInfo::labelShown() const { return AddAmountObject && AddAmountObject->activeSelf(); }

void UIStageSlotInfo::InitInfo(int slot) {
    slotNo_ = slot;
    SetInfo();
}

void UIStageSlotInfo::SetInfo() {
    BindWidgets();
    // Must be set before SetCurrentAmount can draw anything, since that method returns early
    // without a row.
    trainingInfo = TableManager::instance()->GetLobbyStageTrainingInfo(slotNo_);
    if (!trainingInfo) {
        // No room behind this card: nothing to show.
        shell::Show(Lock, false);
        shell::Show(UnLock, false);
        shell::Show(Equip, false);
        return;
    }
    UserDataManager* data = UserDataManager::instance();
    // The current round does not count as passed. With a condition of 5, round 5 is still locked
    // (4 < 5) and round 6 opens the room.
    if (data->GetCurrentWorldTourRoundNo() - 1 < trainingInfo->WorldBattleLvCondition) {
        shell::Show(Lock, true);
        shell::Show(UnLock, false);
        shell::Show(Equip, false);
        if (LockLevel) LockLevel->SetText(std::to_string(trainingInfo->WorldBattleLvCondition));
        return;
    }
    shell::Show(Lock, false);
    // The saved slot may be absent or hold character number 0 or less; both mean an empty room.
    const UserLobbyTrainingInfo* slot = data->GetLobbyTrainingCharacterInfo(slotNo_);
    if (slot && slot->characterNo > 0) {
        SetTraining(slot->characterNo);
    } else {
        shell::Show(UnLock, true);
        shell::Show(Equip, false);
    }
}

// Switches to the training view without testing the lock or writing the save. The character comes
// from the argument but the store from the saved slot, so the save should be up to date before
// this is called.
void UIStageSlotInfo::SetTraining(int characterNo) {
    BindWidgets();
    shell::Show(Lock, false);
    shell::Show(UnLock, false);
    shell::Show(Equip, true);
    if (characterInfo) characterInfo->SetInfo(characterNo);
    if (weaponInfo) weaponInfo->SetInfo(characterNo);
    if (skillInfo) skillInfo->SetInfoByCharacter(characterNo);
    SetCurrentAmount();
}

void UIStageSlotInfo::SetCurrentAmount() {
    BindWidgets();
    const UserLobbyTrainingInfo* slot = UserDataManager::instance()->GetLobbyTrainingCharacterInfo(slotNo_);
    if (!slot || !trainingInfo) return;
    const int max = trainingInfo->MaxSaveGoldAmount;
    const int gold = slot->saveGoldAmount;
    if (Amount) Amount->SetText(std::to_string(gold) + "/" + std::to_string(max));
    // A store at or above its cap (a smaller cap in a newer table) is full.
    const bool full = gold >= max;
    shell::Show(Max, full);
    // The figures and the full mark replace each other: at 1000/1000 only the mark shows.
    if (Amount) Amount->gameObject().SetActive(!full);
    if (GoldGauge) {
        auto* rect = GoldGauge->GetComponent<eng::RectTransform>();
        // The bar moves down by the empty part of its travel, which is kGaugeShare of its height.
        // At height 100 the travel is 85: a quarter-full store puts y at 21.25 - 85 = -63.75, an
        // empty one at -85 and a full one at 0.
        const float h = kGaugeShare * (rect ? rect->rect().height : 0.0f);
        // A cap of 0 or less counts as full, which also avoids dividing by zero; the clamp keeps a
        // store above its cap from pushing the bar past the top.
        const float share = max > 0 ? std::clamp(static_cast<float>(gold) / static_cast<float>(max), 0.0f, 1.0f) : 1.0f;
        eng::Vec3 p = GoldGauge->localPosition();
        p.y = h * share - h;
        GoldGauge->SetLocalPosition(p);
    }
}

// The amount is only shown on the label, never added here. The store is redrawn from the save, so
// the reward must already be in it for the gauge to move.
void UIStageSlotInfo::AddReward(int kind, int amount) {
    BindWidgets();
    SetCurrentAmount();
    shell::Show(AddAmountObject, true);
    // The label object is shown before its animation is started.
    if (AddAmountAnim) AddAmountAnim->Play();
    if (AddAmount) AddAmount->SetText("+" + std::to_string(amount));
    if (AddResIcon) {
        const UIConfig* config = UIConfig::instance();
        // Any kind other than gem gets the gold icon.
        AddResIcon->SetSprite(kind == static_cast<int>(RewardType::gem) ? config->gemIcon : config->goldIcon);
    }
    StartCoroutine(HideLabelLater());
}

eng::Task UIStageSlotInfo::HideLabelLater() {
    co_await eng::Wait(kLabelSeconds);
    shell::Show(AddAmountObject, false);
}

// Falls back to the card's own position when the template has no ResStart child.
eng::Vec3 UIStageSlotInfo::StoragePos() const { return ResStart ? ResStart->position() : gameObject().position(); }

void UIStageSlotInfo::OnEquip() {
    if (UIPopupManager* p = UIManager::instance()->GetPopup()) p->OpenPopup_TrainingCharacterSelect(slotNo_);
}

void UIStageSlotInfo::OnHarvest() {
    const UserLobbyTrainingInfo* slot = UserDataManager::instance()->GetLobbyTrainingCharacterInfo(slotNo_);
    // Either currency is enough to open the popup, so a store with gems but no gold can still be
    // harvested.
    if (!slot || (slot->saveGoldAmount <= 0 && slot->saveGemAmount <= 0)) return;
    if (UIPopupManager* p = UIManager::instance()->GetPopup())
        p->OpenPopup_TrainingRewardInfo(slotNo_, slot->saveGoldAmount, slot->saveGemAmount);
}

void UIStageSlotInfo::OnSelectDown() { selectDownTime = world().time().realtimeSinceStartup(); }

// Opens the upgrade page only for a quick tap on a training card once the tutorial is finished.
// With kTapSeconds at 0.2, a press of 0.15 s counts and one of 0.25 s does not, which leaves
// longer presses and drags alone.
void UIStageSlotInfo::OnSelectUp() {
    if (!UserDataManager::instance()->GetTutorialFinish()) return;
    if (world().time().realtimeSinceStartup() - selectDownTime >= kTapSeconds) return;
    // Locked and empty cards have Equip hidden, so they stop here.
    if (!Equip || !Equip->activeSelf()) return;
    const UserLobbyTrainingInfo* slot = UserDataManager::instance()->GetLobbyTrainingCharacterInfo(slotNo_);
    if (!slot) return;
    UIMessage m;
    m.messageID = UIMessageDefine::SelectCharacterFromTraining;
    m.param1 = slot->characterNo;
    // The page change carries no character number, so the message that does is sent ahead of it.
    UIMessageProcess::instance()->ProcessMessage(m);
    UIManager::instance()->ChangeLobbyPage(UIPage::page_CharacterUpgradeFromTraining);
}
