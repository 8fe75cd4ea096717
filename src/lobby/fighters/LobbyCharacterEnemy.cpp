/*
 * Steps a training target through alive, dying and waiting by way of respawnState. Attacked takes
 * hits only in state 0; the killing hit starts the clock and reports to the room, and Update then
 * moves on after each kStateSeconds until the target stands again with full life. InitInfo has to
 * come first, since life, model and room are set there.
 */
#include "lobby/fighters/LobbyCharacterEnemy.h"

#include "battle/effects/EffectManager.h"
#include "battle/fighter/NinjaAnimation.h"
#include "battle/fighter/NinjaList.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "lobby/training/LobbyCharacterStage.h"

void LobbyCharacterEnemy::Awake() {
    OnWake();
    if (objectRigidobody2d) objectRigidobody2d->SetConstraints(eng::Rigidbody::Constraints::None);
    objectRigidobody2d = gameObject().GetComponent<eng::Rigidbody>();
}

// As in the arena, without the ground's dust.
void LobbyCharacterEnemy::OnContact(const eng::Collision& contact) {
    if (PlayerModel.get()) PushOffSurface(contact);
}

void LobbyCharacterEnemy::PlayJumpAnim(int /*dir*/) {
    if (eng::GameObject* m = PlayerModel.get())
        if (auto* anim = m->GetComponent<NinjaAnimation>()) anim->Play(static_cast<int>(NinjaAnimType::jump));
}

void LobbyCharacterEnemy::PlayClip(NinjaAnimType clip) {
    if (eng::GameObject* m = PlayerModel.get())
        if (auto* anim = m->GetComponent<NinjaAnimation>()) anim->Play(static_cast<int>(clip));
}

void LobbyCharacterEnemy::InitInfo(int templateIndex, float hp, LobbyCharacterStage* room) {
    stage = room;
    playerID = 1;
    // The model is made once; a later call for the same room keeps it, and a failed creation is
    // tried again.
    if (!PlayerModel.get()) {
        if (eng::GameObject* model = NinjaList::instance()->CreateLobbyEnemy(templateIndex)) {
            model->SetParent(&gameObject());
            model->SetLocalPosition({0, 0, 0});
            model->SetLocalScale({1, 1, 1});
            model->SetActive(true);
            PlayerModel = model;
        }
    }
    // respawnState stays as it is: a room shown again in mid-respawn finishes its wait in Update,
    // and Attacked refuses hits until then although die is already false.
    die = false;
    initHP = currentHP = hp;
    if (objectRigidobody2d) objectRigidobody2d->AddForce({0, -100});
}

void LobbyCharacterEnemy::Attacked(Character* /*attacker*/, float damage, const PlayHitInfo& hitInfo) {
    // Nothing strikes a target that is not there to be seen: dying, waiting to reappear (also
    // when its room was shown again meanwhile), or in a hidden room.
    if (die || respawnState != 0 || !gameObject().activeInHierarchy()) return;
    if (eng::GameObject* model = PlayerModel.get(); model && !model->activeSelf()) return;
    if (EffectManager::IsInstance())
        if (eng::GameObject* fx = EffectManager::instance()->GetEffect(EffectManager::EffectType::Hit)) {
            fx->SetParent(gameObject().parent());
            fx->SetPosition(hitInfo.hitPoint);
        }
    // A hit without damage still shows its effect, but causes no flinch, loss of life or
    // knock-back.
    if (damage <= 0) return;
    PlayClip(NinjaAnimType::hit);
    currentHP -= damage;
    if (currentHP <= 0) {
        if (objectRigidobody2d) objectRigidobody2d->SetConstraints(eng::Rigidbody::Constraints::FreezeAll);
        PlayClip(NinjaAnimType::die);
        // Both marks are set before the reward is paid, so one death cannot pay twice.
        die = true;
        respawnCheckTime = 0;
        respawnState = 1;
        if (stage) stage->GetReward();
    }
    AddKnockBack(hitInfo);
}

void LobbyCharacterEnemy::Update() {
    OnFrame();
    if (respawnState == 0) return;
    respawnCheckTime += world().time().deltaTime();
    if (respawnCheckTime < kStateSeconds) return;
    // The clock restarts from zero and drops the overshoot: with frames of 0.4 s a state lasts 1.2
    // s, and the next one again starts at 0.
    respawnCheckTime = 0;
    eng::GameObject* model = PlayerModel.get();
    if (respawnState == 1) {
        if (model) model->SetActive(false);
        respawnState = 2;
        return;
    }
    if (objectRigidobody2d) {
        objectRigidobody2d->SetVelocity({0, 0});
        objectRigidobody2d->SetAngularVelocity(0);
        objectRigidobody2d->SetConstraints(eng::Rigidbody::Constraints::None);
        objectRigidobody2d->AddForce({0, -100});
    }
    if (model) model->SetActive(true);
    die = false;
    currentHP = initHP;
    PlayClip(NinjaAnimType::stand);
    respawnState = 0;
}

// A target hidden while dying would show its body when the room returns, so the model goes now;
// respawnState remains 1 and Update carries on from there.
void LobbyCharacterEnemy::OnDisable() {
    if (respawnState == 1)
        if (eng::GameObject* model = PlayerModel.get()) model->SetActive(false);
}
