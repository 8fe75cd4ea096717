/*
 * Checks the parts carried by a fighter's model: clip playback, HP by level, the trail and the
 * contact sounds. Several tests use the first model's template as it is, and two edit a copy of
 * its JSON to give it other clips or an event. Clip times are checked by stepping 60 frames a
 * second, so 6 frames are 0.1 s.
 */
#include <gtest/gtest.h>

#include "battle/fighter/Character.h"
#include "battle/effects/ModelTrail.h"
#include "battle/fighter/NinjaAnimation.h"
#include "battle/fighter/NinjaProperty.h"
#include "battle/fighter/NinjaSound.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Templates.h"
#include "flow/GameComponents.h"
#include "support/TestWorld.h"

namespace {

struct ModelFixture : TestWorld {
    eng::GameObject* model;
    NinjaAnimation* anim;
    eng::Animation* player;
    ModelFixture() {
        RegisterGameComponents();
        model = eng::Templates::Instantiate(world, "fighters/Ninja01");
        anim = model->GetComponent<NinjaAnimation>();
        player = model->GetComponent<eng::Animation>();
    }
    int Index(Character::NinjaAnimType t) { return static_cast<int>(t); }
};

TEST(NinjaProperty, HPByLevelClampsTheLevelIntoTheList) {
    // Level 1 is the first entry, so level 2 reads index 1 and gives 120. Levels below 1 fall back
    // to 100 and levels above 3 to 140.
    const std::vector<float> hp{100, 120, 140};
    struct Case {
        int lv;
        float hp;
    };
    for (Case k : {Case{0, 100}, Case{-3, 100}, Case{1, 100}, Case{2, 120}, Case{3, 140}, Case{4, 140}, Case{99, 140}})
        EXPECT_EQ(NinjaProperty::HPAt(hp, k.lv), k.hp) << k.lv;
    for (int lv : {-1, 1, 7}) EXPECT_EQ(NinjaProperty::HPAt({55}, lv), 55);
    EXPECT_EQ(NinjaProperty::HPAt({}, 1), 0);  // bad content: no HP, no crash
}

TEST(NinjaAnimation, WakeLeavesExactlyTheTemplatesClipsAndSwitchesItselfOff) {
    RegisterGameComponents();
    TestWorld t;
    // A model whose own clip player was authored with clips of its own.
    auto node = *eng::Templates::Find("fighters/Ninja01");
    // The first component in the template is the clip player. Its authored clips must be gone
    // after waking, leaving the seven listed by the animation part.
    node["components"][0] = nlohmann::json::parse(R"({"type": "Animation", "clip": "Old",
        "clips": [{"name": "Old", "length": 2}, {"name": "Older", "length": 3}]})");
    eng::GameObject* model = eng::Templates::InstantiateJson(t.world, node);
    auto* player = model->GetComponent<eng::Animation>();
    auto* anim = model->GetComponent<NinjaAnimation>();
    ASSERT_EQ(player->GetClipCount(), 7);
    EXPECT_EQ(player->state("Old"), nullptr);
    EXPECT_EQ(player->clip(), nullptr);
    EXPECT_FALSE(player->isPlaying());
    // This check stops the test on failure, because the next line reads index 3.
    ASSERT_EQ(anim->animList.size(), 7u);
    EXPECT_EQ(anim->animList[3]->name, "Ninja01_hit");
    EXPECT_FALSE(anim->enabled());
}

TEST(NinjaAnimation, PlayRestartsTheClipAndKeepsTheRecordedIndex) {
    ModelFixture f;
    const int jump = f.Index(Character::NinjaAnimType::jump);
    f.anim->Play(jump);
    f.Frames(12);
    EXPECT_NEAR(f.anim->GetAnimCurrentTime(jump), 0.2f, 1e-4f);
    f.anim->Play(jump);  // the clip already playing starts again
    EXPECT_EQ(f.anim->GetAnimCurrentTime(jump), 0.0f);
    EXPECT_TRUE(f.player->IsPlaying("Ninja01_jump"));
    // Play does not record the clip it starts, so the index is still 0; ChangeAnimation is the
    // call that sets it.
    EXPECT_EQ(f.anim->currrentAnimIndex, 0);
    f.anim->Play(42);  // no such clip: nothing changes
    EXPECT_TRUE(f.player->IsPlaying("Ninja01_jump"));
}

TEST(NinjaAnimation, ChangeAnimationResumesAtTheGivenTimeAndSpeedActsOnIt) {
    ModelFixture f;
    const int dance = f.Index(Character::NinjaAnimType::dance);
    // Starts at 0.5 s; 6 frames add 0.1, so 0.6 is read, and at speed 0 the next 6 add nothing.
    f.anim->ChangeAnimation(dance, 0.5f);
    EXPECT_EQ(f.anim->currrentAnimIndex, dance);
    f.Frames(6);
    EXPECT_NEAR(f.anim->GetAnimCurrentTime(dance), 0.6f, 1e-4f);
    f.anim->SetSpeed(0);  // holds the frame
    f.Frames(6);
    EXPECT_NEAR(f.anim->GetAnimCurrentTime(dance), 0.6f, 1e-4f);
}

// Answers the clip event that closes a clip.
struct FinishCounter : eng::Component {
    int count = 0;
    // The name has to match the function named in the clip's event, or the count stays 0.
    void Awake() override { BindMessage("OnAnimFinish", [this] { ++count; }); }
};

TEST(NinjaAnimation, AnEventOnTheLastFrameOfAClipFiresOnce) {
    RegisterGameComponents();
    TestWorld t;
    // The declaration makes a copy, so the template itself keeps its clip without an event for
    // other tests.
    auto node = *eng::Templates::Find("fighters/Ninja01");
    // Entry 4 of the animation list is the clip that the die index plays.
    auto& die = node["components"][1]["animation"][4];
    die["events"] = nlohmann::json::parse(R"([{"time": 1.0, "function": "OnAnimFinish"}])");
    eng::GameObject* model = eng::Templates::InstantiateJson(t.world, node);
    auto* counter = model->AddComponent<FinishCounter>();
    model->GetComponent<NinjaAnimation>()->Play(static_cast<int>(Character::NinjaAnimType::die));
    // 59 frames reach 0.983 s, just short of the event at 1.0. The next 30 run past the end, where
    // the event must be neither skipped nor repeated.
    t.Frames(59);
    EXPECT_EQ(counter->count, 0);
    t.Frames(30);
    EXPECT_EQ(counter->count, 1);
}

TEST(NinjaProperty, TrailColourErasesTheDrawnTrailAndNoTrailIsHarmless) {
    ModelFixture f;
    auto* prop = f.model->GetComponent<NinjaProperty>();
    ASSERT_TRUE(prop->Trail);
    auto* trail = prop->Trail->GetComponent<ModelTrail>();
    // The trail needs some frames to collect points, or finding it empty later would prove
    // nothing.
    f.Frames(5);
    EXPECT_FALSE(trail->points().empty());
    prop->SetTrailColor({1, 0, 0, 1});
    EXPECT_TRUE(trail->points().empty());
    EXPECT_EQ(trail->startColor, (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(trail->endColor, (eng::Color{1, 0, 0, 1}));
    prop->SetTrailEnable(false);
    EXPECT_FALSE(prop->Trail->activeSelf());

    eng::GameObject* bare = f.world.CreateObject("Bare");
    auto* none = bare->AddComponent<NinjaProperty>();
    // Without a trail object both calls must do nothing, and must not create one.
    none->SetTrailEnable(true);
    none->SetTrailColor({0, 1, 0, 1});
    EXPECT_FALSE(none->Trail);
}

TEST(NinjaSound, ReadsBothContactSoundsFromTheTemplate) {
    ModelFixture f;
    auto* sound = f.model->GetComponent<NinjaSound>();
    EXPECT_EQ(sound->PlayerJumpSND.name, "fighter_jump");
    EXPECT_EQ(sound->PlayerWallSND.name, "fighter_wall");
}

}  // namespace
