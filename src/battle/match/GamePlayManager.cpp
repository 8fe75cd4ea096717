/*
 * Prepares a match and runs it up to the start of the fight. Load and OnCreate turn data into
 * scene references, fighter slots, camera sizes and hidden item templates. InitPlay takes a match
 * set-up, fills the slots and picks arena and camera; PlayStart then places the fighters and
 * starts the count-down coroutine, which ends by setting GameState::play. The base lists hold the
 * slots the arena offers, while the enable lists hold those used in this match, and placing,
 * starting, bonus and clearing work on the latter.
 */
#include "battle/match/GamePlayManager.h"

#include "core/SoundManager.h"

#include <nlohmann/json.hpp>

#include "battle/match/CameraController.h"
#include "battle/fighter/PlayCharacter.h"
#include "battle/match/SC_StageManager.h"
#include "battle/ports/BattlePorts.h"
#include "ports/INetworkReachability.h"
#include "data/config/GameConfig.h"
#include "data/tables/LanguageInfo.h"
#include "data/tables/TableManager.h"
#include "data/save/UserDataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace {

// A missing key or an array of the wrong length keeps the whole fallback, while a single
// non-number keeps only its own entry: [1, null, 3, 4] gives 1, fallback[1], 3, 4.
std::array<float, 4> ReadRule(const nlohmann::json& values, const char* key, std::array<float, 4> fallback) {
    auto it = values.find(key);
    if (it == values.end() || !it->is_array() || it->size() != 4) return fallback;
    for (size_t i = 0; i < 4; ++i)
        if ((*it)[i].is_number()) fallback[i] = (*it)[i].get<float>();
    return fallback;
}

// Malformed points are dropped, not replaced, so later ones move up an index. A point without a
// numeric third value gets z = 0.
std::vector<eng::Vec3> ReadPoints(const nlohmann::json& values, const char* key) {
    std::vector<eng::Vec3> out;
    auto it = values.find(key);
    if (it == values.end() || !it->is_array()) return out;
    for (const auto& p : *it) {
        if (!p.is_array() || p.size() < 2 || !p[0].is_number() || !p[1].is_number()) continue;
        out.push_back({p[0].get<float>(), p[1].get<float>(), p.size() > 2 && p[2].is_number() ? p[2].get<float>() : 0});
    }
    return out;
}

std::array<float, 3> ReadTriple(const nlohmann::json& values, const char* key, std::array<float, 3> fallback) {
    auto it = values.find(key);
    if (it == values.end() || !it->is_array() || it->size() != 3) return fallback;
    for (size_t i = 0; i < 3; ++i)
        if ((*it)[i].is_number()) fallback[i] = (*it)[i].get<float>();
    return fallback;
}

// A value of the wrong type reads as an empty path, where json's value() would throw.
// FindSceneObject turns an empty path into null without a warning.
std::string ReadPath(const nlohmann::json& values, const char* key) {
    auto it = values.find(key);
    return it != values.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void GamePlayManager::Load(const nlohmann::json& values) {
    cameraDefaultPath_ = ReadPath(values, "Camera_Default");
    cameraTeamPath_ = ReadPath(values, "Camera_Team");
    cameraSurvivalPath_ = ReadPath(values, "Camera_Survival");
    blueBasePath_ = ReadPath(values, "PlayerBlueBase");
    redBasePath_ = ReadPath(values, "PlayerRedBase");
    itemSpawnPath_ = ReadPath(values, "ItemSpawnArea");
    cameraSize = ReadRule(values, "cameraSize", cameraSize);
    cameraSizeSurvival = ReadRule(values, "cameraSizeSurvival", cameraSizeSurvival);
    // Both triples hold one entry per camera, indexed by bodyCamera_: 0 default, 1 team, 2
    // survival.
    fighterBodyScale = ReadTriple(values, "fighterBodyScale", fighterBodyScale);
    fighterBodyLift = ReadTriple(values, "fighterBodyLift", fighterBodyLift);
    startSpeed = values.value("startSpeed", startSpeed);
    PlayerBluePos = ReadPoints(values, "PlayerBluePos");
    PlayerRedPos = ReadPoints(values, "PlayerRedPos");
    PlayerSurvivalPos = ReadPoints(values, "PlayerSurvivalPos");
    // Cleared first because the loop appends; a second Load would otherwise double the items.
    itemPaths_.clear();
    if (auto it = values.find("Items"); it != values.end() && it->is_array())
        for (const auto& p : *it)
            if (p.is_string()) itemPaths_.push_back(p.get<std::string>());
    HPItemRatio = values.value("HPItemRatio", HPItemRatio);
    if (auto it = values.find("StartCountSND"); it != values.end()) StartCountSND = eng::AudioClip::FromJson(*it);
}

void GamePlayManager::OnCreate() {
    SceneSingleton::OnCreate();
    // The lookups come before the helpers below: CollectSlots reads the two bases and SizeCameras
    // the team and survival cameras.
    Camera_Default = FindSceneObject(cameraDefaultPath_);
    Camera_Team = FindSceneObject(cameraTeamPath_);
    Camera_Survival = FindSceneObject(cameraSurvivalPath_);
    PlayerBlueBase = FindSceneObject(blueBasePath_);
    PlayerRedBase = FindSceneObject(redBasePath_);
    ItemSpawnArea = FindSceneObject(itemSpawnPath_);
    CollectSlots();
    SizeCameras();
    PrepareItems();
    soundSource_ = gameObject().GetComponent<eng::AudioSource>();
    if (!soundSource_) soundSource_ = gameObject().AddComponent<eng::AudioSource>();
}

// Kept as the normal speed that InitPlay puts back at the start of a match.
void GamePlayManager::Start() { initTimeScale = world().time().timeScale(); }

void GamePlayManager::OnDisable() {
    // The battle was switched off: every sequence has stopped with it. Nothing that is still
    // pending (a revive answer, a knock-out report) may carry the old match on, and the game
    // must not stay in slow motion.
    ++matchSerial_;
    reviveOfferOpen_ = false;
    if (slowMotion_) EndSlowMotion();
}

// Only direct children of a base that carry a PlayCharacter become slots. Their child order
// matters, since SetUpSlots pairs slot i with entry i of the side's match list, and StartPosition
// is asked by index too.
void GamePlayManager::CollectSlots() {
    PlayerBlueList.clear();
    PlayerRedList.clear();
    for (auto [base, list] : {std::pair{PlayerBlueBase.get(), &PlayerBlueList}, std::pair{PlayerRedBase.get(), &PlayerRedList}}) {
        if (!base) continue;
        for (const auto& child : base->children())
            if (auto* slot = child->GetComponent<PlayCharacter>()) list->push_back(slot);
    }
}

void GamePlayManager::SizeCameras() {
    SizeCamera(Camera_Team.get(), cameraSize);
    SizeCamera(Camera_Survival.get(), cameraSizeSurvival);
}

// The rule is a straight line through two points: aspect x gives size z and aspect y gives size w.
// With {1.5, 2, 6, 5} an aspect of 1.75 gives 6 + (-1 / 0.5) * 0.25 = 5.5. Aspects outside x to y
// are extrapolated, not clamped.
void GamePlayManager::SizeCamera(eng::GameObject* camera, const std::array<float, 4>& rule) {
    auto* cam = camera ? camera->GetComponent<eng::Camera>() : nullptr;
    const auto [x, y, z, w] = rule;
    if (!cam || y == x) return;  // a rule with equal aspects has no line
    const float a = eng::Screen::aspect();
    cam->SetOrthographicSize(z + (w - z) / (y - x) * (a - x));
}

void GamePlayManager::PrepareItems() {
    // The pick-up templates, kept hidden under the controller as the pool's originals.
    Items.clear();
    for (const auto& path : itemPaths_) {
        eng::GameObject* item = eng::Templates::Instantiate(world(), path, &gameObject());
        // A path that yields no object is skipped, so Items can be shorter than itemPaths_ and an
        // index in one need not fit the other.
        if (!item) continue;
        item->SetActive(false);
        Items.emplace_back(item);
    }
}

// The links are resolved again through Get(world()) at each use and may come back null, which is
// why callers test the result of Display() and Flow() before using it.
void GamePlayManager::SetLinks(IMatchDisplay* display, IMatchEnd* end, IMatchFlow* flow, IMatchSkills* skills) {
    display_.Set(display);
    end_.Set(end);
    flow_.Set(flow);
    skills_.Set(skills);
}

// ---- InitPlay ----

void GamePlayManager::InitPlay(std::shared_ptr<GameMatchInfo> info) {
    // The check stands before any state changes, so a null set-up leaves the present match as it
    // was.
    if (!info) {
        eng::Log::Error("GamePlayManager.InitPlay: no match set-up");
        return;
    }
    matchInfo = std::move(info);
    // As in OnDisable, a new serial separates this match from anything still pending from the last
    // one.
    ++matchSerial_;
    reviveOfferOpen_ = false;
    reviveChangeCount = 0;
    PlayerBlueScore = 0;
    PlayerRedScore = 0;
    for (FighterList* l : {&PlayerBlueEnableList, &PlayerRedEnableList, &PlayerBlueActiveList, &PlayerRedActiveList})
        l->clear();
    // Every slot is switched off first and SetUpSlots turns on just those it fills. Otherwise a
    // smaller match after a larger one would keep surplus fighters in the arena.
    for (const FighterList* l : {&PlayerBlueList, &PlayerRedList})
        for (PlayCharacter* slot : *l) slot->gameObject().SetActive(false);
    SetUpDisplay();
    // This has to run before SetUpArena, which in survival takes the first entry of
    // PlayerBlueEnableList as the camera's target.
    SetUpSlots();
    SetUpNames();
    SetUpArena();
    gameState = GameState::ready;
    IMatchFlow* flow = Flow();
    const bool tutorial = TutorialRunning();
    static const char* const kStartEvents[] = {"GameStart_Mode_Battle",    "GameStart_Mode_1on1",
                                               "GameStart_Mode_WorldTour", "GameStart_Mode_TagMatch",
                                               "GameStart_Mode_BattleTag", "GameStart_Mode_BattleTeam"};
    const int mode = static_cast<int>(gameMode());
    // The mode's numeric value is the index into kStartEvents, so the table must keep the order of
    // the GameMode values. A mode outside 0 to 5 sends no event, and neither does a tutorial.
    if (flow && !tutorial && mode >= 0 && mode < 6) flow->SendCustomEvent(kStartEvents[mode]);
    if (flow && tutorial) flow->CreateUserKey();
    // Nothing of the last match's pause or slow motion carries over into this one.
    gamePause = false;
    slowMotion_ = false;
    world().time().SetTimeScale(initTimeScale);
}

// Flattens each side into a list of character numbers. In the team battle that is the first
// fighter of each member's list, so {{a}, {b}, {c}} gives a, b, c; in the other modes it is the
// whole first list, so {{a, b, c}} gives the same. In survival only the first opponent's list is
// therefore shown for red.
void GamePlayManager::SetUpDisplay() {
    std::vector<int> blue, red;
    const bool team = gameMode() == GameMode::Mode_Battle3VS3;
    for (auto [side, out] : {std::pair{&matchInfo->characterListBlue, &blue}, std::pair{&matchInfo->characterListRed, &red}}) {
        if (team) {
            for (const auto& member : *side)
                if (!member.empty()) out->push_back(member[0].characterNo);
        } else if (!side->empty()) {
            for (const auto& entry : side->front()) out->push_back(entry.characterNo);
        }
    }
    if (IMatchDisplay* d = Display()) d->InitPlay(matchInfo->winCount, blue, red);
}

// Pairs entry i of each side with slot i and enters the slot in both the active and the enable
// list. The loops stop at the shorter of the two lengths, so surplus entries get no fighter and
// are only reported by the warning.
void GamePlayManager::SetUpSlots() {
    const bool survival = IsSurvivalMode();
    const bool team = IsTeamBattleMode();
    const auto& blue = matchInfo->characterListBlue;
    for (size_t i = 0; i < blue.size() && i < PlayerBlueList.size(); ++i) {
        PlayCharacter* slot = PlayerBlueList[i];
        slot->gameObject().SetActive(true);
        // The last argument is true for blue only in the team battle; red takes it from AIEnemy.
        slot->SetInitInfo(static_cast<int>(PlayerID::blue), static_cast<int>(i), blue[i], team);
        PlayerBlueActiveList.push_back(slot);
        PlayerBlueEnableList.push_back(slot);
    }
    const auto& red = matchInfo->characterListRed;
    const int redLayer = eng::Templates::LayerFromName(survival ? "PlayerEnemy" : "PlayerRed");
    for (size_t i = 0; i < red.size() && i < PlayerRedList.size(); ++i) {
        PlayCharacter* slot = PlayerRedList[i];
        slot->gameObject().SetActive(true);
        slot->gameObject().SetLayer(redLayer);
        // In survival each opponent gets a team number of its own, so the third one (i = 2) is
        // team 3; elsewhere all red slots share one. This int hides the bool of the same name
        // above.
        const int team = survival ? static_cast<int>(i) + 1 : static_cast<int>(PlayerID::red);
        slot->SetInitInfo(team, static_cast<int>(i), red[i], matchInfo->AIEnemy);
        PlayerRedActiveList.push_back(slot);
        PlayerRedEnableList.push_back(slot);
    }
    if (blue.size() > PlayerBlueList.size() || red.size() > PlayerRedList.size())
        eng::Log::Warning("GamePlayManager.InitPlay: more fighters than the arena has slots");
    IMatchDisplay* d = Display();
    if (!d) return;
    // The display is given the details of just the first fighter on each side, and a side without
    // one is skipped.
    for (auto [side, list] : {std::pair{PlayerID::blue, &blue}, std::pair{PlayerID::red, &red}}) {
        if (list->empty() || list->front().empty()) continue;
        const GamePlayCharacterInfo& e = list->front().front();
        d->SetCharacterInfo(static_cast<int>(side), e.lv, e.weaponNo, e.weaponLv, e.skillNo, e.skillLv);
    }
}

void GamePlayManager::SetUpNames() {
    IMatchDisplay* d = Display();
    if (!d) return;
    const GameMode mode = gameMode();
    // These two modes show player names instead of character names.
    if (mode == GameMode::Mode_BattleNew || mode == GameMode::Mode_Battle3VS3) {
        d->SetPlayerName(0, UserDataManager::instance()->GetNickName());
        d->SetPlayerName(1, matchInfo->enemyName);
        return;
    }
    // Survival sets a name for side 0 only, as red is a group of opponents without a common name.
    if (mode == GameMode::Mode_BattleSurvival) {
        d->SetPlayerName(0, UserDataManager::instance()->GetNickName());
        return;
    }
    // The remaining modes show each side's first character; an empty side gets an empty name,
    // which replaces the one from the last match.
    for (auto [side, list] : {std::pair{0, &matchInfo->characterListBlue}, std::pair{1, &matchInfo->characterListRed}})
        d->SetPlayerName(side, list->empty() || list->front().empty() ? std::string() : CharacterName(list->front().front()));
}

// Besides choosing stage and camera, each case sets bodyCamera_, which SizeFighterBodies later
// uses as an index. A new case has to set it as well, or the fighters keep the scale of the
// previous match's camera.
void GamePlayManager::SetUpArena() {
    SC_StageManager* stages = SC_StageManager::instance();
    switch (gameMode()) {
        case GameMode::Mode_WorldTour:
            stages->SelectStage(matchInfo->stageNo);
            UseCamera(Camera_Default.get(), true);
            bodyCamera_ = 0;
            break;
        case GameMode::Mode_Battle3VS3:
            stages->SelectStageMultiBattle();
            // No controller is taken for this camera, so cameraController is null in the team
            // battle and users of it have to check.
            UseCamera(Camera_Team.get(), false);
            bodyCamera_ = 1;
            break;
        case GameMode::Mode_BattleSurvival:
            stages->SelectStageSurvival();
            UseCamera(Camera_Survival.get(), true);
            bodyCamera_ = 2;
            if (CameraController* c = cameraController.get(); c && !PlayerBlueEnableList.empty())
                c->SetFollowTarget(&PlayerBlueEnableList.front()->gameObject());
            break;
        default:
            stages->SelectStage();
            UseCamera(Camera_Default.get(), true);
            bodyCamera_ = 0;
            break;
    }
    ResetCamera();
}

// Goes two levels down from each slot, to the parts of its models, and changes those whose name
// starts with "Body". Scale and lift are set as absolute values, so calling it again for the next
// match does not add them up.
void GamePlayManager::SizeFighterBodies() {
    const int camera = bodyCamera_;
    const float scale = fighterBodyScale[camera];
    const float lift = fighterBodyLift[camera];
    for (const FighterList* list : {&PlayerBlueList, &PlayerRedList})
        for (PlayCharacter* slot : *list)
            for (const auto& model : slot->gameObject().children())
                for (const auto& part : model->children())
                    if (part->name().starts_with("Body")) {
                        part->SetLocalScale({scale, scale, 1});
                        part->SetLocalPosition({0, lift, 0});
                    }
}

// Switches on the given camera and switches the others off; a null camera leaves them all off and
// clears cameraController.
void GamePlayManager::UseCamera(eng::GameObject* camera, bool withController) {
    for (eng::GameObject* c : {Camera_Default.get(), Camera_Team.get(), Camera_Survival.get()})
        if (c) c->SetActive(c == camera);
    cameraController = withController && camera ? camera->GetComponent<CameraController>() : nullptr;
}

// ---- PlayStart and the start sequence ----

void GamePlayManager::PlayStart() {
    if (!matchInfo) return;
    SizeFighterBodies();  // the fighters' models are final now (a side may have been handed to the AI)
    if (IMatchDisplay* d = Display()) d->ReadyGame();
    if (IsSurvivalMode()) {
        // Each fighter draws one of the free spots, so no two share one.
        std::vector<size_t> spots;
        for (size_t i = 0; i < PlayerSurvivalPos.size(); ++i) spots.push_back(i);
        FighterList all = PlayerBlueEnableList;
        all.insert(all.end(), PlayerRedEnableList.begin(), PlayerRedEnableList.end());
        for (PlayCharacter* f : all) {
            if (spots.empty()) break;
            // Range is relied on to leave out its upper bound, so k is a valid index: with three
            // spots left it is 0, 1 or 2.
            const int k = world().matchRandom().Range(0, static_cast<int>(spots.size()));
            f->SetReady(PlayerSurvivalPos[spots[static_cast<size_t>(k)]], true);
            // Removing the drawn entry is what keeps the spots distinct. The list holds indexes
            // into PlayerSurvivalPos, so the positions themselves stay untouched.
            spots.erase(spots.begin() + k);
        }
    } else {
        PlaceAll(true, true);
    }
    ItemDeployed = false;
    // The count-down goes on over later frames while PlayStart returns. It is started after the
    // placing, so the league bonus it grants comes after SetReady.
    StartCoroutine(WaitAndStart());
    eng::Log::Info("ReadyToStart");
}

// The flags are separate per side, so a caller can ask for full health on one side and not on the
// other.
void GamePlayManager::PlaceAll(bool blueFullHP, bool redFullHP) {
    for (size_t i = 0; i < PlayerBlueEnableList.size(); ++i)
        PlayerBlueEnableList[i]->SetReady(StartPosition(PlayerBluePos, i), blueFullHP);
    for (size_t i = 0; i < PlayerRedEnableList.size(); ++i)
        PlayerRedEnableList[i]->SetReady(StartPosition(PlayerRedPos, i), redFullHP);
}

void GamePlayManager::StartAll() {
    for (PlayCharacter* f : PlayerBlueEnableList) f->SetStart(startSpeed);
    for (PlayCharacter* f : PlayerRedEnableList) f->SetStart(startSpeed);
}

// In the relay mode the bonus goes to the first blue fighter, in the team battle to all of them.
// Survival gets it only when atMatchStart is set, so a later call within the match adds nothing
// there.
void GamePlayManager::AddLeagueBonus(bool atMatchStart) {
    const GameMode mode = gameMode();
    const bool relay = mode == GameMode::Mode_BattleNew;
    const bool team = mode == GameMode::Mode_Battle3VS3;
    const bool survival = atMatchStart && mode == GameMode::Mode_BattleSurvival;
    if ((!relay && !team && !survival) || PlayerBlueEnableList.empty()) return;
    if (!UserDataManager::instance()->IsBattleModeBonus(mode)) return;
    const float percent = static_cast<float>(GameConfig::instance()->GetBattleModeHPBonusRatio());
    if (team) {
        for (PlayCharacter* f : PlayerBlueEnableList) f->AddBonusHP(percent);
    } else {
        PlayerBlueEnableList.front()->AddBonusHP(percent);
    }
}

void GamePlayManager::PlayCountSound() {
    if (soundSource_ && !StartCountSND.empty()) soundSource_->PlayOneShot(StartCountSND);
}

// The two league modes take 6 seconds to the start: 2.5 for the ready screen, 3 for the count and
// 0.5 for "FIGHT". The others skip the ready screen and take 3.5. The display is fetched anew
// after each wait, since a pointer held across a suspension could have gone stale.
eng::Task GamePlayManager::WaitAndStart() {
    AddLeagueBonus(true);
    const GameMode mode = gameMode();
    if (mode == GameMode::Mode_BattleNew || mode == GameMode::Mode_Battle3VS3) {
        IMatchFlow* flow = Flow();
        if (IMatchDisplay* d = Display()) d->OpenBattleReady(*matchInfo, flow ? flow->GetLeagueRank(mode) : 0);
        co_await eng::Wait(2.5f);
        if (IMatchDisplay* d = Display()) d->CloseBattleReady();
        if (mode == GameMode::Mode_Battle3VS3)
            for (auto it = PlayerBlueEnableList.rbegin(); it != PlayerBlueEnableList.rend(); ++it) (*it)->LinkSkillUI();
    }
    for (const char* count : {"3", "2", "1"}) {
        if (IMatchDisplay* d = Display()) d->SetStartCount(count);
        PlayCountSound();
        co_await eng::Wait(1.0f);
    }
    if (IMatchDisplay* d = Display()) d->SetStartCount("FIGHT");
    // Without a sound manager the count sound is played once more in place of the game music call.
    if (SoundManager::IsInstance()) SoundManager::instance()->PlayGamePlay();
    else PlayCountSound();
    co_await eng::Wait(0.5f);
    if (IMatchDisplay* d = Display()) d->SetStartCount("");
    // The state changes before StartAll, so anything SetStart reaches already finds the match in
    // play.
    gameState = GameState::play;
    StartAll();
    SC_StageManager::instance()->StartGame();
    eng::Log::Info("start");
}

// Clears the fighters of the enable lists, thus only those used in this match, and then frees the
// skills.
void GamePlayManager::GameEndClear() {
    for (PlayCharacter* f : PlayerBlueEnableList) f->Clear();
    for (PlayCharacter* f : PlayerRedEnableList) f->Clear();
    FreeSkills();
}

// ---- Links and helpers ----

IMatchDisplay* GamePlayManager::Display() { return display_.Get(world()); }
IMatchEnd* GamePlayManager::End() { return end_.Get(world()); }
IMatchFlow* GamePlayManager::Flow() { return flow_.Get(world()); }
IMatchSkills* GamePlayManager::Skills() { return skills_.Get(world()); }

// With no network port installed the answer is false, the same as being offline.
bool GamePlayManager::NetworkReachable() {
    const INetworkReachability* n = BattlePorts::Network();
    return n && n->IsReachable();
}

bool GamePlayManager::TutorialRunning() {
    IMatchFlow* flow = Flow();
    return flow && flow->IsTutorialState();
}

bool GamePlayManager::IsSurvivalMode() const { return gameMode() == GameMode::Mode_BattleSurvival; }
bool GamePlayManager::IsTeamBattleMode() const { return gameMode() == GameMode::Mode_Battle3VS3; }

// Together with PointsMode this splits the modes into two groups that do not overlap. Survival
// belongs to neither, so code that branches on the two has to treat it separately.
bool GamePlayManager::RelayMode() const {
    const GameMode m = gameMode();
    return m == GameMode::Mode_WorldTour || m == GameMode::Mode_TagMatch || m == GameMode::Mode_BattleNew;
}

bool GamePlayManager::PointsMode() const {
    const GameMode m = gameMode();
    return m == GameMode::Mode_Battle || m == GameMode::Mode_1on1 || m == GameMode::Mode_Battle3VS3;
}

// Tries the controller's own root, then the tree below it, then the whole world, so an object in
// the same tree wins over one of the same path elsewhere. Null is a normal result that callers
// have to handle; only a path that was given but not found is logged.
eng::GameObject* GamePlayManager::FindSceneObject(const std::string& path) const {
    if (path.empty()) return nullptr;
    eng::GameObject* root = gameObject().root();
    if (root->name() == path) return root;
    if (eng::GameObject* g = root->FindChild(path)) return g;
    if (eng::GameObject* g = world().Find(path)) return g;
    eng::Log::Warning("GamePlayManager: no scene object " + path);
    return nullptr;
}

// Indexes past the end share the last point: with two points, i = 3 gives list[1]. An empty list
// gives a default Vec3.
eng::Vec3 GamePlayManager::StartPosition(const std::vector<eng::Vec3>& list, size_t i) const {
    if (i < list.size()) return list[i];
    return list.empty() ? eng::Vec3{} : list.back();
}

// A character number without a name entry gives an empty string, so the display call still goes
// ahead.
std::string GamePlayManager::CharacterName(const GamePlayCharacterInfo& info) const {
    const LanguageInfo* name = TableManager::instance()->GetCharacterName(info.characterNo);
    return name ? name->Text : std::string();
}
