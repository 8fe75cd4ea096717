/*
 * Drives melee weapons, their collider relays and the throwing weapon's aim, mostly through
 * contacts reported by hand so that their order is exact. A report on the blade reaches the
 * weapon, which spends the attack id of its swing on the owner and passes the hit to it, or puts
 * out a wall effect. The owner must be set before a swing starts, and each swing starts by showing
 * the hidden weapon. The katana test near the end goes through the real clip and physics instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponCollider.h"
#include "battle/weapons/WeaponFixture.h"
#include "battle/weapons/WeaponThrow.h"
#include "engine/anim/Animation.h"

namespace {

// DamageLv holds percentages of DefaultDamage, level one first: level 2 gives 40 * 120 / 100 = 48.
// The collider and collisionPoint entries name child objects, so renaming Blade or Tip means
// changing them too. Tip lies 1.5 to the right of the sword's origin and 0.25 above it.
nlohmann::json Sword(std::vector<float> damageLv = {100, 120, 150}) {
    return {{"name", "Sword"},
            {"components",
             {{{"type", "Weapon"}, {"weaponNo", 1}, {"DefaultDamage", 40}, {"DamageLv", damageLv},
               {"impactType", 1}, {"impactPower", 250}, {"collider", "Blade"}},
              {{"type", "WeaponSound"}, {"ActiveSND", "swing"}, {"HitSND", "slash"}}}},
            {"children",
             {{{"name", "Blade"},
               {"position", {1, 0, 0}},
               {"components", {{{"type", "WeaponCollider"}, {"collisionPoint", "Tip"}}}},
               {"children", {{{"name", "Tip"}, {"position", {0.5, 0.25, 0}}}}}}}}};
}

// Equips a blue fighter with the sword for the tests below. The sword is active as soon as it is
// made, before it has an owner, so a test calls NewSwing before it reports contacts. The pointers
// refer to objects made in the fixture's world and are not deleted here.
struct Swing : ::testing::Test, WeaponFixture {
    Swing() {
        owner = Fighter(0, {0, 1, 0}, "Owner");
        weaponObject = Make(Sword(), &owner->gameObject());
        weapon = weaponObject->GetComponent<Weapon>();
        weapon->SetPlayerInfo(owner);
        blade = weaponObject->FindChild("Blade");
    }
    // Hiding comes first because showing a weapon that is already active changes nothing, and it
    // is the change to active that begins a swing with a new attack id.
    void NewSwing() {
        weaponObject->SetActive(false);
        weaponObject->SetActive(true);
    }
    fakes::TestFighter* owner;
    eng::GameObject* weaponObject;
    Weapon* weapon;
    eng::GameObject* blade;
};

}  // namespace

TEST(WeaponDamage, LevelOutsideTheListCountsAsLevelOne) {
    WeaponFixture f;
    auto* w = f.Make(Sword({100, 120, 150}))->GetComponent<Weapon>();
    struct Case { int lv; float damage; };
    // 40 * 150 / 100 gives 60 at level 3, the last in the list; 0, -1, 4 and 99 fall outside it
    // and give the level-one 40.
    for (Case c : {Case{1, 40}, Case{2, 48}, Case{3, 60}, Case{0, 40}, Case{-1, 40}, Case{4, 40}, Case{99, 40}})
        EXPECT_FLOAT_EQ(w->GetDamage(c.lv), c.damage) << "level " << c.lv;
}

TEST_F(Swing, LandsExactlyOneHitPerAttackId) {
    fakes::TestFighter* first = Fighter(1, {1, 0, 0}, "Red1");
    fakes::TestFighter* second = Fighter(1, {1.2f, 0, 0}, "Red2");
    NewSwing();
    // The first report uses up the swing's id, since the test fighter erases an id when it is
    // checked. The repeat on the same enemy and the contact with the second one then find no id
    // left.
    Report(*blade, first->gameObject());
    Report(*blade, first->gameObject());
    Report(*blade, second->gameObject());
    ASSERT_EQ(owner->hits.size(), 1u);
    const PlayAttackInfo& hit = owner->hits[0];
    EXPECT_EQ(hit.hitObject, &first->gameObject());
    EXPECT_EQ(hit.hitInfo.hitPoint, blade->FindChild("Tip")->position());  // the weapon's point, not the contact
    EXPECT_EQ(hit.hitInfo.impactType, Weapon::ImpactType::CollisionReverse);
    EXPECT_FLOAT_EQ(hit.hitInfo.impactPower, 250);

    NewSwing();  // a new swing has a new id
    Report(*blade, second->gameObject());
    EXPECT_EQ(owner->hits.size(), 2u);
}

TEST_F(Swing, OwnTeamGetsNothingNotEvenAWallEffect) {
    // Same team number as the owner. Both wall effects are checked because a contact that is
    // refused as a hit must not be taken for a wall instead.
    fakes::TestFighter* mate = Fighter(0, {1, 0, 0}, "Blue2");
    NewSwing();
    Report(*blade, mate->gameObject());
    EXPECT_TRUE(owner->hits.empty());
    EXPECT_EQ(EffectOut(EffectManager::EffectType::RightWallEffect), nullptr);
    EXPECT_EQ(EffectOut(EffectManager::EffectType::LeftWallEffect), nullptr);
}

TEST_F(Swing, WallEffectGoesToTheReportedPoint) {
    NewSwing();
    Report(*blade, *wallRight);
    eng::GameObject* fx = EffectOut(EffectManager::EffectType::RightWallEffect);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->position(), blade->FindChild("Tip")->position());
    Report(*blade, *ground);  // a melee relay ignores the ground
    // A second wall in the same swing still gets its effect: wall contacts are not held to one per
    // swing as hits are, and they land no hit on anyone.
    Report(*blade, *wallLeft);
    EXPECT_NE(EffectOut(EffectManager::EffectType::LeftWallEffect), nullptr);
    EXPECT_TRUE(owner->hits.empty());
}

TEST_F(Swing, FinishEventHidesTheWeaponAndEndsTheSwing) {
    NewSwing();
    // Sent by hand in place of the clip's event, so the test needs no animation on the sword.
    weaponObject->SendMessage("OnWeaponFinish");
    EXPECT_FALSE(weaponObject->activeSelf());
    EXPECT_EQ(owner->finished, 1);
}

TEST_F(Swing, SilentOnTheMainPage) {
    fakes::TestFighter* enemy = Fighter(1, {1, 0, 0}, "Red1");
    // The ports hold a pointer to page, so a change here takes effect without wiring the game
    // again. Only the sounds stop; the hit still lands.
    page.mainPage = true;
    NewSwing();
    weapon->PlayStartSound();
    Report(*blade, enemy->gameObject());
    EXPECT_EQ(owner->hits.size(), 1u);
    EXPECT_TRUE(Sounds().empty());

    page.mainPage = false;
    // The first hit spent its id, so without a new swing the second report would land nothing and
    // slash would be missing from the list.
    NewSwing();
    weapon->PlayStartSound();
    Report(*blade, enemy->gameObject());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"swing", "slash"}));
}

TEST(WeaponRelay, WithoutReceiverReportsNothing) {
    WeaponFixture f;
    eng::GameObject* g = f.Make({{"name", "Loose"}, {"components", {{{"type", "WeaponCollider"}}}}});
    fakes::TestFighter* enemy = f.Fighter(1, {0, 0, 0});
    f.Report(*g, enemy->gameObject());
    EXPECT_EQ(g->GetComponent<WeaponCollider>()->collisionPos, eng::Vec3(0, 0, 0));
}

TEST(WeaponThrowDirection, FollowsFacingAndAngle) {
    WeaponFixture f;
    fakes::TestFighter* owner = f.Fighter(0, {0, 0, 0});
    auto* w = f.Make({{"name", "Thrower"}, {"components", {{{"type", "WeaponThrow"}, {"degree", 30}}}}})
                  ->GetComponent<WeaponThrow>();
    w->SetPlayerInfo(owner);
    // cos 30 is 0.866 and sin 30 is 0.5. Facing left negates x alone, so the throw still goes
    // upwards.
    eng::Vec3 right = w->LaunchDirection(30);
    EXPECT_NEAR(right.x, 0.866f, 1e-3f);
    EXPECT_NEAR(right.y, 0.5f, 1e-3f);
    owner->Direction = -1;
    eng::Vec3 left = w->LaunchDirection(30);
    EXPECT_NEAR(left.x, -0.866f, 1e-3f);
    EXPECT_NEAR(left.y, 0.5f, 1e-3f);
    EXPECT_NEAR(WeaponThrow::GetThrowDegree(45), 1.0f, 1e-5f);
}

// A real swing of the starter katana through its clip, with two enemies and a team-mate inside
// the blade: one hit per swing, on one enemy, at the blade's tip.
TEST(WeaponSwing, ThroughItsClipLandsOneHitPerSwing) {
    WeaponFixture f;
    fakes::TestFighter* owner = f.Fighter(0, {0, 1, 0}, "Owner");
    fakes::TestFighter* red1 = f.Fighter(1, {1.3f, 1, 0}, "Red1");
    f.Fighter(1, {1.5f, 1.3f, 0}, "Red2");
    f.Fighter(0, {0.8f, 1.6f, 0}, "Blue2");
    eng::GameObject* w = eng::Templates::Instantiate(f.world, "weapons/Weapon01_Katana", &owner->gameObject());
    // Hidden before the owner is set, so that the first swing below begins with a known owner.
    w->SetActive(false);
    w->GetComponent<Weapon>()->SetPlayerInfo(owner);
    // Returns true once the finish event has hidden the weapon, which also leaves it ready for the
    // next call.
    auto swing = [&] {
        w->SetActive(true);
        w->GetComponent<eng::Animation>()->Play();
        return f.StepUntil([&] { return !w->activeSelf(); }, 60);
    };
    ASSERT_TRUE(swing());
    ASSERT_EQ(owner->hits.size(), 1u);
    const std::string first = owner->hits[0].hitObject->name();
    // Either enemy will do, because physics decides which contact comes first.
    EXPECT_TRUE(first == "Red1" || first == "Red2");
    EXPECT_EQ(owner->hits[0].hitInfo.hitPoint, w->FindChild("Blade/Tip")->position());
    EXPECT_EQ(owner->finished, 1);
    (void)red1;

    ASSERT_TRUE(swing());  // the next swing, with the enemies still inside, lands again
    // The list keeps the first swing's hit, so two means one more.
    EXPECT_EQ(owner->hits.size(), 2u);
}

TEST(WeaponThrowRelay, AThrowingWeaponTakesNoHitsThroughARelayOfItsOwn) {
    WeaponFixture f;
    fakes::TestFighter* owner = f.Fighter(0, {0, 1, 0}, "Owner");
    fakes::TestFighter* enemy = f.Fighter(1, {3, 1, 0}, "Red1");
    eng::GameObject* w = f.Make({{"name", "Thrower"},
                                 {"components", {{{"type", "WeaponThrow"}, {"collider", "Blade"}}}},
                                 {"children", {{{"name", "Blade"}, {"components", {{{"type", "WeaponCollider"}}}}}}}});
    w->GetComponent<Weapon>()->SetPlayerInfo(owner);
    // Starts a swing with the owner known. The blade is named as the collider, yet its relay must
    // still have no receiver after a frame, so the report below goes nowhere.
    w->SetActive(false);
    w->SetActive(true);
    f.Frames(1);
    EXPECT_EQ(w->FindChild("Blade")->GetComponent<WeaponCollider>()->receiver(), nullptr);
    f.Report(*w->FindChild("Blade"), enemy->gameObject());
    EXPECT_TRUE(owner->hits.empty());
}
