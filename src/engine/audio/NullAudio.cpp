/*
 * Answers the backend calls by appending a Record to one list, which Count reads back; nothing is
 * sounded.
 */
#include "engine/audio/NullAudio.h"

#include "engine/audio/WavLength.h"

namespace eng {
namespace {
constexpr size_t kMaxRecords = 4096;  // a long headless run must not grow without bound
}

float NullAudio::ClipLength(const std::string& name) {
    if (auto it = lengths_.find(name); it != lengths_.end()) return it->second;
    const std::string path = SoundFilePath(name);
    const float length = path.empty() ? 0.0f : WavLength(path);
    // A missing file's 0 is kept too, so a file added later in the run is not noticed.
    lengths_[name] = length;
    return length;
}

void NullAudio::Play(int voice, const AudioClip& clip, bool loop) {
    Add({loop ? Kind::PlayLoop : Kind::Play, voice, clip.name});
}

void NullAudio::PlayOneShot(int voice, const AudioClip& clip) { Add({Kind::OneShot, voice, clip.name}); }

int NullAudio::Count(Kind kind, const std::string& clip) const {
    int n = 0;
    for (auto& r : records_)
        if (r.kind == kind && (clip.empty() || r.clip == clip)) ++n;
    return n;
}

void NullAudio::Add(Record r) {
    // At 4096 records the oldest 2048 go, so positions shift and Count covers only what is left.
    if (records_.size() >= kMaxRecords) records_.erase(records_.begin(), records_.begin() + kMaxRecords / 2);
    records_.push_back(std::move(r));
}

}  // namespace eng
