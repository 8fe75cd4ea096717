#pragma once
// What plays sounds. A voice is one sound source: Play replaces what the voice plays,
// PlayOneShot layers a sound over it. Pause holds every sound; mute silences them.
#include <string>

#include "engine/audio/AudioClip.h"

namespace eng {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // The clip's length in seconds as the backend knows it, 0 when unknown.
    virtual float ClipLength(const std::string& name) = 0;
    virtual void Play(int voice, const AudioClip& clip, bool loop) = 0;
    virtual void PlayOneShot(int voice, const AudioClip& clip) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual void SetMuted(bool muted) = 0;
};

// A sound file's path under content/sounds/, or empty when the name is unsafe or no file exists.
std::string SoundFilePath(const std::string& name);

}  // namespace eng
