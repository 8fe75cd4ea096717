#pragma once
// The card over one training room: locked (with the rounds it needs), empty (a button to station
// a character) or training (the character, weapon and skill, the gold store with its gauge and a
// harvest button). It flashes each kill's reward and turns a short tap into the character's
// upgrade page.
#include "data/tables/TableLobbyStageTrainingInfo.h"
#include "engine/scene/Component.h"
#include "engine/time/Coroutine.h"
#include "engine/util/Math.h"

class UICharacterInfo2;
class UISkillInfo;
class UIWeaponInfo;
namespace eng {
class Image;
class Text;
class GameObject;
class Animation;
}

class UIStageSlotInfo : public eng::Component {
public:
    static constexpr float kLabelSeconds = 3.0f;
    static constexpr float kTapSeconds = 0.2f;
    static constexpr float kGaugeShare = 0.85f;

    void InitInfo(int slot);
    void SetInfo();
    void SetTraining(int characterNo);
    void SetCurrentAmount();
    void RefreshAmount() { SetCurrentAmount(); }
    void AddReward(int kind, int amount);
    eng::Vec3 StoragePos() const;
    void OnEquip();
    void OnHarvest();
    void OnSelectDown();
    void OnSelectUp();

    int slotNo() const { return slotNo_; }
    bool labelShown() const;

    void Awake() override;
    void OnDisable() override;

private:
    void BindWidgets();
    eng::Task HideLabelLater();

    eng::GameObject* Lock = nullptr;
    eng::GameObject* UnLock = nullptr;
    eng::GameObject* Equip = nullptr;
    eng::Text* LockLevel = nullptr;
    UICharacterInfo2* characterInfo = nullptr;
    UIWeaponInfo* weaponInfo = nullptr;
    UISkillInfo* skillInfo = nullptr;
    eng::Text* Amount = nullptr;
    eng::GameObject* Max = nullptr;
    eng::GameObject* GoldGauge = nullptr;
    eng::GameObject* AddAmountObject = nullptr;
    eng::Text* AddAmount = nullptr;
    eng::Animation* AddAmountAnim = nullptr;
    eng::Image* AddResIcon = nullptr;
    eng::GameObject* ResStart = nullptr;
    int slotNo_ = 0;
    const TableLobbyStageTrainingInfo* trainingInfo = nullptr;
    double selectDownTime = 0;
    bool bound_ = false;
};
