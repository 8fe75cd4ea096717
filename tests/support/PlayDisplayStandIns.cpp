#include "support/PlayDisplayStandIns.h"

#include "battle/display/BattleScreen.h"
#include "battle/display/UIPlay.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRoot.h"
#include "flow/GameComponents.h"

BattleDisplayRig::BattleDisplayRig(eng::World& world) {
    RegisterGameComponents();
    TableManager* tables = TableManager::instance();
    tables->LoadGameTable(nullptr);
    auto* links = world.CreateObject("GameLinks");
    controls = links->AddComponent<fakes::RecordingPlayControls>();
    flow = links->AddComponent<fakes::ScriptedPlayFlow>();
    auto* root = world.CreateObject("PlayUIRoot");
    root->AddComponent<eng::UiRoot>();
    eng::GameObject* display = eng::Templates::Instantiate(world, "ui/battle/UIPlay", root);
    // Stays null when the template yields no object or no UIPlay, so callers should check it.
    play = display ? display->GetComponent<UIPlay>() : nullptr;
    if (play) {
        play->SetControls(controls);
        play->SetFlow(flow);
    }
}
