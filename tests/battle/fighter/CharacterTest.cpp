/*
 * Checks how a fighter reacts to contacts, to its own velocity and to knock-backs. The fixture
 * puts a fighter in a physics arena without a model, and a test calls GiveModel when it needs
 * pushes or facing. Pushes are measured by calling OnContact directly and taking the change in
 * velocity, while facing is read after a stepped frame. The last test lets real collisions drive
 * the same code for a minute of simulated time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/fighter/Character.h"
#include "battle/effects/Effect.h"
#include "battle/effects/EffectManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Templates.h"
#include "flow/GameComponents.h"
#include "support/PhysicsArena.h"

using eng::Vec2;
using Impact = Weapon::ImpactType;

namespace {

// A fighter from the content's template, with a model, in the test arena.
struct FighterFixture {
    PhysicsArena a;
    eng::GameObject* fighter;
    Character* character;
    eng::Rigidbody* body;

    explicit FighterFixture(Vec2 at = {0, 3}) {
        RegisterGameComponents();
        fighter = eng::Templates::Instantiate(a.world, "fighters/Fighter");
        fighter->SetPosition(at);
        character = fighter->GetComponent<Character>();
        body = fighter->GetComponent<eng::Rigidbody>();
    }
    // The model becomes a child of the fighter. The test without a model depends on this not
    // having been called.
    void GiveModel() { character->PlayerModel = eng::Templates::Instantiate(a.world, "fighters/Ninja01", fighter); }
    // The velocity change of one contact with an object of the tag.
    Vec2 PushOf(const std::string& tag) {
        // The result is a difference, so speed the body already had drops out. No frame is stepped
        // in between, so gravity adds nothing.
        const Vec2 before = body->velocity();
        eng::Collision c;
        c.tag = tag;
        character->OnContact(c);
        return body->velocity() - before;
    }
};

TEST(Character, WakesWithItsBodyFrozenInPlace) {
    FighterFixture f;
    EXPECT_EQ(f.character->objectRigidobody2d, f.body);
    EXPECT_EQ(f.body->constraints(), eng::Rigidbody::Constraints::FreezePosition);
    f.a.Frames(30);
    EXPECT_EQ(f.fighter->position().xy(), Vec2(0, 3));
}

TEST(Character, ContactPushesByTheOtherObjectsTag) {
    // A force of length 100 for 1/60 s on a mass of 0.15 changes the speed by 11.11; on a diagonal
    // each axis gets 11.11 * 0.7071 = 7.86.
    const float m = 100.0f / 60.0f / 0.15f * std::sqrt(0.5f);  // |F| h / mass per axis
    struct Case {
        const char* tag;
        int direction;
        Vec2 push;
    };
    // A wall pushes away from itself and up, whatever the facing. The ground pushes up and along
    // the facing, with 0 counted as right. The last two tags give no push.
    for (Case k : {Case{"WallLeft_Normal", 1, {m, m}}, Case{"WallLeft_Normal", -1, {m, m}},
                   Case{"WallRight_Normal", 1, {-m, m}}, Case{"Ground_Normal", 1, {m, m}},
                   Case{"Ground_Normal", -1, {-m, m}}, Case{"Ground_Normal", 0, {m, m}},
                   Case{"PlayerRed", 1, {0, 0}}, Case{"Untagged", -1, {0, 0}}}) {
        FighterFixture f;
        f.GiveModel();
        f.character->Direction = k.direction;
        // The body's position is still frozen here, yet the push shows in its velocity at once.
        const Vec2 push = f.PushOf(k.tag);
        EXPECT_NEAR(push.x, k.push.x, 1e-3f) << k.tag << " " << k.direction;
        EXPECT_NEAR(push.y, k.push.y, 1e-3f) << k.tag << " " << k.direction;
    }
}

TEST(Character, WithoutAModelIgnoresContactsAndKeepsItsFacing) {
    FighterFixture f;
    f.body->SetConstraints(eng::Rigidbody::Constraints::None);
    // Up and to the left, so both facing values would change if the frame updated them without a
    // model.
    f.body->SetVelocity({-2, 3});
    EXPECT_EQ(f.PushOf("WallLeft_Normal"), Vec2(0, 0));
    f.a.Frames(1);
    EXPECT_EQ(f.character->Direction, 1);
    EXPECT_EQ(f.character->DirectionUPDown, "Down");
}

TEST(Character, FacingFollowsTheHorizontalVelocity) {
    FighterFixture f;
    f.GiveModel();
    eng::GameObject* model = f.character->PlayerModel.get();
    f.body->SetConstraints(eng::Rigidbody::Constraints::None);
    // Without gravity the vertical speed stays what the test sets, so the zero case below is a
    // true zero.
    f.body->SetGravityScale(0);
    f.body->SetVelocity({-1, 2});
    f.a.Frames(1);
    EXPECT_EQ(f.character->Direction, -1);
    EXPECT_EQ(model->localScale(), eng::Vec3(-1, 1, 1));
    EXPECT_EQ(f.character->DirectionUPDown, "Up");
    f.body->SetVelocity({0, 0});  // no horizontal speed keeps the facing
    f.a.Frames(1);
    EXPECT_EQ(f.character->Direction, -1);
    // A vertical speed of exactly 0 counts as down.
    EXPECT_EQ(f.character->DirectionUPDown, "Down");
    f.body->SetVelocity({0.5f, -1});
    f.a.Frames(1);
    EXPECT_EQ(f.character->Direction, 1);
    EXPECT_EQ(model->localScale(), eng::Vec3(1, 1, 1));
    model->SetLocalScale({1, 2, 1});  // stretched by something else while facing the same way
    f.a.Frames(1);
    // The scale is written again even though the facing did not change, so the 2 in y is back to 1
    // after one step.
    EXPECT_EQ(model->localScale(), eng::Vec3(1, 1, 1));
}

TEST(Character, KnockBackDirectionByImpactKind) {
    const eng::Vec3 p{1, 1, 0};
    struct Case {
        Impact type;
        eng::Vec3 hit;
        Vec2 dir;
    };
    const float d = std::sqrt(0.5f);
    // With the fighter at (1, 1), a hit at the origin gives the unit vector (0.7071, 0.7071); the
    // z of 5 plays no part. A hit at the fighter's own position has no direction and gives zero.
    // Horizontal keeps just the side: 1 - 3 is negative, so -1, and equal x gives 0. None and the
    // out-of-range 9 give zero as well.
    for (Case k : {Case{Impact::CollisionReverse, {0, 0, 5}, {d, d}}, Case{Impact::CollisionReverse, p, {0, 0}},
                   Case{Impact::Up, {3, 3, 0}, {0, 1}}, Case{Impact::Bottom, {3, 3, 0}, {0, -1}},
                   Case{Impact::Horizontal, {3, -4, 0}, {-1, 0}}, Case{Impact::Horizontal, {1, 9, 0}, {0, 0}},
                   Case{Impact::None, {0, 0, 0}, {0, 0}}, Case{static_cast<Impact>(9), {0, 0, 0}, {0, 0}}}) {
        const Vec2 got = Character::KnockBackDirection(k.type, p, k.hit);
        EXPECT_NEAR(got.x, k.dir.x, 1e-5f) << static_cast<int>(k.type);
        EXPECT_NEAR(got.y, k.dir.y, 1e-5f) << static_cast<int>(k.type);
    }
    FighterFixture f;
    f.body->SetConstraints(eng::Rigidbody::Constraints::None);
    // The hit lies to the right of the fighter at x = 0, so it is thrown left at 9 / 60 / 0.15 = 1
    // unit per second.
    f.character->AddKnockBack({{5, 3, 0}, Impact::Horizontal, 9});
    EXPECT_NEAR(f.body->velocity().x, -9.0f / 60.0f / 0.15f, 1e-4f);
}

TEST(Character, BouncingBetweenTheWallsKeepsGoing) {
    FighterFixture f({-2, 1});
    RegisterGameComponents();
    auto* effects = eng::Templates::Instantiate(f.a.world, "battle/EffectManager")->GetComponent<EffectManager>();
    effects->InitEffect();
    f.GiveModel();
    auto* log = f.fighter->AddComponent<ContactLog>();
    f.body->SetConstraints(eng::Rigidbody::Constraints::None);  // released, as at the start of a round
    f.body->AddForce({100, 100});

    // A bounce off the ground leaves an effect at its contact point.
    ASSERT_TRUE(f.a.StepUntil([&] { return log->Count("collision", "Ground") > 0; }, 600));
    const Effect* bounce = nullptr;
    for (const Effect* e : f.a.world.FindObjectsOfType<Effect>())
        if (e->effectType == EffectManager::EffectType::GroundJumpEffect) bounce = e;
    ASSERT_NE(bounce, nullptr);
    EXPECT_NEAR(bounce->gameObject().position().y, 0.0f, 0.05f);
    EXPECT_NEAR(bounce->gameObject().position().x, f.fighter->position().x, 0.5f);

    f.a.Frames(60 * 30);
    // The counts of the first half minute are kept so that the second can be required to add more;
    // a fighter that came to rest or stuck to one wall would fail there.
    const int left = log->Count("collision", "WallLeft"), right = log->Count("collision", "WallRight");
    EXPECT_GE(left, 3);
    EXPECT_GE(right, 3);
    EXPECT_GE(log->Count("collision", "Ground"), 3);
    f.a.Frames(60 * 30);  // and in the next half minute too
    EXPECT_GT(log->Count("collision", "WallLeft"), left);
    EXPECT_GT(log->Count("collision", "WallRight"), right);
    EXPECT_GT(f.fighter->position().y, 0.0f);
    EXPECT_LT(std::fabs(f.fighter->position().x), PhysicsArena::kHalfWidth);
}

}  // namespace
