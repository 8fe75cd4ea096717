/*
 * Times a pooled effect and hands it back to EffectManager, after selfDestroyTime from OnEnable or
 * after the longest child clip from StartPlay.
 */
#include "battle/effects/Effect.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"

void Effect::Load(const nlohmann::json& values) { selfDestroyTime = values.value("selfDestroyTime", selfDestroyTime); }

void Effect::OnEnable() {
    if (selfDestroyTime > 0) StartCoroutine(WaitDestroy(selfDestroyTime));
}

eng::Task Effect::WaitDestroy(float time) {
    co_await eng::Wait(time);
    EffectManager::instance()->ReturnEffect(&gameObject());
}

void Effect::StartPlay(bool destroyAuto) {
    float longest = 0;
    for (const auto& child : gameObject().children()) {
        auto* player = child->GetComponent<eng::Animation>();
        // Children without a player or a clip do not count. Clips of 0.4 s and 0.9 s give a wait
        // of 0.9 s.
        if (!player || !player->clip()) continue;
        player->Play();
        longest = std::max(longest, player->clip()->length);
    }
    if (longest > 0 && destroyAuto) StartCoroutine(WaitDestroy(longest));
}
