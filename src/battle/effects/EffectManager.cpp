/*
 * Lends out effect objects by kind and takes them back for reuse. Load supplies the template paths
 * and starting counts, InitEffect turns them into idle copies, and GetEffect and ReturnEffect move
 * objects out of and into the lists of EffectPool. A lent object stands in no list, which is how a
 * second return is recognised. Load has to come before InitEffect, which needs its paths and
 * counts.
 */
#include "battle/effects/EffectManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "battle/effects/Effect.h"
#include "engine/scene/Templates.h"
#include "engine/util/Log.h"

namespace {

using Type = EffectManager::EffectType;

// The kinds in the order the pool is filled, with their names in content.
constexpr std::pair<Type, const char*> kKinds[] = {
    {Type::Fire, "Fire"},
    {Type::Hit, "Hit"},
    {Type::LeftWallEffect, "LeftWallEffect"},
    {Type::RightWallEffect, "RightWallEffect"},
    {Type::GroundJumpEffect, "GroundJumpEffect"},
    {Type::ItemHeal, "ItemHeal"},
    {Type::explosion01, "explosion01"},
};

}  // namespace

void EffectManager::Load(const nlohmann::json& values) {
    // A missing key leaves the path at its present value.
    auto path = [&](const char* key, std::string& out) { out = values.value(key, out); };
    path("FireEffect", FireEffect);
    path("HitEffect", HitEffect);
    path("LeftWallEffect", LeftWallEffect);
    path("RightWallEffect", RightWallEffect);
    path("GroundJumpEffect", GroundJumpEffect);
    path("ItemHeal", ItemHeal);
    path("Explosion01", Explosion01);
    const auto counts = values.value("initialCounts", nlohmann::json::object());
    // Counts are held between 0 and 100, so 250 becomes 100 and -3 becomes 0. An entry that is not
    // an integer is passed over.
    for (auto [type, name] : kKinds)
        if (auto it = counts.find(name); it != counts.end() && it->is_number_integer())
            initialCounts_[type] = std::clamp(it->get<int>(), 0, 100);
}

const std::string& EffectManager::TemplateOf(EffectType type) const {
    static const std::string none;
    switch (type) {
        case Type::Fire: return FireEffect;
        case Type::Hit: return HitEffect;
        case Type::LeftWallEffect: return LeftWallEffect;
        case Type::RightWallEffect: return RightWallEffect;
        case Type::GroundJumpEffect: return GroundJumpEffect;
        case Type::ItemHeal: return ItemHeal;
        case Type::explosion01: return Explosion01;
        default: return none;
    }
}

void EffectManager::InitEffect() {
    for (auto [type, name] : kKinds) {
        auto it = initialCounts_.find(type);
        // A kind without a count is still passed on with 0, because CreateEffect then makes its
        // empty list, and GetEffect returns null for a kind that has no list.
        CreateEffect(type, TemplateOf(type), it == initialCounts_.end() ? 0 : it->second);
    }
}

eng::GameObject* EffectManager::MakeCopy(EffectType type, const std::string& effectObj) {
    eng::GameObject* copy = eng::Templates::Instantiate(world(), effectObj);
    if (!copy) return nullptr;
    // The kind is stamped on the copy because ReturnEffect reads it from there to find the list.
    if (auto* e = copy->GetComponent<Effect>()) e->effectType = type;
    else eng::Log::Warning(fmt::format("effect template \"{}\" has no Effect", effectObj));
    return copy;
}

void EffectManager::CreateEffect(EffectType type, const std::string& effectObj, int count) {
    auto& list = EffectPool[type];
    for (int i = 0; i < count; ++i) {
        eng::GameObject* copy = MakeCopy(type, effectObj);
        // Further rounds would use the same template path, so the first failure ends the filling.
        if (!copy) return;
        copy->SetActive(false);
        list.emplace_back(copy);
    }
}

eng::GameObject* EffectManager::GetEffect(EffectType type) {
    auto it = EffectPool.find(type);
    if (it == EffectPool.end()) return nullptr;
    auto& list = it->second;
    eng::GameObject* effect = nullptr;
    while (!effect && !list.empty()) {  // an idle copy destroyed by someone else is passed over
        // Copies leave at the front and come back at the end, so the one idle longest goes out
        // first.
        effect = list.front().get();
        list.erase(list.begin());
    }
    // The extra copy joins the list only when it is returned, so the pool grows to the highest
    // number in use at once.
    if (!effect) effect = MakeCopy(type, TemplateOf(type));
    if (effect) effect->SetActive(true);
    return effect;
}

void EffectManager::ReturnEffect(eng::GameObject* effect) {
    if (!effect || effect->destroyed()) return;
    auto* e = effect->GetComponent<Effect>();
    const Type type = e ? e->effectType : Type::None;
    auto it = EffectPool.find(type);
    if (it != EffectPool.end() &&
        std::any_of(it->second.begin(), it->second.end(), [effect](const auto& w) { return w.get() == effect; })) {
        // Standing twice in the list would hand one effect to two holders.
        eng::Log::Warning(fmt::format("effect {} was given back twice", effect->name()));
        return;
    }
    effect->SetActive(false);
    // Moved under the manager so that an idle copy does not share the fate of the parent its
    // holder gave it.
    effect->SetParent(&gameObject());
    // An effect whose kind has no list is switched off but not kept for reuse.
    if (it != EffectPool.end()) it->second.emplace_back(effect);
}

int EffectManager::IdleCount(EffectType type) const {
    auto it = EffectPool.find(type);
    if (it == EffectPool.end()) return 0;
    // References to destroyed copies stay in the list until GetEffect passes over them, so only
    // live ones are counted.
    return static_cast<int>(std::count_if(it->second.begin(), it->second.end(), [](const auto& w) { return bool(w); }));
}
