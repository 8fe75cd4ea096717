/*
 * Checks a sound manager that plays effects from a fixed pool of sources, using a silent audio
 * backend that records the calls it gets. An effect holds a source for the clip's length in scaled
 * game time and is dropped when none is free, while button clicks and looped music go past the
 * pool. The pool is filled only when the manager starts, so the fixture runs a frame before a test
 * begins.
 */
#include <gtest/gtest.h>

#include "core/SoundActive.h"
#include "core/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudio.h"
#include "support/TestWorld.h"

using Kind = eng::NullAudio::Kind;

namespace {

struct SoundFixture {
    TestWorld t;
    // Declared ahead of the manager, so the silent backend is in place before the manager exists.
    eng::NullAudio& audio = eng::Audio::UseSilence();
    SoundManager* sound = SoundManager::instance();
    eng::AudioClip hit{"hit", 0.5f};
    SoundFixture() { t.Frames(1); }  // the manager starts and fills its pool
    // The pause flag is set through eng::Audio and not through the world, so it is cleared here;
    // otherwise the muted test would carry over into the next one.
    ~SoundFixture() {
        eng::Audio::SetPaused(false);
        eng::Audio::UseSilence();
    }
};

}  // namespace

TEST(SoundManagerTest, ElevenEffectsInOneFramePlayTenAndDropOne) {
    SoundFixture f;
    // Ten plays empty the pool, and the eleventh finds no free source and never reaches the
    // backend.
    for (int i = 0; i < 11; ++i) f.sound->PlayEffectSound(f.hit);
    EXPECT_EQ(f.audio.Count(Kind::Play, "hit"), 10);
    EXPECT_EQ(f.sound->freeSourceCount(), 0);
    f.t.Frames(31);  // the clip's 0.5 s have passed: every source is free again
    EXPECT_EQ(f.sound->freeSourceCount(), SoundManager::kPoolSize);
}

TEST(SoundManagerTest, EffectsBeforeTheManagerStartedAreDropped) {
    TestWorld t;
    eng::NullAudio& audio = eng::Audio::UseSilence();
    auto* sound = SoundManager::instance();
    // No frame has run yet, so there are no sources. The play is lost and not kept for later:
    // after the frame only the second play is counted.
    sound->PlayEffectSound({"hit", 0.5f});
    EXPECT_EQ(audio.Count(Kind::Play), 0);
    t.Frames(1);
    sound->PlayEffectSound({"hit", 0.5f});
    EXPECT_EQ(audio.Count(Kind::Play), 1);
}

TEST(SoundManagerTest, SourcesStayBusyWhileTheGameIsPausedAndInSlowMotionLonger) {
    SoundFixture f;
    f.sound->PlayEffectSound(f.hit);
    f.t.world.time().SetTimeScale(0);
    // Two seconds of frames add nothing to scaled time at scale 0, so the 0.5 s clip keeps its
    // source.
    f.t.Frames(120);
    EXPECT_EQ(f.sound->freeSourceCount(), SoundManager::kPoolSize - 1);
    f.t.world.time().SetTimeScale(0.2f);
    f.t.Frames(60);  // 0.2 s of scaled time
    EXPECT_EQ(f.sound->freeSourceCount(), SoundManager::kPoolSize - 1);
    // 100 frames add 100 / 60 * 0.2 = 0.33 s, which with the 0.2 s before makes 0.53 s, just past
    // the clip's 0.5 s.
    f.t.Frames(100);
    EXPECT_EQ(f.sound->freeSourceCount(), SoundManager::kPoolSize);
}

TEST(SoundManagerTest, MutedGameStillTakesASourceForEveryPlay) {
    SoundFixture f;
    eng::Audio::SetPaused(true);  // sound setting off
    f.sound->PlayEffectSound(f.hit);
    f.sound->PlayEffectSound(f.hit);
    EXPECT_EQ(f.sound->freeSourceCount(), SoundManager::kPoolSize - 2);
    EXPECT_EQ(f.audio.Count(Kind::Pause), 1);
}

TEST(SoundManagerTest, ClicksLayerOnOneSourceAndMusicLoops) {
    SoundFixture f;
    f.sound->ButtonClick = {"click", 0.1f};
    f.sound->ButtonClick2 = {"click2", 0.1f};
    f.sound->BGSound = {"bgm", 30};
    f.sound->PlayButtonClick();
    f.sound->PlayButtonClick2();
    f.sound->PlayButtonClick2();
    f.sound->PlayBGSND();
    EXPECT_EQ(f.audio.Count(Kind::OneShot, "click"), 1);
    EXPECT_EQ(f.audio.Count(Kind::OneShot, "click2"), 2);
    EXPECT_EQ(f.audio.Count(Kind::PlayLoop, "bgm"), 1);
    EXPECT_EQ(f.sound->freeSourceCount(), SoundManager::kPoolSize);  // clicks use no pool source
    EXPECT_TRUE(f.sound->gameObject().SendMessage("PlayButtonClick"));  // screens bind by name
    EXPECT_EQ(f.audio.Count(Kind::OneShot, "click"), 2);
}

TEST(SoundManagerTest, SoundActivePlaysEachTimeItsObjectIsSwitchedOnAndNothingWithoutAClip) {
    SoundFixture f;
    auto* g = f.t.world.CreateObject("Skill");
    g->SetActive(false);
    // Gets its clip while the object is off, so the first switching on already finds it.
    g->AddComponent<SoundActive>()->clip = f.hit;
    f.t.world.CreateObject("Silent")->AddComponent<SoundActive>();
    g->SetActive(true);
    g->SetActive(false);
    g->SetActive(true);
    EXPECT_EQ(f.audio.Count(Kind::Play, "hit"), 2);
    // The total over all clips is the same 2, so the object without a clip added no play.
    EXPECT_EQ(f.audio.Count(Kind::Play), 2);
}

TEST(SoundManagerTest, SecondManagerRemovesItselfAndTheFirstKeepsItsPool) {
    SoundFixture f;
    auto* dup = f.t.world.CreateObject("Extra");
    eng::WeakRef<eng::GameObject> dupRef(dup);
    dup->AddComponent<SoundManager>();
    EXPECT_FALSE(dupRef);
    f.t.Frames(1);
    EXPECT_EQ(SoundManager::instance(), f.sound);
    EXPECT_EQ(f.sound->freeSourceCount(), SoundManager::kPoolSize);
}
