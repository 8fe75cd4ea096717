/*
 * Builds a snapping list from the character table, keeps it sorted and laid out, and marks and
 * announces the item that the base class finds nearest the centre. InitList makes the items once;
 * OnEnable then sorts them, collects the active ones and places them again. Two lists share the
 * same item pointers: itemList holds them all and answers slot lookups, while activeItemList is
 * what the base class indexes through GetSelectItem and ChangeSelectItem. The two subclasses
 * differ only in the item component they attach and in whether marks are shown.
 */
#include "pages/select/UIScrollView_Character.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/UIMessageProcess.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Log.h"
#include "flow/GameManager.h"
#include "pages/widgets/UIScrollItem_Character.h"

void UIScrollView_CharacterBase::Load(const nlohmann::json& values) {
    UISnapListBase::Load(values);
    spacing_ = values.value("spacing", spacing_);
    padding_ = values.value("padding", padding_);
}

void UIScrollView_CharacterBase::InitList() {
    if (built_) return;
    // Set before the checks below, so a list without a template logs its error once and later
    // calls return at once.
    built_ = true;
    BindPaths();
    if (!item || !contentsParent) {
        eng::Log::Error(gameObject().name() + ": the character list has no item template or content");
        return;
    }
    item->SetActive(false);
    for (const auto& [no, row] : TableManager::instance()->CharacterList) {
        eng::GameObject* copy = eng::Templates::Clone(world(), *item, contentsParent);
        if (!copy) continue;
        copy->SetLocalPosition({0, 0, 0});
        copy->SetLocalScale({1, 1, 1});
        UIScrollItem_CharacterBase* it = MakeItem(*copy);
        if (!it) continue;
        // The slot is the number of items kept so far, so a copy skipped above leaves no gap in
        // the numbering. The item is filled before it is turned on.
        it->InitItem(static_cast<int>(itemList.size()), row);
        copy->SetActive(true);
        itemList.push_back(it);
    }
    activeItemList = itemList;
    totalItemCount = static_cast<int>(activeItemList.size());
    PlaceItems();
}

void UIScrollView_CharacterBase::OnEnable() {
    UISnapListBase::OnEnable();
    if (!built_) return;
    // SortList reorders only itemList, so activeItemList is rebuilt from it afterwards; otherwise
    // the base's indices would follow the old order.
    SortList();
    activeItemList.clear();
    for (UIScrollItem_CharacterBase* it : itemList)
        if (it->gameObject().activeSelf()) activeItemList.push_back(it);
    totalItemCount = static_cast<int>(activeItemList.size());
    PlaceItems();
    GameManager* game = GameManager::instance();
    if (game->IsTutorialGameFailState()) {
        // The base's OnEnable has just cleared the selection, so one is made here without waiting
        // for the next Update.
        CheckSelectItem();
        if (selectItem) {
            const int d = game->BattleCharacterNo() - GetCurrentSelectCharacterIndex();
            for (int i = 0; i < std::abs(d); ++i) d < 0 ? OnSelectLeft() : OnSelectRight();
        }
    }
}

// Owned first, then by sortOrder; a stable sort keeps the table's order among equals, so the
// list never reshuffles characters that compare the same.
void UIScrollView_CharacterBase::SortList() {
    for (UIScrollItem_CharacterBase* it : itemList) it->RefreshItem();
    std::stable_sort(itemList.begin(), itemList.end(), [](auto* a, auto* b) {
        if (a->IsUnlock() != b->IsUnlock()) return a->IsUnlock();
        return a->GetCharacterSortOrder() < b->GetCharacterSortOrder();
    });
    // Slots number the full list, hidden items included. With A, B and C where B is inactive, C
    // has slot 2 but index 1 in activeItemList, so a slot must not be used as a selection index.
    for (size_t i = 0; i < itemList.size(); ++i) {
        itemList[i]->gameObject().SetSiblingIndex(static_cast<int>(i));
        itemList[i]->SetSlotIndex(static_cast<int>(i));
    }
}

void UIScrollView_CharacterBase::PlaceItems() {
    const bool across = scrollType == scrollDir::horizontal;
    for (size_t i = 0; i < activeItemList.size(); ++i) {
        // With the default layout, item 0 stands at 400 and item 2 at 400 + 2 * 170 = 740. A
        // vertical list counts the same distance downwards, hence the minus sign below.
        const float at = padding_ + spacing_ * static_cast<float>(i);
        activeItemList[i]->gameObject().SetLocalPosition(across ? eng::Vec3{at, 0, 0} : eng::Vec3{0, -at, 0});
    }
    if (auto* rect = contentsParent ? contentsParent->GetComponent<eng::RectTransform>() : nullptr) {
        // The max keeps the unsigned subtraction from wrapping when the list is empty; the length
        // is then 800, as with one item. Three items give 800 + 340 = 1140.
        const float length = 2 * padding_ + spacing_ * static_cast<float>(std::max<size_t>(activeItemList.size(), 1) - 1);
        const eng::Vec2 s = rect->sizeDelta();
        rect->SetSizeDelta(across ? eng::Vec2{length, s.y} : eng::Vec2{s.x, length});
    }
}

// Null for an index past either end is what makes the base's Step stop at the first and last item.
eng::GameObject* UIScrollView_CharacterBase::GetSelectItem(int index) {
    if (index < 0 || index >= static_cast<int>(activeItemList.size())) return nullptr;
    eng::GameObject& g = activeItemList[index]->gameObject();
    return g.activeSelf() ? &g : nullptr;
}

UIScrollItem_CharacterBase* UIScrollView_CharacterBase::Current() const {
    if (!selectItem) return nullptr;
    for (UIScrollItem_CharacterBase* it : activeItemList)
        if (&it->gameObject() == selectItem) return it;
    return nullptr;
}

void UIScrollView_CharacterBase::ChangeSelectItem(int idx) {
    if (idx < 0 || idx >= static_cast<int>(activeItemList.size())) return;
    selectIndex = idx;
    // Current still finds the old item because selectItem changes only further down; moving that
    // assignment up would leave the old item enlarged.
    if (UIScrollItem_CharacterBase* old = Current()) {
        old->SetSelect(false);
        old->SetScale(false);
    }
    UIScrollItem_CharacterBase* now = activeItemList[idx];
    now->SetScale(true);
    if (ShowsMarks()) now->SetSelect(true);
    selectItem = &now->gameObject();
    // Sent last, so a listener that asks this list for its current item gets the new one.
    UIMessage m;
    m.messageID = UIMessageDefine::CharacterChange;
    m.param1 = now->GetCharacterIndex();
    m.param2 = now->GetSlotIndex();
    UIMessageProcess::instance()->ProcessMessage(m);
}

int UIScrollView_CharacterBase::GetCurrentSelectCharacterIndex() const {
    const UIScrollItem_CharacterBase* c = Current();
    return c ? c->GetCharacterIndex() : 1;
}

int UIScrollView_CharacterBase::GetCurrentSelectSlotIndex() const {
    const UIScrollItem_CharacterBase* c = Current();
    return c ? c->GetSlotIndex() : -1;
}

int UIScrollView_CharacterBase::GetCharacterIndex(int slotIdx) const {
    for (const UIScrollItem_CharacterBase* it : itemList)
        if (it->GetSlotIndex() == slotIdx) return it->GetCharacterIndex();
    return 0;
}

int UIScrollView_CharacterBase::GetSlotOfCharacter(int characterNo) const {
    for (const UIScrollItem_CharacterBase* it : itemList)
        if (it->GetCharacterIndex() == characterNo) return it->GetSlotIndex();
    return -1;
}

void UIScrollView_CharacterBase::SelectItemP1(int slotIdx, bool enable, const std::string& no) {
    if (!ShowsMarks()) return;
    for (UIScrollItem_CharacterBase* it : itemList)
        if (it->GetSlotIndex() == slotIdx) it->SelectItemP1(enable, no);
}

void UIScrollView_CharacterBase::SelectItemP2(int slotIdx, bool enable) {
    if (!ShowsMarks()) return;
    for (UIScrollItem_CharacterBase* it : itemList)
        if (it->GetSlotIndex() == slotIdx) it->SelectItemP2(enable);
}

void UIScrollView_CharacterBase::SelectItem() {
    if (UIScrollItem_CharacterBase* c = Current(); c && ShowsMarks()) c->SetSelect(true);
}

void UIScrollView_CharacterBase::RefreshCurrentItem() {
    if (UIScrollItem_CharacterBase* c = Current()) {
        c->RefreshItem();
        c->SetScale(true);
    }
}

void UIScrollView_CharacterBase::Reset() {
    if (!ShowsMarks()) return;
    for (UIScrollItem_CharacterBase* it : itemList) {
        it->SelectItemP1(false, "");
        it->SelectItemP2(false);
    }
}

void UIScrollView_CharacterBase::SetDiableCharacter(int characterNo) {
    for (UIScrollItem_CharacterBase* it : itemList)
        if (it->GetCharacterIndex() == characterNo) {
            it->SetIconState(false);
            return;
        }
}

UIScrollItem_CharacterBase* UIScrollView_Character::MakeItem(eng::GameObject& copy) {
    // A template that already carries the component keeps it; adding another would give the copy
    // two.
    if (auto* it = copy.GetComponent<UIScrollItem_Character>()) return it;
    return copy.AddComponent<UIScrollItem_Character>();
}

UIScrollItem_CharacterBase* UIScrollView_CharacterVS::MakeItem(eng::GameObject& copy) {
    if (auto* it = copy.GetComponent<UIScrollItem_CharacterVS>()) return it;
    return copy.AddComponent<UIScrollItem_CharacterVS>();
}
