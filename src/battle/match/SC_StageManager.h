#pragma once
// Chooses and animates the arena's stage: a random stage per selection (stage 0 throughout the
// first-play tutorial), the world tour's numbered stage, and the team and survival stages. It
// hands the selected stage's bounds to the fighters (0 while none is selected).
#include <string>
#include <vector>

#include "battle/fighter/IFighterArena.h"
#include "battle/ports/IMatchFlow.h"
#include "battle/match/SceneLink.h"
#include "core/SceneSingleton.h"
#include "engine/scene/Object.h"

class GameStage;
namespace eng {
class GameObject;
}

class SC_StageManager : public SceneSingleton<SC_StageManager>, public IFighterArena {
public:
    void SelectStage();
    void SelectStage(int stageNo);
    void SelectStageMultiBattle();
    void SelectStageSurvival();
    // Plays the working clip of the selected stage; called as each round begins to move.
    void StartGame();
    void EndGame();

    float GetTopPosition() const override;
    float GetLeftPosition() const override;
    float GetRightPosition() const override;
    float GetBottomPosition() const override;
    ArenaBounds GetBounds() const override;

    GameStage* selectedStage() const { return SelectedStage.get(); }
    int stageCount() const { return static_cast<int>(Stage.size()); }
    void SetFlow(IMatchFlow* flow) { flow_.Set(flow); }

    int Anim_Idle = 1;
    int Anim_Working = 0;

    // {"Stage": [path...], "StageMultiBattle": [path...], "StageSurvival": [path...],
    //  "Anim_Idle": 1, "Anim_Working": 0}
    void Load(const nlohmann::json& values) override;
    void OnCreate() override;

private:
    using StageList = std::vector<eng::WeakRef<GameStage>>;
    void Resolve(const std::vector<std::string>& paths, StageList& out) const;
    void ResetStage();
    void Show(const StageList& list, int index);
    int RandomIndex(const StageList& list);
    bool Tutorial();

    std::vector<std::string> stagePaths_, multiPaths_, survivalPaths_;
    StageList Stage, StageMultiBattle, StageSurvival;
    eng::WeakRef<GameStage> SelectedStage;
    SceneLink<IMatchFlow> flow_;
};
