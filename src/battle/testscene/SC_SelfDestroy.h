#pragma once
// Destroys its object DestroyTime seconds (game time) after the object starts.
#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/time/Coroutine.h"

class SC_SelfDestroy : public eng::Component {
public:
    float DestroyTime = 0;

    // {"DestroyTime": 1.5}
    void Load(const nlohmann::json& values) override;
    void Start() override;

private:
    eng::Task DestroyLater();
};
