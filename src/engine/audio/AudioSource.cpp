/*
 * Drives one backend voice per component: the voice is taken once and kept, and Play, PlayOneShot
 * and Stop pass it to the current backend. Whether the clip is still playing is worked out here
 * from playing_ and endsAt_; the backend is not asked.
 */
#include "engine/audio/AudioSource.h"

#include <cstring>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/audio/Audio.h"
#include "engine/scene/World.h"
#include "engine/util/Log.h"

namespace eng {
namespace {

// Every sound played is named in the log: the line is put together on the stack, as most runs
// drop it at once.
void LogSound(std::string_view name) {
    constexpr std::string_view kPrefix = "sound: ";
    char line[128];
    // The prefix takes 7 bytes, so names of up to 121 bytes fit the stack line.
    if (kPrefix.size() + name.size() > sizeof line) {
        Log::Info(std::string(kPrefix).append(name));
        return;
    }
    std::memcpy(line, kPrefix.data(), kPrefix.size());
    std::memcpy(line + kPrefix.size(), name.data(), name.size());
    Log::Info(std::string_view(line, kPrefix.size() + name.size()));
}

}  // namespace

void AudioSource::Awake() {
    if (voice_ == 0) voice_ = Audio::NewVoice();
}

void AudioSource::OnEnable() {
    if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::Play() {
    // Play may be called before Awake has run, so the voice is taken here too.
    if (voice_ == 0) voice_ = Audio::NewVoice();
    if (clip.empty()) return;
    LogSound(clip.name);
    Audio::backend().Play(voice_, clip, loop);
    playing_ = true;
    // A 1.5 second clip started at 10 counts as playing until 11.5. An unknown length of 0 ends at
    // once unless looping.
    endsAt_ = world().time().unscaledTime() + clip.length;
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
    if (voice_ == 0) voice_ = Audio::NewVoice();
    if (oneShot.empty()) return;
    LogSound(oneShot.name);
    Audio::backend().PlayOneShot(voice_, oneShot);
}

void AudioSource::Stop() {
    // One-shots do not set playing_, so a source that has played nothing else sends no Stop.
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
