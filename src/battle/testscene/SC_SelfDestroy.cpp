/*
 * Waits out a configured delay in a coroutine and then destroys the object that carries it.
 */
#include "battle/testscene/SC_SelfDestroy.h"

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

void SC_SelfDestroy::Load(const nlohmann::json& values) {
    if (!values.is_object()) return;
    auto it = values.find("DestroyTime");
    // A missing or non-numeric value keeps the current DestroyTime.
    if (it != values.end() && it->is_number()) DestroyTime = it->get<float>();
}

void SC_SelfDestroy::Start() { StartCoroutine(DestroyLater()); }

eng::Task SC_SelfDestroy::DestroyLater() {
    // At zero or below there is no wait, and the object goes without delay.
    if (DestroyTime > 0) co_await eng::Wait(DestroyTime);
    world().Destroy(&gameObject());
}
