#include <gtest/gtest.h>

#include <memory>

#include "battle/fighter/FighterFixture.h"
#include "battle/fighter/AICharacter.h"
#include "battle/weapons/Weapon.h"
#include "data/tables/TableData.h"
#include "data/tables/TableManager.h"
#include "engine/util/Log.h"

namespace {

// AI rows for character 1 (the katana, a 0.45 s swing) and skill 6 at level 1.
std::shared_ptr<TableData> Tables(float term, int directionCheck, int distanceCheck, int skillDirection) {
    auto d = std::make_shared<TableData>();
    TableCharacterEnemyInfo a;
    a.No = 1;
    a.AILv = 1;
    a.ActionCheckTerm = term;
    a.AttackDistanceMinX = 1;
    a.AttackDistanceMaxX = 2;
    a.AttackDistanceMinY = -1;
    a.AttackDistanceMaxY = 1;
    a.DirectionCheck = directionCheck;
    a.DistanceCheck = distanceCheck;
    d->characterEnemyTable = {a};
    TableSkillEnemyInfo s;
    s.No = 6;
    s.AILv = 1;
    s.ActionCheckTerm = term;
    s.SkillDistanceMinX = 0;
    s.SkillDistanceMaxX = 10;
    s.SkillDistanceMinY = -10;
    s.SkillDistanceMaxY = 10;
    s.Direction = skillDirection;
    s.DistanceCheck = 0;
    d->skillEnemyTable = {s};
    return d;
}

// Red is AI-driven, both fighters held in place so distances stay as placed.
struct AIFixture : FighterFixture {
    explicit AIFixture(std::shared_ptr<TableData> tables, int aiLv = 1, int skillNo = 0)
        : FighterFixture(std::move(tables)) {
        SetUpMatch(Team({1}), Team({1}, aiLv, skillNo), true);
        ai = red->gameObject().GetComponent<AICharacter>();
    }
    void Place(eng::Vec3 redAt, eng::Vec3 blueAt, bool attacks = true, bool skill = false) {
        red->SetReady(redAt, true);
        blue->SetReady(blueAt, true);
        ai->SetEnable(true, attacks, skill);
    }
    int Swings() const { return red->currentWeapon()->GetComponent<Weapon>()->attackCount(); }
    AICharacter* ai = nullptr;
};

TEST(AICharacterTest, AttacksOnlyWithinItsTablesWindow) {
    struct Case {
        const char* name;
        eng::Vec3 blueAt;
        int expectedSwings;
    };
    // A try every 0.5 s for 5 s: the katana's swing is over before the next try.
    const Case cases[] = {
        {"inside", {1.5f, 3, 0}, 10},
        {"inside, left", {-1.5f, 3.5f, 0}, 10},
        {"too close", {0.5f, 3, 0}, 0},
        {"too far", {3, 3, 0}, 0},
        {"too high", {1.5f, 4.5f, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AIFixture f(Tables(0.5f, 0, 100, 0));
        f.Place({0, 3, 0}, c.blueAt);
        f.blue->SetHP(100);  // the katana reaches blue on the left: no knock-out here
        f.Frames(310);
        EXPECT_EQ(f.Swings(), c.expectedSwings);
    }
}

TEST(AICharacterTest, LevelZeroSwingsEveryFiveSecondsWithoutTests) {
    AIFixture f(Tables(0.5f, 100, 100, 0), 0);
    f.Place({0, 3, 0}, {4, 8, 0});
    EXPECT_FLOAT_EQ(f.ai->AttackCheckTerm(), 5);
    f.Frames(299);
    EXPECT_EQ(f.Swings(), 0);
    f.Frames(2);
    EXPECT_EQ(f.Swings(), 1);
}

TEST(AICharacterTest, ACharacterOrSkillWithoutRowsFallsBackToTheDefaults) {
    eng::LogCapture log;
    AIFixture f(Tables(0.5f, 100, 100, 0), 3, 9);  // no rows for skill 9
    f.red->SetInitInfo(1, 0, FighterFixture::Team({5}, 3, 9), true);  // nor for character 5
    f.Place({0, 3, 0}, {4, 8, 0});
    EXPECT_FLOAT_EQ(f.ai->AttackCheckTerm(), 5);
    EXPECT_FLOAT_EQ(f.ai->SkillCheckTerm(), 5);
    EXPECT_TRUE(log.Contains("no AI row for character 5"));
}

TEST(AICharacterTest, APauseAddsItsWholeLengthToTheWaits) {
    AIFixture f(Tables(1.0f, 0, 0, 0));
    f.Place({0, 3, 0}, {1.5f, 3, 0});
    f.Frames(30);
    EXPECT_EQ(f.Swings(), 0);
    f.world.time().SetTimeScale(0);
    f.Frames(180);
    EXPECT_EQ(f.Swings(), 0);  // no step runs while paused
    f.world.time().SetTimeScale(1);
    f.Frames(1);
    EXPECT_EQ(f.Swings(), 1);  // 0.5 s + 3 s waited: a try at once
    f.Frames(26);
    EXPECT_EQ(f.Swings(), 1);  // the tries owed meanwhile fell on the swinging weapon
}

TEST(AICharacterTest, TheSkillRowsDirectionCodeSetsTheFacingRequirement) {
    struct Case {
        int code;
        int redFacing;  // blue stands to red's right
        bool used;
    };
    const Case cases[] = {
        {AICharacter::kFacingEnemy, 1, true},   {AICharacter::kFacingEnemy, -1, false},
        {AICharacter::kFacingAway, -1, true},   {AICharacter::kFacingAway, 1, false},
        {0, 1, true},                           {0, -1, true},
        {35, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << c.code << " facing " << c.redFacing);
        AIFixture f(Tables(0.5f, 0, 0, c.code), 1, 6);
        f.skills->numbers[SkillType::DECOY] = {30, 0, 30, 0};
        f.Place({0, 3, 0}, {1.5f, 3, 0}, false, true);
        f.red->Direction = c.redFacing;
        f.red->SetStart(0);
        f.red->SetReady({0, 3, 0}, true);  // held in place again, the skill ready
        f.red->Direction = c.redFacing;
        f.ai->SetEnable(true, false, true);
        f.Frames(40);
        EXPECT_EQ(f.red->decoyOn(), c.used);
        EXPECT_EQ(f.ai->SkillDirectionCheck(), c.code);
    }
}

TEST(AICharacterTest, WithoutAnEnemyTheCycleKeepsStepping) {
    AIFixture f(Tables(0.5f, 0, 0, 0));
    f.Place({0, 3, 0}, {1.5f, 3, 0});
    f.blue->gameObject().SetActive(false);
    f.Frames(120);
    EXPECT_EQ(f.Swings(), 0);
    EXPECT_TRUE(f.ai->cycleRunning());
    f.blue->gameObject().SetActive(true);
    f.blue->SetReady({1.5f, 3, 0}, true);
    f.Frames(31);
    EXPECT_GE(f.Swings(), 1);
}

// A scene's "Cube1" and "Cube2" show the two predictions of every try, tests or none reading them.
TEST(AICharacterTest, TheDebugMarkersShowEachTrysPredictions) {
    struct Case {
        const char* name;
        bool attacks, skill;
    };
    // No test of the rows reads the offset; a fighter without a skill tries one on every step.
    const Case cases[] = {{"attack tries", true, false}, {"skill tries", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AIFixture f(Tables(0.5f, 0, 0, 0));
        eng::GameObject* mine = f.world.CreateObject("Cube1");
        eng::GameObject* theirs = f.world.CreateObject("Cube2");
        mine->SetPosition({50, 50, 0});
        theirs->SetPosition({50, 50, 0});
        f.Place({0, 3, 0}, {1.5f, 3, 0});
        f.red->SetStart(0);  // skills allowed
        f.red->SetReady({0, 3, 0}, true);  // held again: the predictions are the places
        f.ai->SetEnable(true, c.attacks, c.skill);
        f.Frames(40);
        EXPECT_EQ(mine->position(), (eng::Vec3{0, 3, 0}));
        EXPECT_EQ(theirs->position(), (eng::Vec3{1.5f, 3, 0}));
    }
}

TEST(AICharacterTest, TwoShippedAIFightersBounceAndOneKnocksTheOtherOut) {
    FighterFixture f;
    f.blue->SetInitInfo(0, 0, FighterFixture::Team({1}, 5), true);
    f.red->SetInitInfo(1, 0, FighterFixture::Team({6}, 5), true);
    f.Ready();
    f.Start();
    const bool decided = f.StepUntil([&] { return !f.match->knockOuts.empty(); }, 60 * 120);
    ASSERT_TRUE(decided);
    EXPECT_EQ(f.match->knockOuts.size(), 1u);
    EXPECT_GT(f.progress->missions[DailyMissionType::hitEnemy], 1);
}

TEST(AICharacterTest, TheShippedSkillRowsCarryDirectionCodes) {
    TestWorld t;
    TableManager::instance()->LoadGameTable(nullptr);
    const auto& rows = TableManager::instance()->EnemySkillInfo;
    ASSERT_FALSE(rows.empty());
    for (const auto& [no, list] : rows)
        for (const TableSkillEnemyInfo& row : list) {
            EXPECT_GE(row.Direction, -1) << "skill " << no;
            EXPECT_LE(row.Direction, 1) << "skill " << no;
        }
}

}  // namespace
