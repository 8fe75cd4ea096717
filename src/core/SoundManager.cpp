/*
 * Plays effects from a queue of audio sources, and music and clicks from two sources of their own.
 * OnCreate sets up those two and the message names; Start fills the queue, so an effect asked for
 * before Start is dropped. PlayEffectSound takes a source from the front, and ReturnWhenDone puts
 * it at the back after the clip's length.
 */
#include "core/SoundManager.h"

#include <nlohmann/json.hpp>

void SoundManager::OnCreate() {
    SceneSingleton::OnCreate();
    // The base call can destroy this object through Init, so the sources are added only after this
    // check.
    if (gameObject().destroyed()) return;  // a duplicate: the first manager stays
    if (!BGPlayer) BGPlayer = gameObject().AddComponent<eng::AudioSource>();
    if (!SoundPlayer01) SoundPlayer01 = gameObject().AddComponent<eng::AudioSource>();
    // Screen buttons reach the sounds by name.
    BindMessage("PlayBGSND", [this] { PlayBGSND(); });
    BindMessage("PlayButtonClick", [this] { PlayButtonClick(); });
    BindMessage("PlayButtonClick2", [this] { PlayButtonClick2(); });
}

void SoundManager::Start() {
    for (int i = 0; i < kPoolSize; ++i) audioSourcePool.push_back(gameObject().AddComponent<eng::AudioSource>());
    if (!BGSound.empty()) PlayBGSND();
}

void SoundManager::PlayEffectSound(const eng::AudioClip& clip) {
    while (!audioSourcePool.empty() && !audioSourcePool.front()) audioSourcePool.pop_front();
    // The loop above leaves either a live source at the front or an empty queue.
    if (audioSourcePool.empty() || clip.empty()) return;
    eng::WeakRef<eng::AudioSource> source = audioSourcePool.front();
    audioSourcePool.pop_front();
    source->clip = clip;
    source->loop = false;
    source->Play();
    // The timer, not the source's playing state, decides when the source is free, so clip.length
    // has to match the sound.
    StartCoroutine(ReturnWhenDone(source, clip.length));
}

eng::Task SoundManager::ReturnWhenDone(eng::WeakRef<eng::AudioSource> source, float seconds) {
    // Scaled time: the source stays busy longer in slow motion and while paused.
    co_await eng::Wait(seconds);
    // A source destroyed during the wait is not put back, and the pool stays one smaller.
    if (source) audioSourcePool.push_back(source);
}

// Lobby and battle music share BGPlayer, so starting one replaces the other.
void SoundManager::PlayBGSND() {
    if (!BGPlayer) return;
    BGPlayer->clip = BGSound;
    BGPlayer->loop = true;
    BGPlayer->Play();
}

void SoundManager::PlayBattleBGSND() {
    // With no battle clip the source is left untouched and the current music goes on.
    if (!BGPlayer || BattleBGSound.empty()) return;
    BGPlayer->clip = BattleBGSound;
    BGPlayer->loop = true;
    BGPlayer->Play();
}

void SoundManager::PlayButtonClick() {
    if (SoundPlayer01) SoundPlayer01->PlayOneShot(ButtonClick);
}

void SoundManager::PlayButtonClick2() {
    if (SoundPlayer01) SoundPlayer01->PlayOneShot(ButtonClick2);
}

void SoundManager::Load(const nlohmann::json& values) {
    auto clip = [&](const char* key, eng::AudioClip& out) {
        // An absent key leaves the clip as it was.
        if (auto it = values.find(key); it != values.end()) out = eng::AudioClip::FromJson(*it);
    };
    clip("BGSound", BGSound);
    clip("BattleBGSound", BattleBGSound);
    clip("GameStart", GameStart);
    clip("ButtonClick", ButtonClick);
    clip("ButtonClick2", ButtonClick2);
}
