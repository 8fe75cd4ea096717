/*
 * Builds the battle screen from DuelValues and turns a null result into false.
 */
#include "app/BattleDuel.h"

#include <nlohmann/json.hpp>

#include "battle/display/BattleScreen.h"
#include "engine/scene/World.h"

bool OpenBattleDuel(eng::World& world) { return BattleScreen::Build(world, BattleScreen::DuelValues()) != nullptr; }
