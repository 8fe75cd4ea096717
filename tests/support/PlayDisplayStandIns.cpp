#include "support/PlayDisplayStandIns.h"

#include "battle/BattleArenaComponents.h"
#include "battle/PlayCharacterTypes.h"
#include "battle/SkillTypes.h"
#include "battle/WeaponTypes.h"
#include "battle/display/BattleDisplayComponents.h"
#include "battle/display/UIPlay.h"
#include "core/CoreServiceComponents.h"
#include "data/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRoot.h"
#include "support/BattleBase.h"

void RegisterBattleScreenComponents() {
    static const bool done = [] {
        RegisterBattleBaseTypes();
        eng::RegisterUiComponents();
        RegisterCoreServiceComponents();
        WeaponTypes::Register();
        PlayCharacterTypes::Register();
        SkillTypes::Register();
        RegisterBattleArenaComponents();
        RegisterBattleDisplayComponents();
        return true;
    }();
    (void)done;
}

BattleDisplayRig::BattleDisplayRig(eng::World& world) {
    RegisterBattleScreenComponents();
    TableManager* tables = TableManager::instance();
    tables->LoadGameTable(nullptr);
    auto* links = world.CreateObject("GameLinks");
    controls = links->AddComponent<RecordingPlayControls>();
    flow = links->AddComponent<ScriptedPlayFlow>();
    auto* root = world.CreateObject("PlayUIRoot");
    root->AddComponent<eng::UiRoot>();
    eng::GameObject* display = eng::Templates::Instantiate(world, "ui/battle/UIPlay", root);
    play = display ? display->GetComponent<UIPlay>() : nullptr;
    if (play) {
        play->SetControls(controls);
        play->SetFlow(flow);
    }
}
