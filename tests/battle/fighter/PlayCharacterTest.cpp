#include <gtest/gtest.h>

#include <cmath>

#include "battle/fighter/FighterFixture.h"
#include "battle/fighter/AICharacter.h"
#include "battle/effects/EffectManager.h"
#include "battle/weapons/Weapon.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

namespace {

using State = IFighterMatch::GameState;

// The tests expect a hit to cost a whole number of HP, so the fraction of the weapon's damage is
// cut off: 30.9 would count as 30.
int WeaponHit(PlayCharacter* f) {
    return static_cast<int>(std::trunc(f->currentWeapon()->GetComponent<Weapon>()->GetDamage(1)));
}

eng::Rigidbody* Body(PlayCharacter* f) { return f->gameObject().GetComponent<eng::Rigidbody>(); }

// Makes a contact by hand, placed at the other object's position, so OnContact can be called at a
// chosen moment without a physics step.
eng::Collision ContactWith(eng::GameObject* other) {
    eng::Collision c;
    c.gameObject = other;
    c.tag = other->tag();
    c.point = {other->position().x, other->position().y};
    return c;
}

struct PlayCharacterTest : ::testing::Test, FighterFixture {
    // Just red gets a skill; blue fights without one. The kind's numbers have to be in the skill
    // pool by the time the skill is used.
    void SetUpDuel(int redSkill = 0) {
        SetUpMatch(Team({1}), Team({2}, 0, redSkill));
        Ready();
        Start();
    }
    // Runs frames until the fighter's weapon is idle again.
    void FinishSwing(PlayCharacter* f) {
        // The limit is 120 frames, or 2 s. A failure here leaves this helper but not the test that
        // called it, which runs on with the failure recorded.
        ASSERT_TRUE(StepUntil([&] { return f->IsAttackEnable(); }, 120));
    }
    int IdleFire() const { return EffectManager::instance()->IdleCount(EffectManager::EffectType::Fire); }
};

TEST_F(PlayCharacterTest, EachSwingLandsOneHitWhateverItTouches) {
    SetUpDuel();
    // A second target on red's side, at place 1, shows that the limit of one hit belongs to the
    // swing and not to the target.
    red2->SetInitInfo(1, 1, Team({3}), false);
    red2->SetReady({3, 6, 0}, true);
    const float full = red->CurrentHP();
    const int hit = WeaponHit(blue);

    blue->Attack();
    Touch(blue, red);
    Touch(blue, red);
    Touch(blue, red2);
    EXPECT_FLOAT_EQ(red->CurrentHP(), full - hit);
    EXPECT_FLOAT_EQ(red2->CurrentHP(), red2->InitHP());
    ASSERT_EQ(display->damages.size(), 1u);
    // The damage number is filed under the side that dealt it, so blue's hit on red is shown as 0.
    EXPECT_EQ(display->damages[0].team, 0);

    // The next hit needs a new swing, and that needs the weapon to be idle again.
    FinishSwing(blue);
    blue->Attack();
    Touch(blue, red);
    EXPECT_FLOAT_EQ(red->CurrentHP(), full - 2 * hit);
}

TEST_F(PlayCharacterTest, ASwingThroughThePhysicsTriggerHitsOnce) {
    SetUpMatch(Team({1}), Team({2}));
    // The two stand 1.2 apart, and the positions must be changed before Ready reads them. Start is
    // not called, so neither fighter moves away.
    bluePos = {-0.6f, 3, 0};
    redPos = {0.6f, 3, 0};
    Ready();  // both held in place, the katana's blade over red
    const float full = red->CurrentHP();
    blue->Attack();
    FinishSwing(blue);
    // Extra frames after the swing, so that a late second trigger report would still show in the
    // HP.
    Frames(10);
    EXPECT_FLOAT_EQ(red->CurrentHP(), full - WeaponHit(blue));
    EXPECT_EQ(match->shakes, 1);
}

TEST_F(PlayCharacterTest, AttackIdsOpenOnceAndANewRoundClosesThem) {
    SetUpDuel();
    const int a = blue->AllocAttackCount();
    const int b = blue->AllocAttackCount();
    EXPECT_EQ(b, a + 1);
    EXPECT_TRUE(blue->CheckAttackAvailable(b));
    // Asking uses the id up, so the second question about the same id gets false.
    EXPECT_FALSE(blue->CheckAttackAvailable(b));
    blue->SetReady(bluePos, true);
    // The id in a was never asked about, so it is the new round that closes it.
    EXPECT_FALSE(blue->CheckAttackAvailable(a));
}

TEST_F(PlayCharacterTest, HitsCountForThePlayerWhicheverSideLandsThem) {
    SetUpDuel();
    red->Attack();
    Touch(red, blue);
    blue->Attack();
    Touch(blue, red);
    EXPECT_EQ(progress->missions[DailyMissionType::hitEnemy], 2);
    EXPECT_EQ(progress->achievements[AchieveType::HitEnemy], 2);
}

TEST_F(PlayCharacterTest, AKnockOutIsReportedOnceAndEndsTheFightersTurn) {
    // Red is run by the AI here, so the test can see the knock-out switch it off.
    SetUpMatch(Team({1}), Team({2}), true);
    Ready();
    Start();
    // SetHP takes a share of the full HP, so 0.01 leaves 1 % and the next hit is sure to knock red
    // out.
    red->SetHP(0.01f);
    blue->Attack();
    Touch(blue, red);

    EXPECT_TRUE(red->IsDie());
    EXPECT_EQ(red->CurrentHP(), 0);
    ASSERT_EQ(match->knockOuts.size(), 1u);
    EXPECT_EQ(match->knockOuts[0].first, red);
    EXPECT_EQ(match->knockOuts[0].second, 1);
    EXPECT_FALSE(red->IsSkillEanble());
    EXPECT_FALSE(red->gameObject().GetComponent<AICharacter>()->isEnabled());
    // Sideways movement is locked but the vertical axis stays free, so a fighter that is out can
    // still rise or fall.
    EXPECT_EQ(Body(red)->constraints(), eng::Rigidbody::Constraints::FreezePositionX);

    red->Attack();
    // A fighter that is out cannot attack, so its weapon does not appear.
    EXPECT_FALSE(red->currentWeapon()->activeSelf());
    FinishSwing(blue);
    blue->Attack();
    // Another hit on a fighter that is already out is neither reported to the match nor shown as
    // damage.
    Touch(blue, red);
    EXPECT_EQ(match->knockOuts.size(), 1u);
    EXPECT_EQ(display->damages.size(), 1u);
}

TEST_F(PlayCharacterTest, AKnockedOutFighterIsStillKnockedUpward) {
    SetUpDuel();
    Body(red)->SetVelocity({3, 0});
    PlayHitInfo hit;
    // The hit comes from one unit to the right, so the model has to turn right, which is an x
    // scale of 1.
    hit.hitPoint = red->gameObject().position() + eng::Vec3{1, 0, 0};
    hit.impactType = Weapon::ImpactType::Up;
    hit.impactPower = 100;
    red->Attacked(blue, 100000, hit);
    ASSERT_EQ(match->knockOuts.size(), 1u);
    EXPECT_FLOAT_EQ(red->PlayerModel->localScale().x, 1);  // faces the hit point
    Frames(1);
    // The sideways speed of 3 is gone because the knock-out froze x, while the upward push gets
    // through. It must therefore still be applied to a fighter whose HP has just run out.
    EXPECT_FLOAT_EQ(Body(red)->velocity().x, 0);
    EXPECT_GT(Body(red)->velocity().y, 0);
}

TEST_F(PlayCharacterTest, HitStopHoldsClipsAndBodyOnTheUnscaledClock) {
    SetUpDuel();
    red->DamageImpact(0.5f);
    EXPECT_FALSE(Body(red)->simulated());
    world.time().SetTimeScale(0);
    // 31 frames are 0.517 s, just over the 0.5 s hit stop. With the time scale at 0 a scaled timer
    // would not have moved.
    Frames(31);
    EXPECT_TRUE(Body(red)->simulated());  // real time passed while paused
    world.time().SetTimeScale(1);
}

TEST_F(PlayCharacterTest, HitsOutsidePlayChangeNothing) {
    SetUpDuel();
    match->state = State::endwait;
    PlayHitInfo hit;
    red->Attacked(blue, 50, hit);
    EXPECT_FLOAT_EQ(red->CurrentHP(), red->InitHP());
    EXPECT_TRUE(display->damages.empty());
}

TEST_F(PlayCharacterTest, TheRelayBringsInTheNextModelKeepingHP) {
    SetUpMatch(Team({1}), Team({2, 3, 4}));
    Ready();
    Start();
    ASSERT_EQ(red->GetTotalCharacterCount(), 3);
    PlayHitInfo hit;
    red->Attacked(blue, 10, hit);
    const float left = red->CurrentHP();

    // The relay takes two calls: ReadyNextCharacter selects the next model, and SetReady puts it
    // in place. Passing false carries the remaining HP over.
    ASSERT_TRUE(red->ReadyNextCharacter());
    red->SetReady(redPos, false);
    EXPECT_EQ(match->hpUI.back(), std::make_pair(1, true));
    EXPECT_FALSE(red->models()[0]->activeSelf());
    EXPECT_TRUE(red->models()[1]->activeSelf());
    EXPECT_EQ(red->PlayerModel.get(), red->models()[1].get());
    // Team gives a character the weapon of its own number, so weapon 3 shows that the second of
    // {2, 3, 4} is in play.
    EXPECT_EQ(red->currentWeapon()->GetComponent<Weapon>()->GetWeaponNo(), 3);
    EXPECT_FLOAT_EQ(red->CurrentHP(), left);
    // The bar is sent in percent: with 100 HP, a loss of 10 would give 90.
    EXPECT_FLOAT_EQ((display->hpBar[{1, 0}]), left / red->InitHP() * 100);
    EXPECT_EQ(red->GetUseCharacterCount(), 1);
    EXPECT_EQ(red->GetCurrentCharacterNo(), 2);

    red->SetReady(redPos, true);
    EXPECT_FLOAT_EQ(red->CurrentHP(), red->InitHP());
    ASSERT_TRUE(red->ReadyNextCharacter());
    // The third model is the last, so the call reports false and the count of used characters
    // stays at 2.
    EXPECT_FALSE(red->ReadyNextCharacter());
    EXPECT_EQ(red->GetUseCharacterCount(), 2);
}

TEST_F(PlayCharacterTest, TheArenaClampKeepsFightersInsideInEveryState) {
    SetUpDuel();
    // Tighter than the default limits of -5 to 5 and 0 to 10, so the clamp has something to do.
    arena->left = -3;
    arena->right = 3;
    arena->top = 6;
    arena->bottom = 1;
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        for (PlayCharacter* f : {blue, red}) {
            const eng::Vec3 p = f->gameObject().position();
            ASSERT_GE(p.x, arena->left);
            ASSERT_LE(p.x, arena->right);
            ASSERT_GE(p.y, arena->bottom);
            ASSERT_LE(p.y, arena->top);
        }
    }
    struct Case {
        eng::Vec3 at, expected;
    };
    // The clamp must hold outside play too, so the fixed cases run in another state.
    match->state = State::endwait;
    // Both axes are limited separately: (9, 20) comes back as (3, 6), while (-9, 3) changes in x
    // alone.
    for (Case c : {Case{{-9, 3, 0}, {-3, 3, 0}}, Case{{9, 20, 0}, {3, 6, 0}}, Case{{0, -4, 0}, {0, 1, 0}}}) {
        blue->SetReady(c.at, true);  // held there, so only the clamp moves it
        Frames(1);
        EXPECT_FLOAT_EQ(blue->gameObject().position().x, c.expected.x);
        EXPECT_FLOAT_EQ(blue->gameObject().position().y, c.expected.y);
    }
}

TEST_F(PlayCharacterTest, TheContactLockIgnoresBouncesForAFifthOfASecond) {
    SetUpDuel(9);
    // High up and 2 apart, so that the contacts passed in by hand are the ones that count.
    blue->gameObject().SetPosition({0, 6, 0});
    red->gameObject().SetPosition({2, 6, 0});
    skills->numbers[SkillType::THORNS] = {5, 9, 10, 0};
    red->UseSkill();
    const int idleJumps = EffectManager::instance()->IdleCount(EffectManager::EffectType::GroundJumpEffect);

    red->OnContact(ContactWith(ground));
    EXPECT_TRUE(red->collisionLocked());
    red->OnContact(ContactWith(ground));
    red->OnContact(ContactWith(&blue->gameObject()));
    // Three contacts took a single effect from the idle pool: the first one locked, and the other
    // two were ignored.
    EXPECT_EQ(EffectManager::instance()->IdleCount(EffectManager::EffectType::GroundJumpEffect), idleJumps - 1);
    EXPECT_FLOAT_EQ(blue->CurrentHP(), blue->InitHP());  // no thorns while locked

    // The lock lasts 0.2 s, which is 12 frames; the 13th makes sure it has ended.
    Frames(13);
    EXPECT_FALSE(red->collisionLocked());
    red->OnContact(ContactWith(&blue->gameObject()));
    EXPECT_FLOAT_EQ(blue->CurrentHP(), blue->InitHP() - 9);
    // The thorns deal their 9 once and are gone after that hit.
    EXPECT_EQ(red->thorns(), nullptr);
}

TEST_F(PlayCharacterTest, AFighterThatLandsDuringTheContactLockIsPushedOffAsItEnds) {
    SetUpDuel();
    // Blue is parked high on the left and frozen, so it cannot touch red during the test.
    blue->gameObject().SetPosition({-4, 8, 0});
    Body(blue)->SetConstraints(eng::Rigidbody::Constraints::FreezeAll);
    red->OnContact(ContactWith(ground));
    ASSERT_TRUE(red->collisionLocked());
    // Still, 2 cm above the ground: it lands inside the lock, so the landing gives no push.
    constexpr float kRestY = 0.45f;  // the fighter's radius
    red->gameObject().SetPosition({0, kRestY + 0.02f, 0});
    Body(red)->SetVelocity({0, 0});
    // 6 frames are enough to fall the 2 cm and still only half of the 12-frame lock.
    Frames(6);
    ASSERT_TRUE(red->collisionLocked());
    EXPECT_NEAR(red->gameObject().position().y, kRestY, 0.01f);
    // The lock ends after 12 frames in all: the push follows then.
    EXPECT_TRUE(StepUntil([&] { return red->gameObject().position().y > kRestY + 0.1f; }, 30));
}

TEST_F(PlayCharacterTest, DamageAddsTheBonusesAndTheFieldTakesItsShare) {
    struct Case {
        const char* name;
        SkillType blueSkill, redSkill;
        int expectedLoss;
        int expectedShown;
    };
    // Katana 30; the double jump adds its damage twice on the first hit; the field takes 50.
    const Case cases[] = {
        {"plain", SkillType::NONE, SkillType::NONE, 30, 30},
        {"double jump", SkillType::DOUBLEJUMP, SkillType::NONE, 30 + 5 + 5, 40},
        {"field", SkillType::NONE, SkillType::AT_FIELD, 0, 30 - 50},
        {"jump into field", SkillType::DOUBLEJUMP, SkillType::AT_FIELD, 0, 40 - 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second number is the damage and the fourth the field's share. With both skills the
        // shown value is 30 + 5 + 5 - 50 = -10.
        skills->numbers[SkillType::DOUBLEJUMP] = {4, 5, 3, 0};
        skills->numbers[SkillType::AT_FIELD] = {4, 0, 10, 50};
        SetUpMatch(Team({1}, 0, static_cast<int>(c.blueSkill)), Team({2}, 0, static_cast<int>(c.redSkill)));
        Ready();
        Start();
        // The fixture is shared by the cases, so earlier damage numbers are cleared to keep the
        // count of one valid.
        display->damages.clear();
        blue->UseSkill();
        red->UseSkill();
        FinishSwing(blue);
        blue->Attack();
        Touch(blue, red);
        // With the field alone 30 - 50 = -20 is shown, but the HP loss stops at 0 and does not
        // turn into healing.
        EXPECT_FLOAT_EQ(red->InitHP() - red->CurrentHP(), static_cast<float>(c.expectedLoss));
        ASSERT_EQ(display->damages.size(), 1u);
        EXPECT_FLOAT_EQ(display->damages[0].damage, static_cast<float>(c.expectedShown));
        // The first hit uses the double jump up, so its bonus does not carry into another swing.
        EXPECT_FALSE(blue->doubleJumpOn());
        FinishSwing(blue);
    }
}

TEST_F(PlayCharacterTest, ADecoyEscapesTheHitAndArmsTheNextSwingOnce) {
    skills->numbers[SkillType::DECOY] = {3, 7, 5, 0};
    SetUpDuel(6);
    const int idle = IdleFire();
    red->UseSkill();
    EXPECT_TRUE(red->decoyOn());
    const float y = red->gameObject().position().y;
    blue->Attack();
    Touch(blue, red);

    EXPECT_FLOAT_EQ(red->CurrentHP(), red->InitHP());
    // The decoy moves red up by 2 in place of losing HP, and keeps 7 damage and a fire effect for
    // its next swing.
    EXPECT_NEAR(red->gameObject().position().y, y + 2, 1e-4f);
    EXPECT_EQ(red->damageBonusValue(), 7);
    ASSERT_NE(red->heldFireEffect(), nullptr);
    EXPECT_EQ(IdleFire(), idle - 1);

    red->AttackFinish();
    // The second call has nothing left to give back; returning the effect twice would leave one
    // more idle than at the start.
    red->AttackFinish();
    EXPECT_EQ(red->heldFireEffect(), nullptr);
    EXPECT_EQ(IdleFire(), idle);
}

TEST_F(PlayCharacterTest, ANewRoundOrLeavingTheBattleHoldsNoEffectOrSkillObject) {
    skills->numbers[SkillType::DECOY] = {3, 7, 5, 0};
    skills->numbers[SkillType::AT_FIELD] = {1, 0, 10, 30};
    SetUpDuel(6);
    const int idle = IdleFire();
    // The first pass ends with a new round and the second with Clear, and both must leave the
    // fighter holding nothing.
    for (int round = 0; round < 2; ++round) {
        // This form names the kind and level directly, so one fighter can use two different
        // skills, although its set-up holds one.
        red->UseSkill(SkillType::DECOY, 1);
        blue->Attack();
        Touch(blue, red);
        // Blue's hit has set off the decoy, so red now holds a fire effect for the clean-up to
        // give back.
        ASSERT_NE(red->heldFireEffect(), nullptr);
        red->UseSkill(SkillType::AT_FIELD, 1);
        if (round == 0) {
            red->SetReady(redPos, true);
            red->SetStart(kStartSpeed);
        } else {
            red->Clear();
        }
        EXPECT_EQ(red->heldFireEffect(), nullptr);
        EXPECT_EQ(red->atField(), nullptr);
        EXPECT_FALSE(red->decoyOn());
        EXPECT_EQ(red->damageBonusValue(), 0);
        EXPECT_EQ(IdleFire(), idle);
        EXPECT_TRUE(skills->live.empty());
        // Blue's weapon must be idle before the next pass, or its Attack would not start a swing.
        FinishSwing(blue);
    }
}

TEST_F(PlayCharacterTest, AHeldSkillUsedAgainGivesTheOldObjectBack) {
    skills->numbers[SkillType::AT_FIELD] = {1, 0, 10, 30};
    SetUpDuel(8);
    red->UseSkill();
    eng::GameObject* first = red->atField();
    // The cooldown is 1 s, about 60 frames, so 120 leave room to spare.
    ASSERT_TRUE(StepUntil([&] { return red->IsSkillEanble(); }, 120));
    red->UseSkill();
    EXPECT_NE(red->atField(), nullptr);
    EXPECT_EQ(skills->returns, 1);
    EXPECT_EQ(skills->live.size(), 1u);
    // Getting the same instance shows the order: the old object went back before the new one was
    // asked for. The other way round the empty pool would have made a second object.
    EXPECT_EQ(red->atField(), first);  // the returned instance, taken from the pool again
}

TEST_F(PlayCharacterTest, TheCooldownCountsUnscaledTimeAndAZeroCooldownEndsAtOnce) {
    skills->numbers[SkillType::DECOY] = {2, 7, 1, 0};
    SetUpDuel(6);
    red->UseSkill();
    EXPECT_FALSE(red->IsSkillEanble());
    EXPECT_FLOAT_EQ(display->coolFill.front(), 1);

    world.time().SetTimeScale(0);
    // 180 frames are 3 s of unscaled time, more than the 2 s cooldown.
    Frames(180);
    EXPECT_FALSE(red->IsSkillEanble());  // no step runs while paused
    world.time().SetTimeScale(1);
    Frames(1);
    EXPECT_TRUE(red->IsSkillEanble());  // the first step counts the whole pause
    EXPECT_FLOAT_EQ(display->coolFill.back(), 0);

    skills->numbers[SkillType::DECOY] = {0, 7, 1, 0};
    red->UseSkill();
    // With a cooldown of 0 the skill is ready again when UseSkill returns, with no frame in
    // between.
    EXPECT_TRUE(red->IsSkillEanble());
}

TEST_F(PlayCharacterTest, SkillsNeedingATargetStartNoCooldownWithoutOne) {
    skills->numbers[SkillType::CHAINHOOK] = {3, 10, 0, 0};
    SetUpDuel(1);
    // An inactive fighter is passed over by GetEnemy, so red has no target. The skill must then
    // neither run nor start its cooldown, or it would be lost for nothing.
    blue->gameObject().SetActive(false);
    red->UseSkill();
    EXPECT_TRUE(red->IsSkillEanble());
    EXPECT_TRUE(skills->runs.empty());
    blue->gameObject().SetActive(true);
    red->UseSkill();
    ASSERT_EQ(skills->runs.size(), 1u);
    EXPECT_EQ(skills->runs[0].second, blue);
    EXPECT_FALSE(red->IsSkillEanble());
}

TEST_F(PlayCharacterTest, TheFreezeCountsScaledTimeOnly) {
    SetUpDuel();
    red->SetPause(0.5f);
    EXPECT_FALSE(Body(red)->simulated());
    world.time().SetTimeScale(0);
    // The freeze of 0.5 s needs 30 scaled frames. These 120 paused ones add nothing, the next 20
    // are too few, and 12 more make 32.
    Frames(120);
    world.time().SetTimeScale(1);
    Frames(20);
    EXPECT_FALSE(Body(red)->simulated());
    Frames(12);
    EXPECT_TRUE(Body(red)->simulated());
}

TEST_F(PlayCharacterTest, AFighterSwitchedOffMidFreezeIsSimulatedInTheNextMatch) {
    SetUpDuel();
    red->SetPause(5);
    blue->DamageImpact(5);
    Frames(5);
    // The two fighters leave their freezes in different ways, red by being switched off and blue
    // by Clear. Both have more than 4 s left to run, so the next set-up has to release the bodies
    // itself.
    red->gameObject().SetActive(false);
    blue->Clear();
    SetUpMatch(Team({1}), Team({2}));
    Ready();
    EXPECT_TRUE(Body(red)->simulated());
    EXPECT_TRUE(Body(blue)->simulated());
    EXPECT_FALSE(red->freezing());
    Start();
    const float y = red->gameObject().position().y;
    Frames(30);
    EXPECT_LT(red->gameObject().position().y, y);  // it falls again
}

TEST_F(PlayCharacterTest, LeavingTheBattleKeepsTheFirstChildAndSkillObjects) {
    skills->numbers[SkillType::FIRERING] = {3, 10, 4, 0};
    SetUpDuel(2);
    red->UseSkill();
    ASSERT_EQ(skills->live.size(), 1u);
    eng::GameObject* ring = skills->live.front();
    ASSERT_EQ(ring->parent(), &red->gameObject());
    red->Clear();
    Frames(1);
    // Two children remain: the shadow, which must stay first, and the ring, which belongs to the
    // skill pool and not to the fighter. The model is gone.
    ASSERT_EQ(red->gameObject().childCount(), 2);
    EXPECT_EQ(red->gameObject().GetChild(0)->name(), "Shadow");
    EXPECT_EQ(red->gameObject().GetChild(1), ring);
    EXPECT_EQ(red->PlayerModel.get(), nullptr);
    EXPECT_TRUE(red->models().empty());
}

TEST_F(PlayCharacterTest, AITurnsOnAtTheStartWithTheSkillLeftToThePlayersTeamPanels) {
    struct Case {
        bool team;
        int side;
        bool skill;
    };
    // The AI keeps its hands off the skill in one case, blue's side in a team battle; red's AI and
    // an ordinary match use it.
    for (Case c : {Case{false, 0, true}, Case{true, 0, false}, Case{true, 1, true}}) {
        match->team = c.team;
        PlayCharacter* f = c.side == 0 ? blue : red;
        f->SetInitInfo(c.side, 0, Team({1}, 6), true);
        f->SetReady(c.side == 0 ? bluePos : redPos, true);
        f->SetStart(kStartSpeed);
        auto* ai = f->gameObject().GetComponent<AICharacter>();
        EXPECT_TRUE(ai->isEnabled());
        EXPECT_TRUE(ai->attackOn());
        EXPECT_EQ(ai->skillOn(), c.skill);
        EXPECT_TRUE(ai->cycleRunning());
    }
    blue->SetInitInfo(0, 0, Team({1}), false);
    EXPECT_FALSE(blue->gameObject().GetComponent<AICharacter>()->enabled());
}

TEST_F(PlayCharacterTest, ATeamBattleSkillPanelIsLinkedAndFreedByTheKnockOut) {
    SetUpDuel(6);
    red->LinkSkillUI();
    blue->LinkSkillUI();  // no skill: no panel
    EXPECT_EQ(red->skillUIIndexValue(), 0);
    // -1 marks a fighter without a panel; 0 is a real index, the first one handed out.
    EXPECT_EQ(blue->skillUIIndexValue(), -1);
    PlayHitInfo hit;
    red->Attacked(blue, 100000, hit);
    // The knock-out gives back the index that red was linked with, once.
    EXPECT_EQ(display->unlinked, std::vector<int>{0});
}

TEST_F(PlayCharacterTest, DuringTheTutorialABlueFighterBelowThirtyPercentIgnoresHits) {
    SetUpDuel();
    progress->tutorialRunning = true;
    // With 100 HP this leaves 31, and the hit of 5 brings it to 26, under the 30 % line. The rule
    // looks at the HP before a hit, so this one still counts.
    blue->SetHP(0.31f);
    PlayHitInfo hit;
    blue->Attacked(nullptr, 5, hit);  // an obstacle: applies in full at 31 %, shown as red's
    EXPECT_EQ(display->damages.back().team, 1);
    const float below = blue->CurrentHP();
    ASSERT_LT(below / blue->InitHP(), 0.30f);
    blue->Attacked(red, 5, hit);
    // Below the line a hit costs no HP, and no damage number is shown either.
    EXPECT_FLOAT_EQ(blue->CurrentHP(), below);
    EXPECT_EQ(display->damages.size(), 1u);
}

TEST_F(PlayCharacterTest, ThePickUpHealsToFullAndCountsOnlyForBlue) {
    SetUpDuel();
    blue->AddBonusHP(20);
    EXPECT_GT(blue->CurrentHP(), blue->InitHP());
    // The 30 is not added on top: the heal sets HP to the full value, which also removes the bonus
    // above it.
    blue->AddHP(30);
    EXPECT_FLOAT_EQ(blue->CurrentHP(), blue->InitHP());
    // Red is healed as well, but the player's records stay at 1.
    red->AddHP(30);
    EXPECT_EQ(progress->missions[DailyMissionType::getHPItem], 1);
    EXPECT_EQ(progress->achievements[AchieveType::GetHPItem], 1);
}

TEST_F(PlayCharacterTest, InSurvivalTheModelFacesAtRandomAndTheStartPushFollowsIt) {
    match->survival = true;
    int left = 0;
    // 20 tries make it very unlikely that chance alone gives one side: about 1 in 500,000 if both
    // are equally likely.
    for (int i = 0; i < 20; ++i) {
        red->SetInitInfo(2, 0, Team({2}), true);
        const float sx = red->PlayerModel->localScale().x;
        left += sx < 0;
        red->SetReady(redPos, true);
        EXPECT_FLOAT_EQ(red->PlayerModel->localScale().x, sx);  // kept in survival
        red->SetStart(kStartSpeed);
        // The push follows the facing that was drawn at set-up, so SetReady must not turn the
        // model in this mode.
        EXPECT_EQ(red->GetDirection(), sx < 0 ? -1 : 1);
    }
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 20);
}

TEST_F(PlayCharacterTest, BeforeTheTutorialTheStartPushIsHorizontalTowardTheCentre) {
    progress->tutorialFinished = false;
    SetUpMatch(Team({1}), Team({2}));
    Ready();
    Start();
    // Blue starts at x = -2 and red at x = 2, so heading for the centre means 1 for blue and -1
    // for red.
    EXPECT_EQ(blue->GetDirection(), 1);
    EXPECT_EQ(red->GetDirection(), -1);
    Frames(1);
    EXPECT_GT(Body(blue)->velocity().x, 0);
    EXPECT_LT(Body(red)->velocity().x, 0);
}

}  // namespace
