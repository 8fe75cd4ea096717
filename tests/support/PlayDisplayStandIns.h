#pragma once
// Stand-ins around the battle display for tests and benchmarks: a match controller that records
// what the controls ask, a game flow with a chosen mode and tutorial flag, and the battle screen
// built from its content under a UI root.
#include <string>
#include <vector>

#include "battle/display/IPlayControls.h"
#include "battle/display/IPlayFlow.h"
#include "engine/scene/Component.h"

class UIPlay;
namespace eng {
class World;
}

namespace fakes {

class RecordingPlayControls : public eng::Component, public IPlayControls {
public:
    void Attack(int side) override { calls.push_back("Attack " + std::to_string(side)); }
    bool IsSkillEnable(int side) const override { return side == 0 ? blueSkillReady : redSkillReady; }
    void UseSkill(int side) override { calls.push_back("UseSkill " + std::to_string(side)); }
    bool IsSkillEnable_BattleMode(int) const override { return battleSkillReady; }
    void UseSkill_BattleMode(int index) override { calls.push_back("UseSkill_BattleMode " + std::to_string(index)); }
    void SetGamePause(bool pause) override { calls.push_back(pause ? "Pause" : "Resume"); }
    void ExitSurvivalMode() override { calls.push_back("ExitSurvivalMode"); }

    bool blueSkillReady = true;
    bool redSkillReady = true;
    bool battleSkillReady = true;
    std::vector<std::string> calls;
};

class ScriptedPlayFlow : public eng::Component, public IPlayFlow {
public:
    GameMode GetGameMode() const override { return mode; }
    bool IsTutorialState() const override { return tutorial; }
    void EndPlay(bool showResult) override { endPlays.push_back(showResult); }

    GameMode mode = GameMode::Mode_Battle;
    bool tutorial = false;
    std::vector<bool> endPlays;
};

}  // namespace fakes

// The battle UI root with the display under it, both stand-ins beside it, the tables loaded.
struct BattleDisplayRig {
    explicit BattleDisplayRig(eng::World& world);
    UIPlay* play = nullptr;
    fakes::RecordingPlayControls* controls = nullptr;
    fakes::ScriptedPlayFlow* flow = nullptr;
};
