#pragma once
// The goods models as the match end asks for them: one loaded model per name, kept hidden on
// this object like a loaded resource (the popups place copies of it through UIGoodsList, by its
// name). The templates come from UIGoodsList's folder. An unknown name answers null, logged once.
#include <map>
#include <set>
#include <string>

#include "ports/IGoodsModels.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class GoodsShelf : public eng::Component, public IGoodsModels {
public:
    eng::GameObject* LoadGoods(const std::string& name) override;

private:
    std::map<std::string, eng::WeakRef<eng::GameObject>> loaded_;
    std::set<std::string> unknown_;
};
