/*
 * Builds one item per skill once, then keeps a second list holding just the active items and
 * tracks which of them is selected. Both the build and each later enabling rebuild that second
 * list, which lays the items out again and looks the selection up anew by skill number. Indexes
 * taken and stored here are positions among the shown items, so they lose their meaning at a
 * rebuild. A new selection goes out as a SkillChange message that carries the skill number, not
 * the index.
 */
#include "pages/upgrade/UIScrollView_Skill.h"

#include <string>

#include "core/UIMessageProcess.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/util/Log.h"
#include "pages/upgrade/UIScrollItem_Skill.h"

namespace {

void SendSkillChange(int skillNo) {
    UIMessage m;
    m.messageID = UIMessageDefine::SkillChange;
    m.param1 = skillNo;
    UIMessageProcess::instance()->ProcessMessage(m);
}

}  // namespace

void UIScrollView_Skill::InitList() {
    BindList();
    // Items are made a single time: a repeated call ends here once the list has entries.
    if (!itemList.empty() || !contentsParent) return;
    for (const auto& [no, levels] : TableManager::instance()->SkillList) {
        if (levels.empty()) continue;
        eng::GameObject* made = eng::Templates::Instantiate(world(), item, contentsParent);
        auto* entry = made ? made->GetComponent<UIScrollItem_Skill>() : nullptr;
        if (!entry) {
            eng::Log::Error("UIScrollView_Skill: the item template " + item + " has no skill item");
            break;
        }
        made->SetName("Skill" + std::to_string(no));
        made->SetLocalPosition({0, 0, 0});
        made->SetLocalScale({1, 1, 1});
        entry->InitItem(levels.front());
        made->SetActive(true);
        itemList.push_back(entry);
    }
    Relist();
}

void UIScrollView_Skill::Relist() {
    activeItemList.clear();
    for (UIScrollItem_Skill* i : itemList) {
        // The refresh has to come before the activeSelf test, so that the test sees the item's
        // state after it.
        i->RefreshItem();
        if (i->gameObject().activeSelf()) {
            // Shown items sit one step apart, hidden ones leave no gap.
            i->gameObject().SetLocalPosition(ItemPosition(static_cast<int>(activeItemList.size())));
            activeItemList.push_back(i);
        }
    }
    totalItemCount = static_cast<int>(activeItemList.size());
    // The index is worked out again from the number: if skill 12 sat at index 1 and an item ahead
    // of it is now shown, the loop finds it at index 2.
    selectIndex = -1;
    UIScrollItem_Skill* kept = nullptr;
    for (size_t i = 0; i < activeItemList.size(); ++i)
        if (activeItemList[i]->GetSkillIndex() == selectSkillNo_) {
            selectIndex = static_cast<int>(i);
            kept = activeItemList[i];
        }
    if (!kept) {
        // The selected skill is no longer shown: nothing is selected until the next centring.
        if (selectItem)
            if (auto* before = selectItem->GetComponent<UIScrollItem_Skill>()) before->SetSelect(false);
        selectItem = nullptr;
        // From here GetCurrentSelectSkillIndex falls back to 1, as Selected returns null for index
        // -1.
        selectSkillNo_ = 0;
    }
}

void UIScrollView_Skill::OnEnable() {
    if (itemList.empty()) return;
    Relist();
    if (UIScrollItem_Skill* s = Selected()) SendSkillChange(s->GetSkillIndex());
}

UIScrollItem_Skill* UIScrollView_Skill::Selected() const {
    if (selectIndex < 0 || selectIndex >= static_cast<int>(activeItemList.size())) return nullptr;
    return activeItemList[static_cast<size_t>(selectIndex)];
}

int UIScrollView_Skill::GetCurrentSelectSkillIndex() const {
    const UIScrollItem_Skill* s = Selected();
    return s ? s->GetSkillIndex() : 1;
}

eng::GameObject* UIScrollView_Skill::GetSelectItem(int index) {
    if (index < 0 || index >= static_cast<int>(activeItemList.size())) return nullptr;
    eng::GameObject& g = activeItemList[static_cast<size_t>(index)]->gameObject();
    return g.activeSelf() ? &g : nullptr;
}

void UIScrollView_Skill::ChangeSelectItem(int index) {
    if (index < 0 || index >= static_cast<int>(activeItemList.size())) return;
    UIScrollItem_Skill* next = activeItemList[static_cast<size_t>(index)];
    selectIndex = index;
    if (selectItem && selectItem != &next->gameObject())
        if (auto* before = selectItem->GetComponent<UIScrollItem_Skill>()) before->SetSelect(false);
    next->SetSelect(true);
    selectItem = &next->gameObject();
    selectSkillNo_ = next->GetSkillIndex();
    // Sent last, so a listener that asks this view for the current skill already gets the new one.
    SendSkillChange(selectSkillNo_);
}

void UIScrollView_Skill::EquipSkill(int characterNo) {
    UIScrollItem_Skill* selected = Selected();
    if (!selected) return;
    for (UIScrollItem_Skill* i : activeItemList) {
        if (i->GetAttachCharacterIndex() != characterNo) continue;
        // When the character already holds the selected skill there is nothing to take off; Equip
        // below still runs.
        if (i != selected) i->EquipCancel();
        break;
    }
    selected->Equip(characterNo);
}
