/*
 * Holds the one audio state of the process and passes calls on to its current backend, which is
 * never null: it starts as a NullAudio, and SetBackend puts another in place of a null. Pause and
 * mute are kept here as well as sent on, so a backend installed later can be brought to the same
 * state. The clip readers at the end measure lengths through whichever backend is current when
 * they run.
 */
#include "engine/audio/Audio.h"

#include <nlohmann/json.hpp>

#include "engine/audio/NullAudio.h"
#include "engine/modules/Modules.h"
#include "engine/scene/Templates.h"

#include <filesystem>

namespace eng {
namespace {

struct State {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudio>();
    bool paused = false;
    bool muted = false;
    // Starts at 1 because AudioSource reads voice 0 as none taken yet.
    int nextVoice = 1;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

AudioBackend& Audio::backend() { return *S().backend; }

void Audio::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<NullAudio>();
    S().backend = std::move(backend);
    S().backend->SetPaused(S().paused);
    S().backend->SetMuted(S().muted);
}

NullAudio& Audio::UseSilence() {
    auto silent = std::make_unique<NullAudio>();
    NullAudio& ref = *silent;
    SetBackend(std::move(silent));
    // SetBackend has just recorded the pause and mute states; clearing them lets the caller start
    // from an empty record. The reference lasts until the next SetBackend.
    ref.Clear();
    return ref;
}

bool Audio::UseDevice() {
    const MediaModule* media = Media();
    auto device = media ? media->openAudio() : nullptr;
    if (!device) {
        UseSilence();
        return false;
    }
    SetBackend(std::move(device));
    return true;
}

void Audio::SetPaused(bool paused) {
    S().paused = paused;
    S().backend->SetPaused(paused);
}

bool Audio::paused() { return S().paused; }

void Audio::SetMuted(bool muted) {
    S().muted = muted;
    S().backend->SetMuted(muted);
}

bool Audio::muted() { return S().muted; }

int Audio::NewVoice() { return S().nextVoice++; }

std::string SoundFilePath(const std::string& name) {
    // Names are plain names inside content/sounds/, never paths out of it.
    if (name.empty() || name.front() == '/' || name.find("..") != std::string::npos || name.find('\\') != std::string::npos)
        return {};
    for (const char* ext : {".wav", ".ogg"}) {
        std::string path = ContentPath("sounds/" + name + ext);
        std::error_code ec;
        // The error_code form does not throw; a path that cannot be examined counts as no file.
        // With both files present, .wav wins.
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

AudioClip AudioClip::Named(std::string name) {
    AudioClip c{std::move(name), 0};
    if (!c.name.empty()) c.length = Audio::backend().ClipLength(c.name);
    return c;
}

AudioClip AudioClip::FromJson(const nlohmann::json& j) {
    if (j.is_string()) return Named(j.get<std::string>());
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) return {};
    AudioClip c = Named(j["name"].get<std::string>());
    // A declared length replaces the measured one; a negative or non-numeric one leaves it.
    if (auto it = j.find("length"); it != j.end() && it->is_number() && it->get<float>() >= 0) c.length = it->get<float>();
    return c;
}

}  // namespace eng
