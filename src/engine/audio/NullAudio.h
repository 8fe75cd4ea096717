#pragma once
// The silent backend used headless and in tests. It records every call so tests can read what
// would have been heard; lengths come from the WAV files when present.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class NullAudio : public AudioBackend {
public:
    enum class Kind { Play, PlayLoop, OneShot, Stop, Pause, Resume, Mute, Unmute };
    struct Record {
        Kind kind;
        int voice = 0;
        std::string clip;
    };

    float ClipLength(const std::string& name) override;
    void Play(int voice, const AudioClip& clip, bool loop) override;
    void PlayOneShot(int voice, const AudioClip& clip) override;
    void Stop(int voice) override { Add({Kind::Stop, voice, {}}); }
    void SetPaused(bool paused) override { Add({paused ? Kind::Pause : Kind::Resume, 0, {}}); }
    void SetMuted(bool muted) override { Add({muted ? Kind::Mute : Kind::Unmute, 0, {}}); }

    const std::vector<Record>& records() const { return records_; }
    int Count(Kind kind, const std::string& clip = {}) const;
    void Clear() { records_.clear(); }

private:
    void Add(Record r);
    std::vector<Record> records_;
    std::map<std::string, float> lengths_;
};

}  // namespace eng
