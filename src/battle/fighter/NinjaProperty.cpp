/*
 * Reads a model's hit point list and trail path from its template, looks the trail object up when
 * the model wakes, and switches or colours it on request. A model without a trail ignores the
 * trail calls.
 */
#include "battle/fighter/NinjaProperty.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "battle/effects/ModelTrail.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"

float NinjaProperty::HPAt(const std::vector<float>& hp, int lv) {
    if (hp.empty()) return 0;  // the content must give at least one entry
    // With three entries, level 0 reads the first and level 9 the third.
    const int l = std::clamp(lv, 1, static_cast<int>(hp.size()));
    return hp[static_cast<size_t>(l - 1)];
}

std::vector<float> NinjaProperty::ReadHP(const nlohmann::json& values) {
    std::vector<float> hp;
    auto list = values.find("HP");
    if (list == values.end() || !list->is_array()) return hp;
    // Negative numbers become 0; entries that are not finite numbers are left out, and the later
    // ones move up a level.
    for (const auto& v : *list)
        if (v.is_number() && std::isfinite(v.get<float>())) hp.push_back(std::max(0.0f, v.get<float>()));
    return hp;
}

void NinjaProperty::Load(const nlohmann::json& values) {
    HP = ReadHP(values);
    trailPath_ = values.value("Trail", trailPath_);
}

void NinjaProperty::Awake() {
    if (HP.empty()) eng::Log::Error(fmt::format("{}: the model has no HP list", gameObject().name()));
    // A Trail that is already set wins over the path.
    if (!trailPath_.empty() && !Trail) Trail = gameObject().FindChild(trailPath_);
}

void NinjaProperty::SetTrailEnable(bool enable) {
    if (eng::GameObject* t = Trail.get()) t->SetActive(enable);
}

void NinjaProperty::SetTrailColor(eng::Color color) {
    eng::GameObject* t = Trail.get();
    if (!t) return;
    if (auto* trail = t->GetComponent<ModelTrail>()) {
        trail->Clear();
        trail->startColor = color;
        trail->endColor = color;
    }
}
