#pragma once
// The world a ranking board is measured in: the components the lobby registers for its boards,
// the saved player loaded, and a UI root for the board to sit under.
#include "core/CoreServiceComponents.h"
#include "data/save/UserDataManager.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRoot.h"
#include "online/ranking/RankingComponents.h"
#include "support/TestWorld.h"

inline void RegisterRankingBoardComponents() {
    eng::RegisterRenderComponents();
    eng::RegisterUiComponents();
    RegisterCoreServiceComponents();
    RegisterRankingComponents();
}

inline eng::GameObject* LoadedPlayerUiRoot(TestWorld& t) {
    UserDataManager::instance()->Load();
    auto* root = t.world.CreateObject("UIRoot");
    root->AddComponent<eng::UiRoot>();
    return root;
}
