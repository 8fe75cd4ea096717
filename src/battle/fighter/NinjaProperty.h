#pragma once
// The model's trail and its full hit points by level.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/util/Math.h"

class NinjaProperty : public eng::Component {
public:
    // Entry lv - 1 of HP, the level clamped into 1 .. the list's length.
    float GetHP(int lv) const { return HPAt(HP, lv); }
    static float HPAt(const std::vector<float>& hp, int lv);
    // The HP list of a NinjaProperty's template values.
    static std::vector<float> ReadHP(const nlohmann::json& values);

    void SetTrailEnable(bool enable);
    // Forgets the trail drawn so far and paints it in one colour.
    void SetTrailColor(eng::Color color);

    // {"Trail": "child/path", "HP": [100, 110, ...]}
    void Load(const nlohmann::json& values) override;
    void Awake() override;

    eng::WeakRef<eng::GameObject> Trail;
    std::vector<float> HP;

private:
    std::string trailPath_;
};
