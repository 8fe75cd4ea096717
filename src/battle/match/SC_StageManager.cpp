/*
 * Keeps three lists of stages and at most one selected stage. Load stores the paths, OnCreate
 * resolves them to GameStage components, and each Select method picks an index and leaves the
 * switch to Show. StartGame, EndGame and the position getters then work on the selected stage
 * alone and do nothing, or give 0, while there is none.
 */
#include "battle/match/SC_StageManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "battle/match/GameStage.h"
#include "engine/scene/GameObject.h"

namespace {

std::vector<std::string> ReadPaths(const nlohmann::json& values, const char* key) {
    std::vector<std::string> out;
    // A missing key or a value that is no array gives an empty list, and entries that are not
    // strings are dropped.
    if (auto list = values.find(key); list != values.end() && list->is_array())
        for (const auto& p : *list)
            if (p.is_string()) out.push_back(p.get<std::string>());
    return out;
}

}  // namespace

void SC_StageManager::Load(const nlohmann::json& values) {
    stagePaths_ = ReadPaths(values, "Stage");
    multiPaths_ = ReadPaths(values, "StageMultiBattle");
    survivalPaths_ = ReadPaths(values, "StageSurvival");
    Anim_Idle = values.value("Anim_Idle", Anim_Idle);
    Anim_Working = values.value("Anim_Working", Anim_Working);
}

void SC_StageManager::OnCreate() {
    SceneSingleton::OnCreate();
    Resolve(stagePaths_, Stage);
    Resolve(multiPaths_, StageMultiBattle);
    Resolve(survivalPaths_, StageSurvival);
}

void SC_StageManager::Resolve(const std::vector<std::string>& paths, StageList& out) const {
    out.clear();
    for (const auto& path : paths) {
        eng::GameObject* stage = gameObject().FindChild(path);
        GameStage* g = stage ? stage->GetComponent<GameStage>() : nullptr;
        // A path that fails is left out and the list closes up: if the second of three is missing,
        // the third stage gets index 1.
        if (!g) eng::Log::Warning("SC_StageManager: no stage at " + path);
        else out.emplace_back(g);
    }
}

void SC_StageManager::SelectStage() { Show(Stage, Tutorial() ? 0 : RandomIndex(Stage)); }

void SC_StageManager::SelectStage(int stageNo) {
    const int last = std::max(0, stageCount() - 1);
    // Stage numbers count from 1. With five stages, 1 gives index 0, 9 is held to index 4, and 0
    // or less gives index 0. With no stages the index is 0, which Show rejects.
    Show(Stage, Tutorial() ? 0 : std::clamp(stageNo - 1, 0, last));
}

void SC_StageManager::SelectStageMultiBattle() { Show(StageMultiBattle, RandomIndex(StageMultiBattle)); }
void SC_StageManager::SelectStageSurvival() { Show(StageSurvival, RandomIndex(StageSurvival)); }

void SC_StageManager::StartGame() {
    if (GameStage* s = SelectedStage.get()) s->Play(Anim_Working);
}

void SC_StageManager::EndGame() {
    if (GameStage* s = SelectedStage.get()) s->Stop();
}

void SC_StageManager::ResetStage() {
    // All three lists are switched off, because the next stage may come from a different list than
    // the last.
    for (const StageList* list : {&Stage, &StageMultiBattle, &StageSurvival})
        for (const auto& s : *list)
            if (s) s->gameObject().SetActive(false);
    if (SelectedStage) SelectedStage->gameObject().SetActive(false);
}

void SC_StageManager::Show(const StageList& list, int index) {
    ResetStage();
    // Cleared before the index check, so a failed selection leaves no stage active or selected
    // rather than the previous one.
    SelectedStage = nullptr;
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<size_t>(index)]) return;
    GameStage* stage = list[static_cast<size_t>(index)].get();
    stage->gameObject().SetActive(true);
    SelectedStage = stage;
    // Restarts the clip the stage last played; a stage that has not played yet has no default clip
    // and stays still.
    stage->Stop();
}

int SC_StageManager::RandomIndex(const StageList& list) {
    // Drawn from the world's match random source, so each call advances it. For an empty list Show
    // turns down whatever index comes back.
    return world().matchRandom().Range(0, static_cast<int>(list.size()));
}

bool SC_StageManager::Tutorial() {
    IMatchFlow* flow = flow_.Get(world());
    // Without a flow controller in the scene the tutorial counts as not running.
    return flow && flow->IsTutorialState();
}

float SC_StageManager::GetTopPosition() const { return SelectedStage ? SelectedStage->GetTopPosition() : 0.0f; }
float SC_StageManager::GetLeftPosition() const { return SelectedStage ? SelectedStage->GetLeftPosition() : 0.0f; }
float SC_StageManager::GetRightPosition() const { return SelectedStage ? SelectedStage->GetRightPosition() : 0.0f; }
float SC_StageManager::GetBottomPosition() const { return SelectedStage ? SelectedStage->GetBottomPosition() : 0.0f; }

ArenaBounds SC_StageManager::GetBounds() const {
    const GameStage* stage = SelectedStage.get();
    return stage ? stage->GetBounds() : ArenaBounds{};
}
