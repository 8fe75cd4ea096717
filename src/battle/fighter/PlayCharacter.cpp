/*
 * Sets a fighter up, places and launches it each round, and keeps its hit points, its contacts and
 * its place in the arena. SetInitInfo builds one model and one weapon per listed character;
 * SetReady then shows the current pair and holds the body still, and SetStart releases it with a
 * push. During play OnContact answers walls and ground with a push and a short lock that Update
 * counts down, while LateUpdate holds the position inside the arena. The three lists of infos,
 * models and weapons share one index, currentCharacterIndex, which ReadyNextCharacter moves on.
 * Hit point changes are passed on to the match and the display as they happen.
 */
#include "battle/fighter/PlayCharacter.h"

#include <nlohmann/json.hpp>

#include "battle/fighter/AICharacter.h"
#include "battle/effects/EffectManager.h"
#include "battle/fighter/NinjaAnimation.h"
#include "battle/fighter/NinjaList.h"
#include "battle/fighter/NinjaProperty.h"
#include "battle/fighter/NinjaSound.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponManager.h"
#include "battle/weapons/WeaponThrow.h"
#include "core/UIMessageProcess.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace {

// While the lock runs OnContact ignores every contact, fighters included. At 0.02 s a frame it
// spans about ten frames.
constexpr float kContactLockSeconds = 0.2f;

// These are the tags OnContact pushes away from. A new surface tag has to be added in both places,
// or a fighter resting on that surface gets no late push.
bool IsBounceSurface(const std::string& tag) {
    return tag == "WallLeft_Normal" || tag == "WallRight_Normal" || tag == "Ground_Normal";
}

// Gives null both when the object is gone and when it lacks the component, so callers need a
// single check.
template <class T>
T* On(const eng::WeakRef<eng::GameObject>& object) {
    eng::GameObject* g = object.get();
    return g ? g->GetComponent<T>() : nullptr;
}

}  // namespace

// Reads the first entry of the list, not the current one, so the number stays the same after a
// relay change. An empty list gives 0.
int PlayCharacter::GetCurrentCharacterNo() const {
    return characterInfoList.empty() ? 0 : characterInfoList.front().characterNo;
}

void PlayCharacter::SetLinks(IFighterMatch* match, IFighterDisplay* display, IFighterArena* arena,
                             IFighterProgress* progress, IFighterSkills* skills) {
    match_.Set(match);
    display_.Set(display);
    arena_.Set(arena);
    progress_.Set(progress);
    skills_.Set(skills);
}

// These lookups can give null, which is why the result is tested at each use.
IFighterMatch* PlayCharacter::Match() { return match_.Get(world()); }
IFighterDisplay* PlayCharacter::Display() { return display_.Get(world()); }
IFighterProgress* PlayCharacter::Progress() { return progress_.Get(world()); }
IFighterSkills* PlayCharacter::Skills() { return skills_.Get(world()); }

// Without a match the state counts as ready.
IFighterMatch::GameState PlayCharacter::State() {
    IFighterMatch* m = Match();
    return m ? m->GetGameState() : IFighterMatch::GameState::ready;
}

bool PlayCharacter::Acting() { return IFighterMatch::Acting(State()); }

// The pointer leads into characterInfoList, so it must not be kept across a SetInitInfo call,
// which replaces the list.
const GamePlayCharacterInfo* PlayCharacter::CurrentInfo() const {
    if (currentCharacterIndex < 0 || currentCharacterIndex >= static_cast<int>(characterInfoList.size()))
        return nullptr;
    return &characterInfoList[currentCharacterIndex];
}

// Can be called again on the same slot: the old models go before new ones are built, and an AI
// driver from an earlier set-up is reused, or switched off for a human fighter. Call LinkSkillUI
// after this, since the skill UI index is reset here.
void PlayCharacter::SetInitInfo(int team, int index, const std::vector<GamePlayCharacterInfo>& list, bool ai) {
    playerID = team;
    playerIndex = index;
    characterInfoList = list;
    AIEnable = ai;
    skillUIIndex = -1;
    DestroyModels();
    BuildModels(characterInfoList);
    auto* driver = gameObject().GetComponent<AICharacter>();
    if (ai) {
        if (!driver) driver = gameObject().AddComponent<AICharacter>();
        driver->SetEnabled(true);
        driver->SetCharacter(this, team);
    } else if (driver) {
        driver->SetEnabled(false);
    }
    IFighterMatch* m = Match();
    if (m && m->IsSurvivalMode() && PlayerModel) {
        // Range leaves out its upper bound, so the draw is 0 or 1 and the fighter faces left or
        // right. SetReady keeps this scale in survival mode, and SetStart takes the launch
        // direction from it.
        const float sx = world().matchRandom().Range(0, 2) == 0 ? -1.0f : 1.0f;
        PlayerModel->SetLocalScale({sx, 1, 1});
    }
}

void PlayCharacter::DestroyModels() {
    for (auto& model : characterList)
        if (model) world().DestroyImmediate(model.get());
    characterList.clear();
    weaponList.clear();
    weapon.reset();
    PlayerModel = nullptr;
}

// Builds the whole relay up front with each model and weapon inactive; ShowModel switches the
// model on later, and Attack the weapon.
void PlayCharacter::BuildModels(const std::vector<GamePlayCharacterInfo>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
        eng::GameObject* model = NinjaList::instance()->CreateNinja(list[i].characterNo);
        if (!model) {
            eng::Log::Error("PlayCharacter: no model for character " + std::to_string(list[i].characterNo));
            model = world().CreateObject("MissingModel");
        }
        model->SetParent(&gameObject());
        model->SetLocalScale({1, 1, 1});
        model->SetLocalPosition({0, 0, 0});
        model->SetActive(false);
        characterList.emplace_back(model);
        eng::GameObject* w = WeaponManager::instance()->CreateWeapon(list[i].weaponNo);
        if (w) {
            w->SetParent(model);
            w->SetLocalPosition({0, 0, 0});
            if (auto* wc = w->GetComponent<Weapon>()) wc->SetPlayerInfo(this);
            w->SetActive(false);
        } else {
            eng::Log::Error("PlayCharacter: no weapon " + std::to_string(list[i].weaponNo));
        }
        // A missing weapon is stored as a null entry for the same reason: index i must mean the
        // same character in all three lists.
        weaponList.emplace_back(w);
        if (i == 0) {
            currentCharacterIndex = 0;
            PlayerModel = model;
            if (auto* p = model->GetComponent<NinjaProperty>()) p->SetTrailColor(TrailColor);
            weapon = w;
        }
    }
}

void PlayCharacter::LinkSkillUI() {
    // A skill number of 0 or less means the character has no skill. The UI index then stays at -1,
    // which KnockOut reads as nothing to unlink.
    if (characterInfoList.empty() || characterInfoList.front().skillNo <= 0) return;
    const GamePlayCharacterInfo& info = characterInfoList.front();
    if (IFighterDisplay* d = Display())
        skillUIIndex = d->LinkBattleModeSkill(playerIndex, info.characterNo, info.skillNo, info.skillLv);
}

// The index must be valid in both lists; SetReady checks it before the call. The old model is
// hidden first, while PlayerModel still points to it.
void PlayCharacter::ShowModel(int index) {
    if (PlayerModel) PlayerModel->SetActive(false);
    PlayerModel = characterList[index];
    if (PlayerModel) {
        PlayerModel->SetActive(true);
        if (auto* p = PlayerModel->GetComponent<NinjaProperty>()) p->SetTrailColor(TrailColor);
    }
    weapon = weaponList[index];
}

// Places the fighter for a round and fills in the values of its current character. With resetHP
// false the hit points carry over from the previous round, while initHP is still read anew for
// this character.
void PlayCharacter::SetReady(eng::Vec3 position, bool resetHP) {
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    // Held timers end first, so the body is back in the simulation before its constraints and
    // velocity are set.
    EndTimedHolds();
    ReturnFireEffect();
    gameObject().SetLocalPosition(position);
    if (objectRigidobody2d) {
        // The body stays pinned at its place until SetStart lifts the constraint.
        objectRigidobody2d->SetConstraints(eng::Rigidbody::Constraints::FreezePosition);
        objectRigidobody2d->SetVelocity({0, 0});
    }
    const GamePlayCharacterInfo* info = CurrentInfo();
    if (!info || currentCharacterIndex >= static_cast<int>(characterList.size())) {
        eng::Log::Error("PlayCharacter: SetReady without a set-up");
        return;
    }
    // Must come before the reads below: hit points come from the shown model, and damage and the
    // throw test from the weapon chosen here.
    ShowModel(currentCharacterIndex);
    auto* property = PlayerModel ? PlayerModel->GetComponent<NinjaProperty>() : nullptr;
    initHP = property ? property->GetHP(info->lv) : 1.0f;
    if (initHP <= 0) initHP = 1.0f;  // HP ratios divide by it
    if (resetHP) currentHP = initHP;
    auto* w = On<Weapon>(weapon);
    Damage = w ? w->GetDamage(info->weaponLv) : 0.0f;
    if (AIEnable)
        if (auto* ai = gameObject().GetComponent<AICharacter>())
            ai->SetInfo(info->characterNo, info->skillNo, info->aiLv, On<WeaponThrow>(weapon) != nullptr);
    bonusHP = 0;
    RefreshHPBar();
    if (IFighterMatch* m = Match()) m->SetHPUI(playerID, true);
    // Attack ids still open from the last round can no longer land. AttackCount runs on, so new
    // ids do not repeat old ones.
    attackCheck.clear();
    if (auto* anim = PlayerModel ? PlayerModel->GetComponent<NinjaAnimation>() : nullptr)
        anim->Play(static_cast<int>(NinjaAnimType::stand));
    IFighterMatch* m = Match();
    // Side 0 faces right and side 1 faces left. Survival mode keeps the facing drawn in
    // SetInitInfo.
    if (PlayerModel && !(m && m->IsSurvivalMode())) {
        if (playerID == 0) PlayerModel->SetLocalScale({1, 1, 1});
        if (playerID == 1) PlayerModel->SetLocalScale({-1, 1, 1});
    }
    isDie = false;
}

// Releases the fighter that SetReady pinned and launches it. The force is added after the
// constraints are lifted, as a frozen body would not move.
void PlayCharacter::SetStart(float startSpeed) {
    EndTimedHolds();
    if (objectRigidobody2d) objectRigidobody2d->SetConstraints(eng::Rigidbody::Constraints::None);
    const float x = gameObject().position().x;
    eng::Random& random = world().matchRandom();
    // Points toward x = 0 and downward: at x = -3 the x part lies between 0 and 3, and y between
    // -10 and 0.
    eng::Vec2 v{random.Range(0.0f, -x), random.Range(0.0f, -10.0f)};
    IFighterMatch* m = Match();
    if (m && m->IsSurvivalMode() && PlayerModel) v.x = PlayerModel->localScale().x;
    IFighterProgress* progress = Progress();
    if (progress && !progress->GetTutorialFinish()) {
        // During the tutorial the launch is fixed instead of random: from x = -3 it becomes (1, 0)
        // with a speed of 1.
        v = eng::Vec2{-x, 0}.Normalized();
        startSpeed = 1;
    }
    // An x of exactly 0 counts as facing right. OnContact uses Direction for the push off the
    // ground.
    Direction = v.x < 0 ? -1 : 1;
    if (objectRigidobody2d) objectRigidobody2d->AddForce(v * startSpeed);
    // A cooldown cut off by the last round never reached the line that allows the skill again, so
    // it is allowed here. ResetSkillStates below stops any cooldown still running.
    isSkillEnable = true;
    if (AIEnable)
        if (auto* ai = gameObject().GetComponent<AICharacter>())
            ai->SetEnable(true, true, !(playerID == 0 && m && m->IsTeamBattleMode()));
    ResetSkillStates();
    if (IFighterDisplay* d = Display())
        d->ShowCharacterHPUI(playerID, playerIndex, true,
                             characterInfoList.empty() ? std::string() : characterInfoList.front().nickName);
}

// Moves the index alone; the next SetReady shows the new model. With three models, index 2 is the
// last and the call returns false.
bool PlayCharacter::ReadyNextCharacter() {
    if (currentCharacterIndex + 1 >= static_cast<int>(characterList.size())) return false;
    ++currentCharacterIndex;
    return true;
}

void PlayCharacter::RefreshHPBar() {
    // The display takes a percentage: 50 of 200 hit points gives 25.
    if (IFighterDisplay* d = Display()) d->SetCharacterHPUI(playerID, playerIndex, currentHP / initHP * 100.0f);
}

// Takes a fraction, not a percentage: 0.5 with an initHP of 200 sets 100. CurrentHPRatio would
// report that as 50.
void PlayCharacter::SetHP(float ratio) {
    currentHP = initHP * ratio;
    if (IFighterMatch* m = Match()) m->SetHPUI(playerID, false);
    RefreshHPBar();
}

// The bonus may lift the hit points above initHP: 20 percent of 200 turns a full 200 into 240.
// AddHP, in contrast, is capped at initHP.
void PlayCharacter::AddBonusHP(float percent) {
    bonusHP = percent * 0.01f * initHP;
    currentHP += bonusHP;
    if (IFighterMatch* m = Match()) m->SetHPUI(playerID, false);
}

void PlayCharacter::AddHP(float percent) {
    currentHP = std::min(initHP, currentHP + percent * 0.01f * initHP);
    RefreshHPBar();
    if (IFighterMatch* m = Match()) m->SetHPUI(playerID, false);
    if (playerID == 0) ReportHPItem();
}

void PlayCharacter::ReportHPItem() {
    if (IFighterProgress* p = Progress()) {
        p->UpdateDailyMissionRecord(DailyMissionType::getHPItem, 1);
        p->UpdateAchievementRecord(AchieveType::GetHPItem, 1);
    }
    UIMessageProcess::instance()->ProcessMessage(UIMessage{UIMessageDefine::UpdateMissionNotify});
}

void PlayCharacter::GameEnd() {
    ReturnFireEffect();
    if (IFighterDisplay* d = Display()) d->ShowCharacterHPUI(playerID, playerIndex, false, "");
}

// Takes the slot back to its state without models. Child 0 is left in place, and so are children
// the skill system knows as its own.
void PlayCharacter::Clear() {
    if (AIEnable)
        if (auto* ai = gameObject().GetComponent<AICharacter>()) ai->SetEnable(false, false, false);
    EndTimedHolds();
    // Held skill items and the fire effect go back to their owners before the loop below, which
    // would otherwise meet them as children.
    ResetSkillStates();
    eng::GameObject& self = gameObject();
    IFighterSkills* skills = Skills();
    // Runs from the last child down, so a removal does not shift the children still to be visited.
    for (int i = self.childCount() - 1; i >= 1; --i) {
        eng::GameObject* child = self.GetChild(i);
        if (!(skills && skills->IsSkillItem(child))) world().DestroyImmediate(child);
    }
    characterList.clear();
    weaponList.clear();
    weapon.reset();
    PlayerModel = nullptr;
}

// The HP bar follows the fighter in every state, but the contact lock counts down only while the
// match is in an acting state.
void PlayCharacter::Update() {
    if (IFighterDisplay* d = Display()) d->SetCharacterHPUIPos(playerID, playerIndex, gameObject().position());
    if (!Acting()) return;
    OnFrame();
    if (CollisionFlag) {
        CollisionTime -= world().time().deltaTime();
        if (CollisionTime <= 0) {
            // The lock must be open before the late push, because OnContact returns at once while
            // it is set.
            CollisionFlag = false;
            PushOffRestingSurface();
        }
    }
}

// A wall or the ground met during the lock gave no push. A fighter left resting against it would
// never get one (touching on begins no new contact) and would stand still, so it gets it now.
void PlayCharacter::PushOffRestingSurface() {
    if (!objectRigidobody2d) return;
    for (const eng::Collision& contact : objectRigidobody2d->GetContacts()) {
        if (!IsBounceSurface(contact.tag)) continue;
        OnContact(contact);
        // One surface is enough: OnContact has just closed the lock again, so further contacts
        // would be ignored.
        return;
    }
}

void PlayCharacter::LateUpdate() {
    IFighterArena* arena = arena_.Get(world());
    if (!arena) return;
    // Each bound is a marker's world position: read each once.
    const ArenaBounds b = arena->GetBounds();
    const eng::Vec3 was = gameObject().position();
    eng::Vec3 p = was;
    if (p.y > b.top) p.y = b.top;
    if (p.y < b.bottom) p.y = b.bottom;
    if (p.x < b.left) p.x = b.left;
    if (p.x > b.right) p.x = b.right;
    // Writes the position only if a bound changed it, so a fighter inside the arena is not moved
    // by hand each frame.
    if (!(p == was)) gameObject().SetPosition(p);
}

void PlayCharacter::OnDisable() { EndTimedHolds(); }

// Only walls and ground start the lock and the bounce sound. Touching an enemy goes to
// EnemyContact and then leaves through the last branch, so the next contact is still answered.
void PlayCharacter::OnContact(const eng::Collision& contact) {
    if (CollisionFlag) return;
    eng::GameObject* other = contact.gameObject;
    if (other && (contact.tag == "PlayerBlue" || contact.tag == "PlayerRed"))
        if (auto* enemy = other->GetComponent<Character>(); enemy && enemy->GetTeam() != GetTeam())
            EnemyContact(*enemy);
    auto* sound = PlayerModel ? PlayerModel->GetComponent<NinjaSound>() : nullptr;
    if (contact.tag == "WallLeft_Normal" || contact.tag == "WallRight_Normal") {
        CollisionFlag = true;
        CollisionTime = kContactLockSeconds;
        if (sound) PlayOwnSound(sound->PlayerWallSND);
        // The push leads away from the wall and upward: the left wall gives (1, 1), the right wall
        // (-1, 1).
        Push(contact.tag == "WallLeft_Normal" ? eng::Vec2{1, 1} : eng::Vec2{-1, 1});
    } else if (contact.tag == "Ground_Normal") {
        CollisionFlag = true;
        CollisionTime = kContactLockSeconds;
        if (sound) PlayOwnSound(sound->PlayerJumpSND);
        Push(Direction == -1 ? eng::Vec2{-1, 1} : eng::Vec2{1, 1});
        PlayJumpAnim(1);
        if (eng::GameObject* fx = EffectManager::instance()->GetEffect(EffectManager::EffectType::GroundJumpEffect))
            fx->SetPosition({contact.point.x, contact.point.y, 0});
    } else {
        return;
    }
    PlayBounceExtra();
}

// The direction is not used; both sides play the same clip.
void PlayCharacter::PlayJumpAnim(int /*dir*/) {
    if (!Acting() || isDie || !PlayerModel) return;
    if (auto* anim = PlayerModel->GetComponent<NinjaAnimation>()) anim->Play(static_cast<int>(NinjaAnimType::jump));
}

void PlayCharacter::PlayOwnSound(const eng::AudioClip& clip) {
    if (clip.empty()) return;
    if (auto* source = gameObject().GetComponent<eng::AudioSource>()) source->PlayOneShot(clip);
}

void PlayCharacter::PlayBounceExtra() {
    if (NjumpClips.empty()) return;
    // The upper bound is left out, so three clips give an index from 0 to 2. The early return
    // above keeps an empty list from reaching the draw.
    const int pick = world().matchRandom().Range(0, static_cast<int>(NjumpClips.size()));
    PlayOwnSound(NjumpClips[pick]);
}

// TrailColor changes only if the array has exactly four numbers. Clips are appended, so a second
// Load adds to the list instead of replacing it.
void PlayCharacter::Load(const nlohmann::json& values) {
    Character::Load(values);
    if (auto c = values.find("TrailColor"); c != values.end() && c->is_array() && c->size() == 4)
        TrailColor = {(*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(), (*c)[3].get<float>()};
    if (auto clips = values.find("NjumpClips"); clips != values.end() && clips->is_array())
        for (const auto& clip : *clips)
            if (auto a = eng::AudioClip::FromJson(clip); !a.empty()) NjumpClips.push_back(a);
}
