/*
 * Takes weapons by number from a manager built in a fixture world and checks them against the
 * content they come from. The swing test plays each weapon's own clip and reads the result from
 * the test fighter, which counts finished swings and collects launched objects. The other tests
 * feed the manager a flawed list and compare its templates with the weapon table. Each test builds
 * the manager before asking it for a weapon.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/weapons/ThrowObject.h"
#include "battle/weapons/Weapon.h"
#include "battle/weapons/WeaponExplosionTrigger.h"
#include "battle/weapons/WeaponFixture.h"
#include "battle/weapons/WeaponManager.h"
#include "battle/weapons/WeaponMultiThrow.h"
#include "battle/weapons/WeaponThrow.h"
#include "data/tables/TableManager.h"
#include "engine/anim/Animation.h"

// Every weapon of the starter content swings through its clip: the clip's events reach the
// weapon, throwing kinds launch, and the finish event hides the weapon and ends the swing.
TEST(WeaponManager, EveryStarterWeaponIsRegisteredAndPlayable) {
    WeaponFixture f;
    ASSERT_NE(eng::Templates::Instantiate(f.world, "weapons/WeaponManager"), nullptr);
    WeaponManager* manager = WeaponManager::instance();
    EXPECT_EQ(manager->CreateWeapon(0), nullptr);
    EXPECT_EQ(manager->CreateWeapon(999), nullptr);

    // Gathers the kinds met over the ten weapons; the set compared at the end proves that together
    // they cover all five.
    std::set<std::string> kinds;
    for (int no = 1; no <= 10; ++no) {
        SCOPED_TRACE(no);
        // A fresh owner for each weapon starts with no finished swing and no bullets, so the
        // counts below belong to this weapon alone.
        fakes::TestFighter* owner = f.Fighter(0, {0, 0, 0}, "Owner");
        eng::GameObject* w = manager->CreateWeapon(no);
        ASSERT_NE(w, nullptr);
        w->SetParent(&owner->gameObject());
        w->SetActive(false);  // fighters keep their weapon hidden until a swing
        auto* weapon = w->GetComponent<Weapon>();
        EXPECT_EQ(weapon->GetWeaponNo(), no);
        EXPECT_GT(weapon->GetDamage(1), 0);
        weapon->SetPlayerInfo(owner);

        w->SetActive(true);
        auto* clip = w->GetComponent<eng::Animation>();
        ASSERT_NE(clip, nullptr);
        ASSERT_TRUE(clip->Play());
        // The limit of 60 turns a clip that never hides its weapon into a failure instead of an
        // endless wait.
        ASSERT_TRUE(f.StepUntil([&] { return !w->activeSelf(); }, 60));
        EXPECT_EQ(owner->finished, 1);

        auto* thrower = dynamic_cast<WeaponThrow*>(weapon);
        if (!thrower) {
            kinds.insert("swing");
            continue;
        }
        ASSERT_FALSE(owner->bullets.empty());
        for (eng::GameObject* b : owner->bullets) EXPECT_NE(b->GetComponent<ThrowObject>(), nullptr);
        // The first match wins, so a multi-throw weapon counts as spread whatever it launches.
        // Reading bullets[0] further down relies on the assertion above that the list is not
        // empty.
        if (dynamic_cast<WeaponMultiThrow*>(weapon)) kinds.insert("spread");
        else if (thrower->WeaponType == WeaponThrow::WeaponThrowType::boomerang) kinds.insert("boomerang");
        else if (owner->bullets[0]->GetComponent<WeaponExplosionTrigger>()) kinds.insert("explosive");
        else kinds.insert("throw");
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"swing", "throw", "spread", "boomerang", "explosive"}));
}

TEST(WeaponManager, NonWeaponTemplatesAreLeftOut) {
    WeaponFixture f;
    eng::LogCapture log;
    // Capture starts before the build so that messages logged while the list is read are kept. The
    // repeated katana comes last, so its message also shows that the bad entries before it did not
    // stop the reading.
    eng::GameObject* g = f.Make({{"name", "Weapons"},
                                 {"components",
                                  {{{"type", "WeaponManager"},
                                    {"WeaponList", {"weapons/Weapon01_Katana", "projectiles/Shuriken",
                                                    "weapons/Missing", "weapons/Weapon01_Katana"}}}}}});
    auto* manager = g->GetComponent<WeaponManager>();
    EXPECT_NE(manager->CreateWeapon(1), nullptr);
    EXPECT_TRUE(log.Contains("projectiles/Shuriken is not a weapon template"));
    EXPECT_TRUE(log.Contains("weapon 1 registered twice"));
}

// The weapon table and the weapon templates describe the same weapons: every weapon number of
// the table has a template, with a damage entry for each of its levels.
TEST(WeaponManager, EveryTableWeaponHasATemplateForEachLevel) {
    WeaponFixture f;
    TableManager* tables = TableManager::instance();
    tables->LoadGameTable(nullptr);
    eng::Templates::Instantiate(f.world, "weapons/WeaponManager");
    WeaponManager* manager = WeaponManager::instance();
    // With an empty table the loop below would check nothing and still pass.
    ASSERT_FALSE(tables->WeaponList.empty());
    for (const auto& entry : tables->WeaponList) {
        const int no = entry.first;
        SCOPED_TRACE(no);
        eng::GameObject* w = manager->CreateWeapon(no);
        ASSERT_NE(w, nullptr);
        // GetDamage treats a level beyond DamageLv as level one, so a list that is too short would
        // give weak damage without any error; comparing the sizes catches it.
        EXPECT_EQ(w->GetComponent<Weapon>()->DamageLv.size(), entry.second.size());
    }
}
