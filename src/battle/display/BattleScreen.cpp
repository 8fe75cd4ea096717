#include "battle/display/BattleScreen.h"

#include "battle/EffectManager.h"
#include "battle/GamePlayManager.h"
#include "battle/GamePlayResult.h"
#include "battle/display/UIPlay.h"
#include "core/InstancePool.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "data/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/UiRoot.h"
#include "engine/util/Log.h"

namespace {

GamePlayCharacterInfo Fighter(int characterNo, int skillNo) {
    GamePlayCharacterInfo e;
    e.characterNo = characterNo;
    e.lv = 1;
    e.weaponNo = characterNo;
    e.weaponLv = 1;
    e.skillNo = skillNo;
    e.skillLv = skillNo > 0 ? 1 : 0;
    return e;
}

}  // namespace

UIPlay* BattleScreen::Build(eng::World& world) {
    TimeManager::instance();
    SoundManager::instance();
    InstancePool::instance();
    TableManager::instance()->LoadGameTable(nullptr);
    eng::Templates::Instantiate(world, "battle/NinjaList");
    eng::Templates::Instantiate(world, "battle/EffectManager");
    EffectManager::instance()->InitEffect();
    eng::Templates::Instantiate(world, "weapons/WeaponManager");
    eng::Templates::Instantiate(world, "skills/SkillManager");
    eng::GameObject* arena = eng::Templates::Instantiate(world, "arenas/BattleArena");
    if (arena) arena->AddComponent<GamePlayResult>();
    eng::GameObject* root = world.CreateObject("UIRoot_Play");
    root->AddComponent<eng::UiRoot>()->sortOrder = 1;
    eng::GameObject* display = eng::Templates::Instantiate(world, "ui/battle/UIPlay", root);
    UIPlay* play = display ? display->GetComponent<UIPlay>() : nullptr;
    if (!arena || !play) eng::Log::Error("The battle screen could not be built");
    return arena ? play : nullptr;
}

std::shared_ptr<GameMatchInfo> BattleScreen::Duel(GameMode mode, int winCount, int blueNo, int redNo,
                                                  int blueSkillNo) {
    auto info = std::make_shared<GameMatchInfo>();
    info->gameMode = mode;
    info->winCount = winCount;
    info->AIEnemy = mode != GameMode::Mode_1on1;
    info->characterListBlue.push_back({Fighter(blueNo, blueSkillNo)});
    info->characterListRed.push_back({Fighter(redNo, 0)});
    info->enemyName = "AI";
    return info;
}

GamePlayManager* BattleScreen::Start(eng::World& world, std::shared_ptr<GameMatchInfo> match) {
    GamePlayManager* manager = world.FindObjectOfType<GamePlayManager>();
    if (!manager) {
        eng::Log::Error("No match controller in the battle screen");
        return nullptr;
    }
    if (UIPlay* play = world.FindObjectOfType<UIPlay>()) play->Init();
    manager->InitPlay(std::move(match));
    manager->PlayStart();
    return manager;
}
