/*
 * Builds a two-sided battle in a physics arena and gives tests short calls to drive it. The
 * constructor brings up the managers, then the recording services, then three fighters. A test
 * goes on with SetUpMatch, Ready and Start in that order, and uses Touch to report a weapon
 * contact without waiting for physics.
 */
#include "battle/fighter/FighterFixture.h"

#include "battle/effects/EffectManager.h"
#include "battle/fighter/NinjaList.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponManager.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "data/tables/TableData.h"
#include "data/tables/TableManager.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"
#include "flow/GameComponents.h"

FighterFixture::FighterFixture(std::shared_ptr<const TableData> tables) {
    RegisterGameComponents();
    eng::Audio::UseSilence();
    TimeManager::instance();
    SoundManager::instance();
    wiring = std::make_unique<GameWiring>(world);
    // Tables passed in have to be set before LoadGameTable runs.
    if (tables) TableManager::instance()->SetTableData(std::move(tables));
    TableManager::instance()->LoadGameTable(nullptr);
    eng::Templates::Instantiate(world, "battle/NinjaList");
    eng::Templates::Instantiate(world, "battle/EffectManager");
    EffectManager::instance()->InitEffect();
    eng::Templates::Instantiate(world, "weapons/WeaponManager");
    eng::GameObject* services = world.CreateObject("MatchServices");
    match = services->AddComponent<fakes::RecordingMatch>();
    display = services->AddComponent<fakes::RecordingDisplay>();
    arena = services->AddComponent<fakes::TestArena>();
    progress = services->AddComponent<fakes::TestProgress>();
    skills = services->AddComponent<fakes::FakeSkills>();
    blue = Slot("battle/PlayCharacterBlue", "PlayerBlue0");
    red = Slot("battle/PlayCharacterRed", "PlayerRed0");
    red2 = Slot("battle/PlayCharacterRed", "PlayerRed1");
    // GetEnemy takes the first fighter that qualifies, so with red and red2 both standing, blue's
    // opponent is red.
    match->fighters = {blue, red, red2};
    Frames(1);
}

PlayCharacter* FighterFixture::Slot(const char* templatePath, const char* name) {
    eng::GameObject* g = eng::Templates::Instantiate(world, templatePath);
    g->SetName(name);
    return g->GetComponent<PlayCharacter>();
}

std::vector<GamePlayCharacterInfo> FighterFixture::Team(std::initializer_list<int> characterNos, int aiLv,
                                                        int skillNo) {
    std::vector<GamePlayCharacterInfo> team;
    for (int no : characterNos) {
        GamePlayCharacterInfo info;
        info.characterNo = no;
        info.lv = 1;
        info.weaponNo = no;
        info.weaponLv = 1;
        info.skillNo = skillNo;
        // Without a skill the level stays 0: Team({2}, 0, 6) gives skill 6 at level 1, while
        // Team({2}) gives skill 0 at level 0.
        info.skillLv = skillNo > 0 ? 1 : 0;
        info.aiLv = aiLv;
        team.push_back(info);
    }
    return team;
}

void FighterFixture::SetUpMatch(const std::vector<GamePlayCharacterInfo>& blueTeam,
                           const std::vector<GamePlayCharacterInfo>& redTeam, bool redAI) {
    // The first argument is the side, the second the place within it. The third fighter, red2, is
    // not touched here and needs its own SetInitInfo and SetReady.
    blue->SetInitInfo(0, 0, blueTeam, false);
    red->SetInitInfo(1, 0, redTeam, redAI);
}

void FighterFixture::Ready(bool resetHP) {
    // The positions are read here, so a test that changes bluePos or redPos must do it before
    // calling Ready.
    blue->SetReady(bluePos, resetHP);
    red->SetReady(redPos, resetHP);
}

void FighterFixture::Start() {
    blue->SetStart(kStartSpeed);
    red->SetStart(kStartSpeed);
}

// Touch neither starts a swing nor moves anyone: the caller calls Attack first, and the target's
// own position serves as the contact point.
void FighterFixture::Touch(PlayCharacter* attacker, PlayCharacter* target) {
    auto* weapon = attacker->currentWeapon()->GetComponent<Weapon>();
    auto* collider = target->gameObject().GetComponent<eng::Collider>();
    weapon->OnColliderEvent(*collider, target->gameObject().position());
}
