#include <gtest/gtest.h>

#include "battle/weapons/ThrowObject.h"
#include "battle/weapons/WeaponExplosion.h"
#include "battle/weapons/WeaponFixture.h"
#include "battle/weapons/WeaponMultiThrow.h"
#include "battle/weapons/WeaponThrow.h"
#include "engine/physics/Rigidbody.h"
#include "engine/util/Log.h"

namespace {

struct Projectiles : ::testing::Test, WeaponFixture {
    Projectiles() {
        owner = Fighter(0, {-2, 1, 0}, "Owner");
        enemy = Fighter(1, {1, 1, 0}, "Red1");
    }
    // Makes the owner's weapon from its template and raises the clip's throw event.
    WeaponThrow* Arm(const char* path) {
        eng::GameObject* w = eng::Templates::Instantiate(world, path, &owner->gameObject());
        auto* weapon = w->GetComponent<WeaponThrow>();
        weapon->SetPlayerInfo(owner);
        return weapon;
    }
    ThrowObject* Launch(WeaponThrow* weapon) {
        const size_t before = owner->bullets.size();
        weapon->gameObject().SendMessage("OnAttackStart");
        if (owner->bullets.size() != before + 1) return nullptr;
        return owner->bullets.back()->GetComponent<ThrowObject>();
    }
    bool Returned(ThrowObject* p) const {
        return !p->gameObject().activeSelf() && !owner->removed.empty() && owner->removed.back() == &p->gameObject();
    }
    fakes::TestFighter* owner;
    fakes::TestFighter* enemy;
};

}  // namespace

TEST_F(Projectiles, ThrownOneHitsOnceAndReturnsToItsPool) {
    WeaponThrow* weapon = Arm("weapons/Weapon02_Shuriken");
    ThrowObject* p = Launch(weapon);
    ASSERT_NE(p, nullptr);
    eng::GameObject& g = p->gameObject();
    fakes::TestFighter* second = Fighter(1, {1, 3, 0}, "Red2");
    Report(g, enemy->gameObject());
    Report(g, enemy->gameObject());
    Report(g, second->gameObject());
    ASSERT_EQ(owner->hits.size(), 1u);
    EXPECT_EQ(owner->hits[0].hitObject, &enemy->gameObject());
    EXPECT_EQ(owner->hits[0].hitInfo.hitPoint, g.position());
    EXPECT_TRUE(g.FindChild("Hit")->activeSelf());
    EXPECT_TRUE(g.activeSelf());  // no collision time: it flies on

    ASSERT_TRUE(StepUntil([&] { return Returned(p); }, 60 * 4));  // the right wall, or its lifetime
    EXPECT_EQ(owner->hits.size(), 1u);  // flying on through the enemy did not hit it again
    EXPECT_EQ(PoolCount("Shuriken"), 1);

    ThrowObject* again = Launch(weapon);  // the same object, clean
    EXPECT_EQ(again, p);
    EXPECT_FALSE(g.FindChild("Hit")->activeSelf());
    EXPECT_EQ(PoolCount("Shuriken"), 0);
    Report(g, enemy->gameObject());
    EXPECT_EQ(owner->hits.size(), 2u);  // a new throw, a new id
}

TEST_F(Projectiles, CollisionTimeEndsItEarlyAndReuseStartsUnfrozen) {
    WeaponThrow* weapon = Arm("weapons/Weapon07_Blowpipe");
    ThrowObject* p = Launch(weapon);
    ASSERT_NE(p, nullptr);
    ASSERT_FLOAT_EQ(p->collisionDestroyTime, 0.5f);
    ASSERT_TRUE(p->stopCollision);
    auto* body = p->gameObject().GetComponent<eng::Rigidbody>();
    Report(p->gameObject(), enemy->gameObject());
    EXPECT_EQ(body->constraints(), eng::Rigidbody::Constraints::FreezeAll);
    Frames(29);
    EXPECT_TRUE(p->gameObject().activeSelf());
    Frames(2);
    EXPECT_TRUE(Returned(p));  // 0.5 s after the hit, before its 4 s lifetime

    ThrowObject* again = Launch(weapon);
    EXPECT_EQ(again, p);
    EXPECT_EQ(body->constraints(), eng::Rigidbody::Constraints::None);
}

TEST_F(Projectiles, WallsGroundAndOtherObjects) {
    WeaponThrow* weapon = Arm("weapons/Weapon02_Shuriken");
    ThrowObject* p = Launch(weapon);
    eng::GameObject* other = &Launch(weapon)->gameObject();
    fakes::TestFighter* mate = Fighter(0, {-3.5f, 6, 0}, "Blue2");
    Report(p->gameObject(), *other);  // another projectile: each just goes on
    Report(*other, p->gameObject());
    EXPECT_TRUE(other->activeSelf());
    Report(p->gameObject(), mate->gameObject());
    EXPECT_TRUE(p->gameObject().activeSelf());
    EXPECT_TRUE(owner->hits.empty());
    EXPECT_EQ(EffectOut(EffectManager::EffectType::RightWallEffect), nullptr);

    const eng::Vec3 at = p->gameObject().position();
    Report(p->gameObject(), *ground);  // its own trigger counts the ground as the right wall
    eng::GameObject* fx = EffectOut(EffectManager::EffectType::RightWallEffect);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->position(), at);
    EXPECT_TRUE(Returned(p));
}

// A real flight through an enemy standing between the thrower and the turning point: one hit on
// the way out, one on the way back (a new id at the turn), then home into the pool.
TEST_F(Projectiles, BoomerangComesBackToItsThrower) {
    ThrowObject* p = Launch(Arm("weapons/Weapon04_Boomerang"));
    ASSERT_NE(p, nullptr);
    float farthest = -10;
    size_t hitsAtTurn = 0;
    ASSERT_TRUE(StepUntil([&] {
        farthest = std::max(farthest, p->gameObject().position().x);
        if (!p->startReturn()) hitsAtTurn = owner->hits.size();
        return Returned(p);
    }, 60 * 3));
    EXPECT_NEAR(farthest, -2.0f + 4.5f, 0.35f);  // the weapon's position plus the throw distance
    EXPECT_EQ(hitsAtTurn, 1u);
    ASSERT_EQ(owner->hits.size(), 2u);
    EXPECT_EQ(owner->hits[1].hitObject, &enemy->gameObject());
    EXPECT_EQ(PoolCount("Boomerang"), 1);
}

TEST_F(Projectiles, BoomerangHitsAgainOnTheWayBackUnlessAWallTurnedIt) {
    WeaponThrow* weapon = Arm("weapons/Weapon04_Boomerang");
    ThrowObject* p = Launch(weapon);
    Report(p->gameObject(), enemy->gameObject());
    ASSERT_TRUE(StepUntil([&] { return p->startReturn(); }, 60 * 2));
    Report(p->gameObject(), enemy->gameObject());  // the way back has an id of its own
    EXPECT_EQ(owner->hits.size(), 2u);
    ASSERT_TRUE(StepUntil([&] { return Returned(p); }, 60 * 3));

    ThrowObject* q = Launch(weapon);
    Report(q->gameObject(), enemy->gameObject());
    Report(q->gameObject(), *wallRight);  // turns back at once, keeping its first id
    EXPECT_TRUE(q->startReturn());
    EXPECT_TRUE(q->gameObject().activeSelf());  // it does not end at walls
    Report(q->gameObject(), enemy->gameObject());
    EXPECT_EQ(owner->hits.size(), 3u);
}

TEST_F(Projectiles, SpreadThrowLaunchesItsAmountWithinItsRanges) {
    WeaponThrow* weapon = Arm("weapons/Weapon03_Cards");
    auto* multi = dynamic_cast<WeaponMultiThrow*>(weapon);
    ASSERT_NE(multi, nullptr);
    multi->amount = 5;
    multi->degree = 10;
    weapon->gameObject().SendMessage("OnAttackStart");
    ASSERT_EQ(owner->bullets.size(), 5u);
    for (eng::GameObject* g : owner->bullets) {
        eng::Vec2 v = g->GetComponent<eng::Rigidbody>()->velocity();
        const float angle = std::atan2(v.y, v.x) * eng::kRad2Deg;
        EXPECT_GE(angle, -10.0f - 1e-3f);
        EXPECT_LE(angle, 30.0f + 1e-3f);
        const float force = v.Length() * 60.0f;
        EXPECT_GE(force, multi->speed * 0.8f - 1e-2f);
        EXPECT_LE(force, multi->speed * 1.2f + 1e-2f);
    }
}

TEST_F(Projectiles, LaunchersOfTheWrongKindLaunchNothing) {
    WeaponThrow* coinThrow = Arm("weapons/Weapon02_Shuriken");
    coinThrow->WeaponType = WeaponThrow::WeaponThrowType::coin;
    coinThrow->gameObject().SendMessage("OnAttackStart");
    auto* multi = dynamic_cast<WeaponMultiThrow*>(Arm("weapons/Weapon03_Cards"));
    multi->WeaponType = WeaponThrow::WeaponThrowType::shuriken;
    multi->gameObject().SendMessage("OnAttackStart");
    EXPECT_TRUE(owner->bullets.empty());
}

TEST_F(Projectiles, ExplosionHurtsOneFighterOfTheOtherTeamOnly) {
    ThrowObject* p = Launch(Arm("weapons/Weapon05_Bomb"));
    ASSERT_NE(p, nullptr);
    eng::GameObject* relay = p->gameObject().FindChild("Relay");
    fakes::TestFighter* mate = Fighter(0, {-3.5f, 6, 0}, "Blue2");
    Report(*relay, mate->gameObject());  // an own-team fighter sets nothing off
    Report(*relay, *ground);             // nor does the ground, through the relay
    EXPECT_EQ(world.Find("BombExplosion"), nullptr);
    EXPECT_EQ(EffectOut(EffectManager::EffectType::RightWallEffect), nullptr);

    const eng::Vec3 at = relay->position();
    Report(*relay, enemy->gameObject());
    EXPECT_TRUE(Returned(p));
    EXPECT_TRUE(owner->hits.empty());  // the relay deals no damage itself
    auto explosions = world.FindObjectsOfType<WeaponExplosion>();
    ASSERT_EQ(explosions.size(), 1u);
    eng::GameObject& boom = explosions[0]->gameObject();
    EXPECT_EQ(boom.position(), at);

    fakes::TestFighter* second = Fighter(1, {3, 6, 0}, "Red2");
    eng::LogCapture log;
    Report(boom, mate->gameObject());
    Report(boom, enemy->gameObject());
    Report(boom, second->gameObject());
    ASSERT_EQ(owner->hits.size(), 1u);
    EXPECT_EQ(owner->hits[0].hitObject, &enemy->gameObject());
    EXPECT_EQ(owner->hits[0].hitInfo.hitPoint, at);
    EXPECT_TRUE(log.Contains("hit 2222 True"));

    Frames(40);  // gone after its 0.6 s
    EXPECT_TRUE(world.FindObjectsOfType<WeaponExplosion>().empty());
}

TEST_F(Projectiles, SilentOnTheMainPage) {
    page.mainPage = true;
    ThrowObject* p = Launch(Arm("weapons/Weapon05_Bomb"));
    Report(p->gameObject(), enemy->gameObject());
    Report(*p->gameObject().FindChild("Relay"), enemy->gameObject());
    EXPECT_EQ(owner->hits.size(), 1u);
    EXPECT_TRUE(Sounds().empty());

    page.mainPage = false;
    ThrowObject* q = Launch(Arm("weapons/Weapon05_Bomb"));
    Report(q->gameObject(), enemy->gameObject());
    Report(*q->gameObject().FindChild("Relay"), enemy->gameObject());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"bomb_fly", "bomb_hit", "bomb_explode"}));
}

// A real bomb thrown into a crowd: its relay touches the nearest enemy, the bomb goes back to
// the pool, one explosion goes off and hurts exactly one enemy, never the thrower's side.
TEST_F(Projectiles, BombIntoACrowdExplodesOnceAndHurtsOneEnemy) {
    enemy->gameObject().SetPosition({-0.6f, 1.3f, 0});
    Fighter(1, {-0.3f, 2.1f, 0}, "Red2");
    Fighter(0, {-1.1f, 0.6f, 0}, "Blue2");
    ThrowObject* p = Launch(Arm("weapons/Weapon05_Bomb"));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Returned(p); }, 30));
    Frames(20);
    ASSERT_EQ(owner->hits.size(), 1u);
    const std::string struck = owner->hits[0].hitObject->name();
    EXPECT_TRUE(struck == "Red1" || struck == "Red2") << struck;
    auto explosions = world.FindObjectsOfType<WeaponExplosion>();
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_EQ(owner->hits[0].hitInfo.hitPoint, explosions[0]->gameObject().position());  // the blast, not the bomb
    Frames(30);
    EXPECT_TRUE(world.FindObjectsOfType<WeaponExplosion>().empty());
}

TEST_F(Projectiles, ThrowFinishEndsItAndExplodesAtTheRelay) {
    ThrowObject* p = Launch(Arm("weapons/Weapon05_Bomb"));
    ASSERT_NE(p, nullptr);
    const eng::Vec3 at = p->gameObject().FindChild("Relay")->position();
    p->gameObject().SendMessage("ThrowFinish");  // as a projectile clip would raise it
    EXPECT_TRUE(Returned(p));
    auto explosions = world.FindObjectsOfType<WeaponExplosion>();
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_EQ(explosions[0]->gameObject().position(), at);
}

TEST_F(Projectiles, HeadingFollowsTheFlightAndPicturesFaceTheThrower) {
    ThrowObject* p = Launch(Arm("weapons/Weapon10_Rocket"));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->rotateGravity);
    Frames(5);
    const eng::Vec2 v = p->gameObject().GetComponent<eng::Rigidbody>()->velocity();
    EXPECT_NEAR(p->gameObject().rotation(), std::atan2(v.y, v.x) * eng::kRad2Deg, 0.5f);
    owner->Direction = -1;  // a mirrored picture, for a left-facing thrower
    ThrowObject* q = Launch(Arm("weapons/Weapon02_Shuriken"));
    ASSERT_TRUE(q->isAnimaionType);
    EXPECT_EQ(q->gameObject().localScale().x, -1.0f);
    EXPECT_LT(q->gameObject().GetComponent<eng::Rigidbody>()->velocity().x, 0.0f);
}
