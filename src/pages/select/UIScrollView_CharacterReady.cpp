/*
 * Shows picked characters in a row, using a fixed pool of items. InitList fills the pool once and
 * must run before AddItem can show anything. After that each item of itemList is in exactly one of
 * two lists: getItemList while hidden and free, or currentItemList while shown, where its index is
 * its slot. AddItem and RemoveItem move items between the two and call Place, and ResetList frees
 * them all.
 */
#include "pages/select/UIScrollView_CharacterReady.h"

#include <nlohmann/json.hpp>

#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "flow/shell/WidgetBind.h"
#include "pages/widgets/UIScrollItem_Character.h"

void UIScrollView_CharacterReady::Load(const nlohmann::json& values) {
    contentsPath_ = values.value("contentsParent", std::string());
    itemPath_ = values.value("item", std::string());
    spacing_ = values.value("spacing", spacing_);
}

void UIScrollView_CharacterReady::Awake() {
    // InitList calls this directly, so a later call by the engine must find the work already done.
    if (contentsParent) return;
    contentsParent = shell::BindObject(gameObject(), contentsPath_);
    item = shell::BindObject(gameObject(), itemPath_);
}

void UIScrollView_CharacterReady::InitList() {
    Awake();  // built at UI start-up, perhaps while still hidden
    if (!itemList.empty() || !item || !contentsParent) return;
    item->SetActive(false);
    for (int i = 0; i < kPoolSize; ++i) {
        eng::GameObject* copy = eng::Templates::Clone(world(), *item, contentsParent);
        if (!copy) continue;
        copy->SetLocalPosition({0, 0, 0});
        copy->SetLocalScale({1, 1, 1});
        auto* it = copy->GetComponent<UIScrollItem_CharacterVS>();
        if (!it) it = copy->AddComponent<UIScrollItem_CharacterVS>();
        copy->SetActive(false);
        itemList.push_back(it);
        getItemList.push_back(it);
    }
}

void UIScrollView_CharacterReady::ResetList() {
    for (auto* it : itemList) it->gameObject().SetActive(false);
    getItemList = itemList;
    currentItemList.clear();
}

void UIScrollView_CharacterReady::AddItem(int characterIndex) {
    const TableCharacterInfo* row = TableManager::instance()->CharacterList.Find(characterIndex);
    // A pick is dropped when the pool is used up or the number has no table row. Both are checked
    // before an item leaves the pool, so none is lost.
    if (getItemList.empty() || !row) return;
    UIScrollItem_CharacterVS* it = getItemList.front();
    getItemList.erase(getItemList.begin());
    it->InitItem(static_cast<int>(currentItemList.size()), *row);
    it->gameObject().SetActive(true);
    currentItemList.push_back(it);
    Place();
}

void UIScrollView_CharacterReady::RemoveItem(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= static_cast<int>(currentItemList.size())) return;
    UIScrollItem_CharacterVS* it = currentItemList[slotIndex];
    it->gameObject().SetActive(false);
    currentItemList.erase(currentItemList.begin() + slotIndex);
    getItemList.push_back(it);
    // Closes the gap: after removing slot 0 of three, the other two take slots 0 and 1 at x 0 and
    // 70.
    Place();
}

void UIScrollView_CharacterReady::Place() {
    for (size_t i = 0; i < currentItemList.size(); ++i) {
        currentItemList[i]->SetSlotIndex(static_cast<int>(i));
        currentItemList[i]->gameObject().SetSiblingIndex(static_cast<int>(i));
        currentItemList[i]->gameObject().SetLocalPosition({spacing_ * static_cast<float>(i), 0, 0});
    }
}

std::vector<int> UIScrollView_CharacterReady::Characters() const {
    std::vector<int> out;
    for (const auto* it : currentItemList) out.push_back(it->GetCharacterIndex());
    return out;
}
