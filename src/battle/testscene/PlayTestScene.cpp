/*
 * Puts a playable test match together. ModeValues picks one mode's settings out of the match
 * config, and Build creates the managers, the arena and one scene object whose components are then
 * linked to each other. Build does not start the match itself; the returned controller does so
 * from its own Start.
 */
#include "battle/testscene/PlayTestScene.h"

#include <nlohmann/json.hpp>

#include "battle/match/GamePlayManager.h"
#include "battle/result/GamePlayResult.h"
#include "battle/display/NullBattleDisplay.h"
#include "battle/testscene/PlayTestGameManager.h"
#include "battle/skills/SkillManager.h"
#include "core/InstancePool.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"

nlohmann::json PlayTestScene::ModeValues(const std::string& mode) {
    bool ok = false;
    const nlohmann::json doc = eng::LoadContentJson(kMatchesPath, &ok);
    if (!ok || !doc.is_object()) return nlohmann::json();
    auto modes = doc.find("modes");
    if (modes == doc.end() || !modes->is_object()) return nlohmann::json();
    auto it = modes->find(mode);
    // An unknown mode gives the same null value as an unreadable config. Passed on to Build, it
    // leaves the controller's lists empty, and StartTestMatch then logs an error and starts
    // nothing.
    return it != modes->end() && it->is_object() ? *it : nlohmann::json();
}

PlayTestGameManager* PlayTestScene::Build(eng::World& world, const nlohmann::json& values, bool aiBothSides) {
    TimeManager::instance();
    SoundManager::instance();
    InstancePool::instance();
    for (const char* path : {"battle/NinjaList", "battle/EffectManager", "weapons/WeaponManager", "skills/SkillManager",
                             "arenas/BattleArena"})
        eng::Templates::Instantiate(world, path);

    eng::GameObject* scene = world.CreateObject("PlayTestGame");
    auto* display = scene->AddComponent<NullBattleDisplay>();
    auto* result = scene->AddComponent<GamePlayResult>();
    auto* test = scene->AddComponent<PlayTestGameManager>();
    test->Load(values);
    // Set after Load, which may read the same field from the values, so that the argument decides.
    test->aiBothSides = aiBothSides;
    result->SetLinks(test, display);
    GamePlayManager::instance()->SetLinks(display, result, test, SkillManager::instance());
    return test;
}
