/*
 * Lends models out by name and takes them back. SetGoodsItem swaps a holder's first child, drawing
 * on GetGoodsItem and handing the old one to ReturnGoodsItem, which parks it hidden under this
 * object. The model's object name is the pool key throughout, so a model must not be renamed while
 * lent out.
 */
#include "flow/shell/UIGoodsList.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

void UIGoodsList::Load(const nlohmann::json& values) { goodsPath = values.value("goodsPath", goodsPath); }

eng::GameObject* UIGoodsList::SetGoodsItem(eng::GameObject* holder, const std::string& goodsName) {
    if (!holder) return nullptr;
    if (holder->childCount() > 0) {
        eng::GameObject* first = holder->GetChild(0);
        if (first->name() == goodsName) return first;
        // Goes back before the new model is looked up, so an unknown name leaves the holder
        // without its old model.
        ReturnGoodsItem(first);
    }
    eng::GameObject* model = GetGoodsItem(goodsName);
    if (!model) return nullptr;
    model->SetActive(true);
    model->SetParent(holder);
    // Position 0 is where the next call looks for the model to keep or replace.
    model->SetSiblingIndex(0);
    // A spare may still carry the placement its last holder gave it.
    model->SetLocalPosition({0, 0, 0});
    model->SetLocalScale({1, 1, 1});
    return model;
}

eng::GameObject* UIGoodsList::SetGoodsItem(eng::GameObject* holder, const eng::GameObject& model) {
    return SetGoodsItem(holder, model.name());
}

eng::GameObject* UIGoodsList::GetGoodsItem(const std::string& name) {
    auto it = goodsList.find(name);
    if (it != goodsList.end()) {
        auto& spares = it->second;
        while (!spares.empty()) {
            eng::GameObject* g = spares.front().get();
            spares.erase(spares.begin());
            if (!g) continue;  // destroyed while it waited
            g->SetActive(true);
            return g;
        }
    }
    eng::GameObject* made = eng::Templates::Instantiate(world(), goodsPath + name);
    // Gives the copy the plain name, without the folder, which is the key it is later returned
    // under.
    if (made) made->SetName(name);
    return made;
}

// Return a model once per loan: a second return would list it twice, and two holders could then be
// given the same object.
void UIGoodsList::ReturnGoodsItem(eng::GameObject* model) {
    if (!model) return;
    model->SetActive(false);
    model->SetParent(&gameObject());
    goodsList[model->name()].emplace_back(model);
}

// Counts entries, including models destroyed while waiting, which GetGoodsItem drops only when it
// reaches them.
int UIGoodsList::spareCount(const std::string& name) const {
    auto it = goodsList.find(name);
    return it == goodsList.end() ? 0 : static_cast<int>(it->second.size());
}
