#pragma once
// Display models of goods (chests, cards) by name, as the result shows them. The goods list of
// the popups implements it; null when the model cannot be had.
#include <string>

namespace eng {
class GameObject;
}

class IGoodsModels {
public:
    virtual ~IGoodsModels() = default;
    virtual eng::GameObject* LoadGoods(const std::string& name) = 0;
};
