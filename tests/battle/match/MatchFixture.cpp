/*
 * Builds a headless match world for tests: the constructor loads tables and save data, sets up the
 * arena and wires the controller to fakes, then steps one frame. Begin takes a match info, such as
 * one from Duel, into the play state, and KnockOut and StepToState drive it from there. The fake
 * match end notes the frame of its calls and passes the finish on to the display fake on the same
 * object.
 */
#include "battle/match/MatchFixture.h"

#include "battle/effects/EffectManager.h"
#include "core/InstancePool.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "data/tables/TableManager.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameComponents.h"

namespace fakes {

void MatchEnd::SetGameResult(GamePlayManager& match) {
    ++results;
    resultFrame = world().time().frameCount();
    UserDataManager::instance()->AddGold(kRewardGold);
    // sendRank says a report is out and recvRank that its reply came, so reportNeverAnswers leaves
    // the pair at true and false, a reply still awaited.
    match.sendRank = true;
    match.recvRank = !reportNeverAnswers;
}

void MatchEnd::ShowGameResult(GamePlayManager&) {
    ++shows;
    showFrame = world().time().frameCount();
    if (auto* d = gameObject().GetComponent<MatchDisplay>()) d->GameEnd();
}

}  // namespace fakes

MatchFixture::MatchFixture(uint64_t seed) : TestWorld(seed) {
    RegisterGameComponents();
    eng::Audio::UseSilence();
    TimeManager::instance();
    SoundManager::instance();
    InstancePool::instance();
    TableManager::instance()->LoadGameTable(nullptr);
    UserDataManager::instance()->Load();
    eng::Templates::Instantiate(world, "battle/NinjaList");
    eng::Templates::Instantiate(world, "battle/EffectManager");
    EffectManager::instance()->InitEffect();
    eng::Templates::Instantiate(world, "weapons/WeaponManager");

    eng::GameObject* services = world.CreateObject("MatchServices");
    display = services->AddComponent<fakes::MatchDisplay>();
    end = services->AddComponent<fakes::MatchEnd>();
    flow = services->AddComponent<fakes::MatchFlow>();
    skills = services->AddComponent<fakes::MatchSkills>();
    network = services->AddComponent<fakes::Network>();
    ads = services->AddComponent<fakes::ScriptedAds>();
    shell = services->AddComponent<fakes::Shell>();
    fakePorts.battle.network = network;
    fakePorts.battle.rewardVideo = ads;
    fakePorts.battle.reviveShell = shell;
    wiring = std::make_unique<GameWiring>(world, fakePorts);

    eng::GameObject* panel = world.CreateObject("Pop_GameRevive");
    world.CreateObject("ButtonAds", panel);
    eng::GameObject* gem = world.CreateObject("ButtonGem", panel);
    world.CreateObject("Price", gem)->AddComponent<eng::Text>();
    world.CreateObject("Gauge", panel)->AddComponent<eng::Image>();
    revive = panel->AddComponent<UIPopup_Revive>();
    // The panel starts hidden; the display fake activates it when a revive is offered.
    panel->SetActive(false);
    display->revivePanel = revive;

    battle = eng::Templates::Instantiate(world, "arenas/BattleArena");
    match = GamePlayManager::instance();
    Frames(1);
}

void MatchFixture::Rewire(const GamePorts& more) {
    // Starts from the fixture's own fakes and not from the last Rewire, so a port given in one
    // call is gone at the next unless it is passed again. Only the five ports tested below are
    // taken over.
    GamePorts ports = fakePorts;
    BattlePorts& b = ports.battle;
    const BattlePorts& m = more.battle;
    if (m.rank) b.rank = m.rank;
    if (m.league) b.league = m.league;
    if (m.resultPopups) b.resultPopups = m.resultPopups;
    if (m.goods) b.goods = m.goods;
    if (more.achievements) ports.achievements = more.achievements;
    // The old wiring has to be destroyed first. Assigning over it would build the new one while
    // the old still stands, and the old one's destructor would then run last.
    wiring.reset();
    wiring = std::make_unique<GameWiring>(world, ports);
}

std::shared_ptr<GameMatchInfo> MatchFixture::Duel(GameMode mode, int winCount, int blueNo, int redNo) {
    auto info = std::make_shared<GameMatchInfo>();
    info->gameMode = mode;
    info->winCount = winCount;
    info->AIEnemy = mode != GameMode::Mode_1on1;
    // The character number doubles as the weapon number. Each side's outer list gets one fighter
    // slot, whose inner list holds a single character.
    for (auto [list, no] : {std::pair{&info->characterListBlue, blueNo}, std::pair{&info->characterListRed, redNo}}) {
        GamePlayCharacterInfo e;
        e.characterNo = no;
        e.lv = 1;
        e.weaponNo = no;
        e.weaponLv = 1;
        list->push_back({e});
    }
    return info;
}

void MatchFixture::Begin(std::shared_ptr<GameMatchInfo> info, bool blueByAI) {
    match->InitPlay(info);
    // The player's side handed to the AI as well, so the match plays itself.
    if (blueByAI) Blue()->SetInitInfo(0, 0, info->characterListBlue[0], true);
    match->PlayStart();
    StepToState(GamePlayManager::GameState::play);
}

void MatchFixture::KnockOut(int side) {
    PlayCharacter* f = side == 0 ? Blue() : Red();
    // A fighter at 300 HP takes 1300, so the hit is larger than what is left at any level.
    f->Attacked(nullptr, f->CurrentHP() + 1000, PlayHitInfo{});
}

bool MatchFixture::StepToState(GamePlayManager::GameState state, int limit) {
    return StepUntil([&] { return match->GetCurrentGameState() == state; }, limit);
}

// at() throws for a slot that is not enabled, so a wrong index never yields a null fighter.
PlayCharacter* MatchFixture::Blue(int i) const { return match->blueEnabled().at(static_cast<size_t>(i)); }
PlayCharacter* MatchFixture::Red(int i) const { return match->redEnabled().at(static_cast<size_t>(i)); }
