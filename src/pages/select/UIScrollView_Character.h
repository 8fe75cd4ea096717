#pragma once
// The lobby's snapping character lists: one item per row of the character table, owned
// characters first (in the duel list during the duel also today's free ones), each group in the
// table's sortOrder; ties keep the table's order. The centred item is enlarged and announced with
// CharacterChange {param1 character number, param2 slot}. The plain list shows cards; the duel
// list shows pictures with the players' marks.
//
// Layout values (besides the base's): {"spacing": 170, "padding": 400}: the step between items
// and the free room before the first and after the last, so that either end can be centred.
#include <string>
#include <vector>

#include "pages/select/UISnapListBase.h"

class UIScrollItem_CharacterBase;

class UIScrollView_CharacterBase : public UISnapListBase {
public:
    void InitList();
    void SortList();
    eng::GameObject* GetSelectItem(int index) override;
    void ChangeSelectItem(int idx) override;
    int GetCurrentSelectCharacterIndex() const;
    int GetCurrentSelectSlotIndex() const;
    // Character number at a slot; 0 when no item has that slot.
    int GetCharacterIndex(int slotIdx) const;
    // Slot of a character; -1 when the list has none.
    int GetSlotOfCharacter(int characterNo) const;
    virtual void SelectItemP1(int slotIdx, bool enable, const std::string& no);
    virtual void SelectItemP2(int slotIdx, bool enable);
    void SelectItem();
    void RefreshCurrentItem();
    virtual void Reset();
    void SetDiableCharacter(int characterNo);
    const std::vector<UIScrollItem_CharacterBase*>& items() const { return activeItemList; }

    void Load(const nlohmann::json& values) override;
    void OnEnable() override;

protected:
    virtual UIScrollItem_CharacterBase* MakeItem(eng::GameObject& copy) = 0;
    virtual bool ShowsMarks() const = 0;
    UIScrollItem_CharacterBase* Current() const;
    void PlaceItems();

    std::vector<UIScrollItem_CharacterBase*> itemList;
    std::vector<UIScrollItem_CharacterBase*> activeItemList;
    float spacing_ = 170.0f;
    float padding_ = 400.0f;
    bool built_ = false;
};

class UIScrollView_Character : public UIScrollView_CharacterBase {
protected:
    UIScrollItem_CharacterBase* MakeItem(eng::GameObject& copy) override;
    bool ShowsMarks() const override { return false; }
};

class UIScrollView_CharacterVS : public UIScrollView_CharacterBase {
protected:
    UIScrollItem_CharacterBase* MakeItem(eng::GameObject& copy) override;
    bool ShowsMarks() const override { return true; }
};
