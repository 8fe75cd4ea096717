#pragma once
// The characters picked for a tag match, in pick order, on the lobby's left panel: a pool of ten
// items made once; picks take the first free item, unpicks give theirs back.
// Layout values: {"contentsParent": "child path", "item": "child path", "spacing": 70}
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class UIScrollItem_CharacterVS;
namespace eng {
class GameObject;
}

class UIScrollView_CharacterReady : public eng::Component {
public:
    static constexpr int kPoolSize = 10;

    void InitList();
    void ResetList();
    void AddItem(int characterIndex);
    void RemoveItem(int slotIndex);
    int GetSelectItemCount() const { return static_cast<int>(currentItemList.size()); }
    // The characters shown, in pick order.
    std::vector<int> Characters() const;

    void Load(const nlohmann::json& values) override;
    void Awake() override;

private:
    void Place();

    eng::GameObject* contentsParent = nullptr;
    eng::GameObject* item = nullptr;
    std::vector<UIScrollItem_CharacterVS*> itemList;
    std::vector<UIScrollItem_CharacterVS*> getItemList;
    std::vector<UIScrollItem_CharacterVS*> currentItemList;
    std::string contentsPath_, itemPath_;
    float spacing_ = 70.0f;
};
