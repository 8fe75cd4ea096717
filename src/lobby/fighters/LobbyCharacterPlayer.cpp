/*
 * Equips a room's stationed fighter and turns its swings into hits on the target. SetInfo builds
 * model, weapon and AI and works out Damage, so it must run before an attack can do anything.
 * Attack replays the weapon's clip, and a hit comes back through AttackPlayer, which hands Damage
 * to the struck character. Projectiles in flight are tracked in bulletList until they are removed
 * or the fighter is disabled.
 */
#include "lobby/fighters/LobbyCharacterPlayer.h"

#include <algorithm>

#include "battle/fighter/AICharacter.h"
#include "battle/fighter/NinjaAnimation.h"
#include "battle/fighter/NinjaList.h"
#include "battle/fighter/NinjaProperty.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponManager.h"
#include "battle/weapons/WeaponThrow.h"
#include "core/InstancePool.h"
#include "data/save/UserDataManager.h"
#include "engine/anim/Animation.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

void LobbyCharacterPlayer::Awake() {
    OnWake();
    if (objectRigidobody2d) objectRigidobody2d->SetConstraints(eng::Rigidbody::Constraints::None);
    objectRigidobody2d = gameObject().GetComponent<eng::Rigidbody>();
}

// As in the arena, without the ground's dust.
void LobbyCharacterPlayer::OnContact(const eng::Collision& contact) {
    if (PlayerModel.get()) PushOffSurface(contact);
}

void LobbyCharacterPlayer::PlayJumpAnim(int /*dir*/) {
    if (eng::GameObject* m = PlayerModel.get())
        if (auto* anim = m->GetComponent<NinjaAnimation>()) anim->Play(static_cast<int>(NinjaAnimType::jump));
}

// Model, weapon and AI are made on the first call only; a later one, as when the room is shown
// again, restarts the AI's attacks and reads the damage afresh.
void LobbyCharacterPlayer::SetInfo(int characterNo, Character* enemy) {
    playerID = 0;
    if (!PlayerModel.get()) {
        eng::GameObject* model = NinjaList::instance()->CreateNinja(characterNo);
        // Nothing has been stored yet, so the next call tries the whole setup again.
        if (!model) return;
        model->SetParent(&gameObject());
        model->SetLocalPosition({0, 0, 0});
        model->SetLocalScale({1, 1, 1});
        model->SetActive(true);
        PlayerModel = model;
        if (auto* p = model->GetComponent<NinjaProperty>()) p->SetTrailEnable(false);
        if (eng::GameObject* w = WeaponManager::instance()->CreateWeapon(characterNo)) {
            w->SetParent(model);
            w->SetLocalPosition({0, 0, 0});
            w->SetLocalScale({1, 1, 1});
            weapon = w->GetComponent<Weapon>();
            // The owner is set before the weapon is switched on, so that whatever runs on
            // activation finds it.
            if (weapon) weapon->SetPlayerInfo(this);
            w->SetActive(true);
        }
        auto* ai = gameObject().GetComponent<AICharacter>();
        if (!ai) ai = gameObject().AddComponent<AICharacter>();
        ai->SetEnabled(true);
        ai->SetCharacter(this, 0, enemy);
        // The last argument is true only when the weapon carries a WeaponThrow; a missing weapon
        // counts as not thrown.
        ai->SetInfo(characterNo, 0, 6, weapon && weapon->gameObject().GetComponent<WeaponThrow>() != nullptr);
        ai->SetEnable(true, true, false);
    } else if (auto* ai = gameObject().GetComponent<AICharacter>()) {
        ai->AttackStart();
    }
    // Read on every call because the weapon's level may have changed since the last one. Without a
    // saved record or a weapon, Damage keeps its former value, 0 at first.
    if (const UserCharacterInfo* c = UserDataManager::instance()->GetCharacterInfo(characterNo); c && weapon)
        Damage = weapon->GetDamage(c->weaponLv);
    if (objectRigidobody2d) objectRigidobody2d->AddForce({0, -100});
}

bool LobbyCharacterPlayer::IsAttackEnable() {
    if (!weapon) return false;
    // A swing ends by switching the weapon off, which leaves its clip where it stopped: a clip
    // on a switched-off weapon is not playing, or the fighter would never swing again.
    const eng::GameObject& w = weapon->gameObject();
    auto* clip = w.GetComponent<eng::Animation>();
    // A weapon without a clip is ready at any time; one with a clip is busy only while it is
    // switched on and playing.
    return !(clip && w.activeInHierarchy() && clip->isPlaying());
}

void LobbyCharacterPlayer::Attack() {
    if (!IsAttackEnable()) return;
    if (eng::GameObject* m = PlayerModel.get())
        if (auto* anim = m->GetComponent<NinjaAnimation>()) anim->Play(static_cast<int>(NinjaAnimType::attack));
    eng::GameObject& w = weapon->gameObject();
    // The last swing may have left the weapon off and its clip part-way, so it is switched on
    // first and the clip then stopped and started anew.
    w.SetActive(true);
    if (auto* clip = w.GetComponent<eng::Animation>()) {
        clip->Stop();
        clip->Play();
    }
    weapon->PlayStartSound();  // silent on the lobby's main page
}

// Damage is cut to a whole number: 12.9 strikes for 12, and 0.8 becomes 0, which a training target
// answers with the hit effect alone.
void LobbyCharacterPlayer::AttackPlayer(const PlayAttackInfo& info) {
    if (!info.hitObject) return;
    if (auto* target = info.hitObject->GetComponent<Character>())
        target->Attacked(this, static_cast<float>(static_cast<int>(Damage)), info.hitInfo);
}

void LobbyCharacterPlayer::AddWeaonBullet(eng::GameObject* projectile) { bulletList.emplace_back(projectile); }

void LobbyCharacterPlayer::RemoveWeaonBullet(eng::GameObject* projectile) {
    // References whose projectile is already gone are swept out in the same pass.
    std::erase_if(bulletList, [projectile](const auto& w) { return !w.get() || w.get() == projectile; });
}

// Projectiles still flying go back to the pool when the room is hidden; with no pool left, the
// references are simply dropped.
void LobbyCharacterPlayer::OnDisable() {
    if (InstancePool::IsInstance())
        for (auto& w : bulletList)
            if (eng::GameObject* g = w.get()) InstancePool::instance()->ReturnItem(g);
    bulletList.clear();
}
