#include "app/TestMatch.h"

#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "battle/BattleArenaComponents.h"
#include "battle/EffectManager.h"
#include "battle/FighterBaseTypes.h"
#include "battle/GamePlayManager.h"
#include "battle/GamePlayResult.h"
#include "battle/GameResultInfo.h"
#include "battle/IResultPopups.h"
#include "battle/MatchEndComponents.h"
#include "battle/PlayCharacterTypes.h"
#include "battle/PlayTestGameManager.h"
#include "battle/SkillTypes.h"
#include "battle/WeaponTypes.h"
#include "core/CoreServiceComponents.h"
#include "core/InstancePool.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "engine/anim/AnimComponents.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/store/MemoryPrefsStore.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiComponents.h"
#include "engine/util/Log.h"

namespace {

constexpr int kFrameLimit = 60 * 60 * 30;  // half an hour of play
constexpr const char* kMatchesPath = "config/TestMatches.json";

// Stands in for the result popups: the run ends when the result would open.
struct HeadlessResult : eng::Component, IResultPopups {
    GameResultInfo* result = nullptr;
    void OpenPopup_GameResult(GameResultInfo& r) override { result = &r; }
    void OpenPopup_BattleModeGameResult(GameResultInfo& r) override { result = &r; }
};

void RegisterBattleComponents() {
    static const bool done = [] {
        eng::RegisterPhysicsComponents();
        eng::RegisterAnimComponents();
        eng::RegisterAudioComponents();
        eng::RegisterRenderComponents();
        eng::RegisterUiComponents();
        RegisterCoreServiceComponents();
        FighterBaseTypes::Register();
        WeaponTypes::Register();
        PlayCharacterTypes::Register();
        SkillTypes::Register();
        RegisterBattleArenaComponents();
        RegisterMatchEndComponents();
        return true;
    }();
    (void)done;
}

nlohmann::json ModeValues(const std::string& mode) {
    bool ok = false;
    const nlohmann::json doc = eng::LoadContentJson(kMatchesPath, &ok);
    if (!ok || !doc.is_object() || !doc.contains("modes") || !doc["modes"].contains(mode)) return nlohmann::json();
    return doc["modes"][mode];
}

// The battle's shared objects, the arena, and the scene's controller with the mode's fighters.
PlayTestGameManager* BuildScene(eng::World& world, const nlohmann::json& values, HeadlessResult*& popups) {
    TimeManager::instance();
    SoundManager::instance();
    InstancePool::instance();
    eng::Templates::Instantiate(world, "battle/NinjaList");
    eng::Templates::Instantiate(world, "battle/EffectManager");
    eng::Templates::Instantiate(world, "weapons/WeaponManager");
    eng::Templates::Instantiate(world, "skills/SkillManager");
    eng::Templates::Instantiate(world, "arenas/BattleArena");

    eng::GameObject* scene = world.CreateObject("PlayTestGame");
    auto* result = scene->AddComponent<GamePlayResult>();
    popups = scene->AddComponent<HeadlessResult>();
    auto* test = scene->AddComponent<PlayTestGameManager>();
    test->Load(values);
    test->aiBothSides = true;
    result->SetLinks(nullptr, nullptr, popups, test, nullptr, nullptr);
    GamePlayManager::instance()->SetLinks(nullptr, result, test, test, nullptr);
    return test;
}

}  // namespace

bool IsTestMatchMode(const std::string& mode) { return !ModeValues(mode).is_null(); }

int RunTestMatch(const std::string& mode, uint64_t seed, bool verbose) {
    eng::Log::SetVerbose(verbose);
    const nlohmann::json values = ModeValues(mode);
    if (values.is_null()) {
        std::fprintf(stderr, "tobrel: the test match scene has no mode %s\n", mode.c_str());
        return EXIT_FAILURE;
    }
    RegisterBattleComponents();
    eng::Audio::UseSilence();
    // A test match plays from memory: it never touches the player's saved data.
    eng::MemoryPrefsStore prefs;
    eng::Prefs::Scope prefsScope(prefs);
    eng::World world;
    world.random().Seed(seed);

    HeadlessResult* popups = nullptr;
    BuildScene(world, values, popups);
    GamePlayManager* match = GamePlayManager::instance();
    int rounds = 0;
    int frames = 0;
    auto state = match->GetCurrentGameState();
    while (!popups->result && frames < kFrameLimit) {
        world.Step();
        ++frames;
        const auto now = match->GetCurrentGameState();
        if (now != state && now == GamePlayManager::GameState::endwait) ++rounds;
        state = now;
    }
    if (!popups->result) {
        std::printf("result: mode=%s code=none rounds=%d frames=%d state=%d\n", mode.c_str(), rounds, frames, static_cast<int>(match->GetCurrentGameState()));
        world.Quit();
        return EXIT_FAILURE;
    }
    const GameResultInfo& r = *popups->result;
    const bool blueWon = match->defeatSide() != static_cast<int>(GamePlayManager::PlayerID::blue);
    std::printf("result: mode=%s code=%d rounds=%d frames=%d winner=%s blue=%d red=%d place=%d reward=%d chest=%d card=%d\n",
                mode.c_str(), r.result, rounds, frames, blueWon ? "blue" : "red", match->blueScore(),
                match->redScore(), r.survivalModeRank, r.rewardAmount, r.chestNo, r.cardType);
    world.Quit();
    return EXIT_SUCCESS;
}
