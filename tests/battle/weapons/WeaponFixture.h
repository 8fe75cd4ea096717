#pragma once
// A small arena for weapon tests: the physics arena (ground, walls), test fighters of two teams,
// the pool, the sound pool on silent audio, and a way to hand a trigger volume one report
// directly, as the physics world delivers it, for cases that need an exact order of contacts.
#include <nlohmann/json.hpp>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/fighter/Character.h"
#include "battle/ports/ICurrentPage.h"
#include "battle/effects/Effect.h"
#include "battle/effects/EffectManager.h"
#include "core/InstancePool.h"
#include "core/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Templates.h"
#include "flow/GameComponents.h"
#include "flow/GameWiring.h"
#include "support/PhysicsArena.h"

namespace fakes {

// A fighter that keeps attack ids the way the battle fighter does (each id lands one hit) and
// records what weapons tell it.
class TestFighter : public Character {
public:
    int AllocAttackCount() override {
        open.insert(++lastId);
        return lastId;
    }
    bool CheckAttackAvailable(int id) override { return open.erase(id) == 1; }
    void AttackPlayer(const PlayAttackInfo& info) override { hits.push_back(info); }
    void AttackFinish() override { ++finished; }
    void AddWeaonBullet(eng::GameObject* p) override { bullets.push_back(p); }
    void RemoveWeaonBullet(eng::GameObject* p) override { removed.push_back(p); }

    int lastId = 0;
    std::set<int> open;
    std::vector<PlayAttackInfo> hits;
    int finished = 0;
    std::vector<eng::GameObject*> bullets, removed;
};

// The screen shell's answer as a test sets it.
struct CurrentPage : ICurrentPage {
    bool mainPage = false;
    bool IsMainPage() const override { return mainPage; }
};
}  // namespace fakes

struct WeaponFixture : PhysicsArena {
    WeaponFixture() {
        RegisterGameComponents();
        eng::Templates::Instantiate(world, "battle/EffectManager");
        EffectManager::instance()->InitEffect();
        audio = &eng::Audio::UseSilence();
        SoundManager::instance();
        GamePorts ports;
        ports.battle.currentPage = &page;
        wiring = std::make_unique<GameWiring>(world, ports);
        wallLeft = leftWall;
        wallRight = rightWall;
        Frames(1);  // the sound manager fills its pool of sources
    }

    // A fighter standing still (the fighter base freezes its body) with a solid round collider.
    fakes::TestFighter* Fighter(int team, eng::Vec3 at, const char* name = "Fighter") {
        eng::GameObject* g = world.CreateObject(name);
        g->SetTag(team == 0 ? "PlayerBlue" : "PlayerRed");
        g->SetPosition(at);
        g->AddComponent<eng::Rigidbody>();
        g->AddComponent<eng::CircleCollider>()->SetRadius(0.5f);
        auto* f = g->AddComponent<fakes::TestFighter>();
        f->playerID = team;
        return f;
    }
    eng::GameObject* Make(const nlohmann::json& node, eng::GameObject* parent = nullptr) {
        return eng::Templates::InstantiateJson(world, node, parent);
    }
    // The trigger volume on `volume` reports that `other` entered it.
    void Report(eng::GameObject& volume, eng::GameObject& other) {
        auto* c = other.GetComponent<eng::Collider>();
        std::vector<eng::Component*> receivers;
        for (auto& comp : volume.components()) receivers.push_back(comp.get());
        for (auto* r : receivers)
            if (volume.activeInHierarchy() && r->isActiveAndEnabled()) r->OnTriggerEnter(*c);
    }
    // The clips played so far, in order.
    std::vector<std::string> Sounds() const {
        std::vector<std::string> out;
        for (const auto& r : audio->records())
            if (r.kind == eng::NullAudio::Kind::Play) out.push_back(r.clip);
        return out;
    }
    // The first effect of the kind that is out of the pool.
    eng::GameObject* EffectOut(EffectManager::EffectType kind) const {
        for (Effect* e : world.FindObjectsOfType<Effect>())
            if (e->GetEffectType() == kind) return &e->gameObject();
        return nullptr;
    }
    int PoolCount(const std::string& name) { return InstancePool::instance()->StoredCount(name); }

    eng::NullAudio* audio;
    eng::GameObject* wallLeft;
    eng::GameObject* wallRight;
    fakes::CurrentPage page;
    std::unique_ptr<GameWiring> wiring;
};
