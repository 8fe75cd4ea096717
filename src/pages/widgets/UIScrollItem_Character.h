#pragma once
// One character of the lobby's character lists. The plain item (UIScrollItem_Character) is a
// card with the picture and name, grey while the character is locked; the duel item
// (UIScrollItem_CharacterVS) adds a selection frame, the skill and free-rotation badges and the
// player-1 (or pick-number) and player-2 marks. Widgets that an item's layout lacks are skipped.
#include <string>

#include "engine/scene/Component.h"

struct TableCharacterInfo;
namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class UIScrollItem_CharacterBase : public eng::Component {
public:
    virtual void InitItem(int slotIdx, const TableCharacterInfo& row);
    virtual void RefreshItem() = 0;
    // Enlarges the selected item by the list's factor; false returns it to scale 1.
    void SetScale(bool enable);
    void SetSelect(bool enable);
    void SelectItemP1(bool enable, const std::string& no);
    void SelectItemP2(bool enable);
    void SetIconState(bool enable);

    int GetCharacterIndex() const { return no_; }
    int GetSlotIndex() const { return slotIndex; }
    void SetSlotIndex(int slotIdx) { slotIndex = slotIdx; }
    bool IsUnlock() const { return unlock; }
    int GetCharacterSortOrder() const { return sortOrder_; }
    bool MarkP1Shown() const;
    bool MarkP2Shown() const;
    std::string MarkP1Text() const;

    void Awake() override;

protected:
    virtual float ScaleFactor() const = 0;
    void BindWidgets();

    eng::GameObject* select = nullptr;
    eng::Image* character = nullptr;
    eng::Text* nameText = nullptr;
    eng::GameObject* skill = nullptr;
    eng::Image* skill_Icon = nullptr;
    eng::GameObject* upperSelectNo = nullptr;
    eng::Text* upperSelectNoText = nullptr;
    eng::GameObject* bottomSelectNo = nullptr;
    eng::GameObject* isFree = nullptr;
    eng::GameObject* lockMark = nullptr;
    int slotIndex = 0;
    bool unlock = false;
    int no_ = 0;
    int sortOrder_ = 0;
    std::string ui_;
    bool bound_ = false;
};

class UIWorldTourCharacter;

// The plain list's item: the character's summary card (level stars, weapon and equipped skill),
// or its grey picture alone when the player does not own it.
class UIScrollItem_Character : public UIScrollItem_CharacterBase {
public:
    void RefreshItem() override;
    UIWorldTourCharacter* characterInfo() const;

protected:
    float ScaleFactor() const override { return 1.2f; }
};

class UIScrollItem_CharacterVS : public UIScrollItem_CharacterBase {
public:
    void RefreshItem() override;

protected:
    float ScaleFactor() const override { return 1.4f; }
};
