#include "app/BattleDuel.h"

#include <nlohmann/json.hpp>

#include "battle/display/BattleScreen.h"
#include "battle/display/UIPlayResultReplay.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

bool OpenBattleDuel(eng::World& world) {
    auto* popups = world.CreateObject("ResultPopups")->AddComponent<UIPlayResultReplay>();
    return BattleScreen::Build(world, BattleScreen::DuelValues(), popups) != nullptr;
}
