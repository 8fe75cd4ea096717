/*
 * Builds the battle screen for a mode, finds its match in the same world and steps frames until
 * that match is in play; a step that fails ends the start with a message naming the mode.
 */
#include "support/ModeBattle.h"

#include <nlohmann/json.hpp>

#include "battle/display/BattleScreen.h"
#include "battle/display/UIPlay.h"
#include "battle/match/GamePlayManager.h"
#include "battle/testscene/PlayTestScene.h"
#include "engine/audio/Audio.h"
#include "flow/GameComponents.h"

ModeBattle::SilentGameComponents::SilentGameComponents() {
    eng::Audio::UseSilence();
    RegisterGameComponents();
}

::testing::AssertionResult ModeBattle::StartInPlay(const std::string& mode) {
    play = BattleScreen::Build(t.world, PlayTestScene::ModeValues(mode), true);
    if (!play) return ::testing::AssertionFailure() << "no battle screen for " << mode;
    match = t.world.FindObjectOfType<GamePlayManager>();
    if (!match) return ::testing::AssertionFailure() << "no match for " << mode;
    // When this wait gives up, play and match stay set, so only the returned result tells success.
    if (!t.StepUntil([&] { return match->GetCurrentGameState() == GamePlayManager::GameState::play; }))
        return ::testing::AssertionFailure() << "the " << mode << " match never came into play";
    return ::testing::AssertionSuccess();
}
