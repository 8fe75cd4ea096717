/*
 * Brings up the battle screen in two stages. Build makes the UI root and display, builds the test
 * match scene under it in the same world, then links the match controller, result and display to
 * each other. Start sets a match going on a screen that already exists and can be called again for
 * a new one. Both find their parts by type in the world and return null after logging when one is
 * missing.
 */
#include "battle/display/BattleScreen.h"

#include <nlohmann/json.hpp>

#include "battle/match/GamePlayManager.h"
#include "battle/result/GamePlayResult.h"
#include "battle/testscene/PlayTestGameManager.h"
#include "battle/testscene/PlayTestScene.h"
#include "battle/skills/SkillManager.h"
#include "battle/display/UIPlay.h"
#include "core/SoundManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRoot.h"
#include "engine/util/Log.h"

nlohmann::json BattleScreen::DuelValues() {
    bool ok = false;
    nlohmann::json values = eng::LoadContentJson(kDuelPath, &ok);
    // A file that fails to load and one whose top level is not an object, such as an array, both
    // give a null value.
    return ok && values.is_object() ? values : nlohmann::json();
}

// The display comes first in the scene, so every fighter looking for a display finds it.
UIPlay* BattleScreen::Build(eng::World& world, const nlohmann::json& values, bool aiBothSides) {
    eng::GameObject* root = world.CreateObject("UIRoot_Play");
    root->AddComponent<eng::UiRoot>()->sortOrder = 1;
    eng::GameObject* display = eng::Templates::Instantiate(world, "ui/battle/UIPlay", root);
    UIPlay* play = display ? display->GetComponent<UIPlay>() : nullptr;
    if (!play) {
        eng::Log::Error("The battle screen could not be built");
        return nullptr;
    }
    // Hides the popups before the match scene exists, so none is left open over it.
    play->Init();
    PlayTestGameManager* scene = PlayTestScene::Build(world, values, aiBothSides);
    // These two are searched for only after PlayTestScene::Build has run, since they are expected
    // to come with that scene.
    auto* result = world.FindObjectOfType<GamePlayResult>();
    GamePlayManager* match = world.FindObjectOfType<GamePlayManager>();
    if (!scene || !result || !match) {
        eng::Log::Error("The battle screen has no match to show");
        return nullptr;
    }
    result->SetLinks(scene, play);
    match->SetLinks(play, result, scene, SkillManager::instance());
    return play;
}

GamePlayManager* BattleScreen::Start(eng::World& world, std::shared_ptr<GameMatchInfo> match) {
    GamePlayManager* manager = world.FindObjectOfType<GamePlayManager>();
    if (!manager) {
        eng::Log::Error("No match controller in the battle screen");
        return nullptr;
    }
    if (UIPlay* play = world.FindObjectOfType<UIPlay>()) play->Init();
    if (SoundManager::IsInstance()) SoundManager::instance()->PlayBattleBGSND();
    // InitPlay takes over the match data and must come before PlayStart, which runs on what it set
    // up.
    manager->InitPlay(std::move(match));
    manager->PlayStart();
    return manager;
}
