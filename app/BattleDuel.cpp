#include "app/BattleDuel.h"

#include "battle/display/BattleDisplayComponents.h"
#include "battle/display/BattleScreen.h"
#include "engine/scene/World.h"

namespace {

constexpr int kRoundsToWin = 2;
constexpr int kPlayerCharacter = 1;
constexpr int kPlayerSkill = 1;
constexpr int kEnemyCharacter = 2;

}  // namespace

bool OpenBattleDuel(eng::World& world) {
    RegisterBattleDisplayComponents();
    if (!BattleScreen::Build(world)) return false;
    auto duel = BattleScreen::Duel(GameMode::Mode_Battle, kRoundsToWin, kPlayerCharacter, kEnemyCharacter, kPlayerSkill);
    return BattleScreen::Start(world, std::move(duel)) != nullptr;
}
