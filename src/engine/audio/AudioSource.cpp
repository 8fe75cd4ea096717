#include "engine/audio/AudioSource.h"

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace eng {

void AudioSource::Awake() {
    if (voice_ == 0) voice_ = Audio::NewVoice();
}

void AudioSource::OnEnable() {
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::Play() {
    if (voice_ == 0) voice_ = Audio::NewVoice();
    if (clip.empty()) return;
    Log::Info("sound: " + clip.name);
    Audio::backend().Play(voice_, clip, loop);
    playing_ = true;
    endsAt_ = world().time().unscaledTime() + clip.length;
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
    if (voice_ == 0) voice_ = Audio::NewVoice();
    if (oneShot.empty()) return;
    Log::Info("sound: " + oneShot.name);
    Audio::backend().PlayOneShot(voice_, oneShot);
}

void AudioSource::Stop() {
    if (!playing_) return;
    playing_ = false;
    Audio::backend().Stop(voice_);
}

bool AudioSource::isPlaying() const {
    return playing_ && (loop || world().time().unscaledTime() < endsAt_);
}

void AudioSource::Load(const nlohmann::json& values) {
    if (auto it = values.find("clip"); it != values.end()) clip = AudioClip::FromJson(*it);
    loop = values.value("loop", loop);
    playOnAwake = values.value("playOnAwake", playOnAwake);
}

}  // namespace eng
