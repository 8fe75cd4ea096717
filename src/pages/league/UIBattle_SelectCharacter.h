#pragma once
// One slot of the player's league team: the character saved for the slot in the current league
// mode with its card gauges and a live preview model, the guide that asks for a character while
// the slot is empty, and the way to the upgrade view. A press opens the team-slot character
// popup; its choice (SelectBattleModeCharacter) fills this slot, or empties it when the
// character moves to another slot, and the saved team follows at once.
#include "core/UIMessage.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetRef.h"

class UICharacterInfo2;
class UISkillInfo;
class UIWeaponInfo;
struct TableCharacterInfo;

class UIBattle_SelectCharacter : public eng::Component {
public:
    // A fighter model on a league page is drawn at this scale.
    static constexpr float kModelScale = 100.0f;

    int GetCharacterNo() const { return characterNo; }
    int GetSlotIndex() const { return slotIndex; }
    int GetCharacterIndex() const;
    // Loads the slot's character from the saved team of the current mode and shows it.
    void InitItem(int slotIdx);
    void SetCharacter();
    void CreateCharacter();
    void OnMessage(const UIMessage& message);
    void OnSelect();
    void OnUpgrade();
    // Plays the guide's call for attention (the greyed start button was pressed).
    void AlertSelectGuide();
    // The survival start: the upgrade button and its mark go.
    void GameStart();
    void RefreshItem();
    void SetEmpty();
    void SelectItem(bool /*enable*/) {}
    eng::GameObject* model() const { return createNinja.get(); }

    void Awake() override;
    void OnDisable() override;

private:
    void ReturnModel();

    eng::WidgetRef<UICharacterInfo2> characterInfo{"CharacterInfo"};
    eng::WidgetRef<UIWeaponInfo> weaponInfo{"WeaponInfo"};
    eng::WidgetRef<UISkillInfo> skillInfo{"SkillInfo"};
    eng::WidgetRef<eng::GameObject> characterPos{"CharacterPos"};
    // The character's picture beside its model (optional in a layout).
    eng::WidgetRef<eng::Image> portrait{"Portrait", eng::WidgetRef<eng::Image>::kOptional};
    eng::WidgetRef<eng::GameObject> selectGuide{"SelectGuide"};
    eng::WidgetRef<eng::Animation> selectGuideAnim{"SelectGuide"};
    eng::WidgetRef<eng::GameObject> upgradeButton{"UpgradeButton"};
    eng::WidgetRef<eng::GameObject> upgradeEnable{"UpgradeButton/UpgradeEnable"};
    const TableCharacterInfo* info = nullptr;
    int slotIndex = 0;
    int characterNo = 0;
    eng::WeakRef<eng::GameObject> createNinja;
};
