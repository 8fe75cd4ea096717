#pragma once
// A sound source on an object: plays its clip once or looping, or layers one-shots over it.
// It stops when its object is switched off or destroyed.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace eng {

class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool playOnAwake = false;

    void Play();
    void PlayOneShot(const AudioClip& oneShot);
    void Stop();
    // While the clip has time left (a looping clip until stopped), by unscaled time.
    bool isPlaying() const;
    int voice() const { return voice_; }

    // {"clip": "name" or {"name", "length"}, "loop": bool, "playOnAwake": bool}
    void Load(const nlohmann::json& values) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    int voice_ = 0;
    bool playing_ = false;
    double endsAt_ = 0;
};

}  // namespace eng
