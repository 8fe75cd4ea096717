#pragma once
// Sound through SDL2_mixer: content/sounds/NAME.wav or .ogg, silent for names without a file.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace eng {

class SdlAudio : public AudioBackend {
public:
    // Opens the device; null, with a log line, when there is none.
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio() override;

    float ClipLength(const std::string& name) override;
    void Play(int voice, const AudioClip& clip, bool loop) override;
    void PlayOneShot(int voice, const AudioClip& clip) override;
    void Stop(int voice) override;
    void SetPaused(bool paused) override;
    void SetMuted(bool muted) override;

private:
    SdlAudio() = default;
    Mix_Chunk* Chunk(const std::string& name);
    int Start(Mix_Chunk* chunk, int loops);

    std::map<std::string, Mix_Chunk*> chunks_;  // null: no such file (stays silent)
    std::map<int, std::pair<int, Mix_Chunk*>> voices_;  // voice -> channel and what it plays
    bool paused_ = false;
};

}  // namespace eng
