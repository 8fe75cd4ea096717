#pragma once
// The game's sounds: effect sounds over a fixed pool of ten sources (a sound that finds no
// free source is dropped), the looping background music and the two button clicks.
#include <deque>

#include "core/SceneSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"

class SoundManager : public SceneSingleton<SoundManager> {
public:
    eng::AudioClip BGSound;
    eng::AudioClip BattleBGSound;
    eng::AudioClip GameStart;
    eng::AudioClip ButtonClick;
    eng::AudioClip ButtonClick2;
    eng::AudioSource* BGPlayer = nullptr;
    eng::AudioSource* SoundPlayer01 = nullptr;

    void PlayEffectSound(const eng::AudioClip& clip);
    void PlayGamePlay() { PlayEffectSound(GameStart); }
    void PlayBGSND();
    // The battle's own music while a match is on screen; PlayBGSND goes back to the lobby's.
    void PlayBattleBGSND();
    void PlayButtonClick();
    void PlayButtonClick2();
    int freeSourceCount() const { return static_cast<int>(audioSourcePool.size()); }

    // {"BGSound": clip, "BattleBGSound": clip, "GameStart": clip, "ButtonClick": clip, "ButtonClick2": clip}
    void Load(const nlohmann::json& values) override;
    void OnCreate() override;
    void Start() override;

    static constexpr int kPoolSize = 10;

private:
    eng::Task ReturnWhenDone(eng::WeakRef<eng::AudioSource> source, float seconds);

    std::deque<eng::WeakRef<eng::AudioSource>> audioSourcePool;
};
