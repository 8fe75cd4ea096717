#pragma once
// A pool of the small goods models (chests, gold and gem piles) that panels, shop rows and
// result popups show by name: a holder shows one model as its first child.
#include <map>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"

namespace eng {
class GameObject;
}

class UIGoodsList : public SceneSingleton<UIGoodsList> {
public:
    // The template folder the models load from, the model's name following it.
    std::string goodsPath = "ui/goods/";

    // Makes the named model the holder's first child (left in place when it already is one);
    // the holder's other first child goes back to the pool. Null, logged, for an unknown name.
    eng::GameObject* SetGoodsItem(eng::GameObject* holder, const std::string& goodsName);
    eng::GameObject* SetGoodsItem(eng::GameObject* holder, const eng::GameObject& model);
    // A spare model of that name, or a new copy.
    eng::GameObject* GetGoodsItem(const std::string& name);
    void ReturnGoodsItem(eng::GameObject* model);
    int spareCount(const std::string& name) const;

    // {"goodsPath": "ui/goods/"}
    void Load(const nlohmann::json& values) override;

private:
    std::map<std::string, std::vector<eng::WeakRef<eng::GameObject>>> goodsList;
};
