#pragma once
// The shared UI pictures set up with the screen: the gem and gold icons and the goods model of
// the chest shop's free card.
#include <string>

#include "core/SceneSingleton.h"
#include "engine/scene/Object.h"

class UIConfig : public SceneSingleton<UIConfig> {
public:
    std::string gemIcon;
    std::string goldIcon;
    eng::GameObject* freeCardGoods() const { return freeCardGoods_.get(); }
    void SetFreeCardGoods(eng::GameObject* g) { freeCardGoods_ = g; }

    // {"gemIcon": "sprite", "goldIcon": "sprite", "freeCardGoods": "object name or path"}
    void Load(const nlohmann::json& values) override;
    void Start() override;

private:
    eng::WeakRef<eng::GameObject> freeCardGoods_;
    std::string freeCardGoodsPath;
};
