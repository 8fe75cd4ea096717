/*
 * Maps voices onto a shared pool of mixer channels. Chunk loads each named sound once and keeps it
 * until the destructor, so channels and voices_ can hold plain pointers to it. Play remembers
 * which channel a voice got so that Stop can find it again, and Start is the one place where a
 * sound is put on a channel.
 */
#include "engine/audio/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/util/Log.h"

namespace eng {
namespace {
constexpr int kChannels = 32;
}

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(fmt::format("audio: no sound device ({}); playing silently", SDL_GetError()));
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(fmt::format("audio: no sound device ({}); playing silently", Mix_GetError()));
        // Undoes the successful SDL_InitSubSystem above, since no SdlAudio will exist to do it on
        // destruction.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
    // Channels must stop before their chunks are freed, and the chunks must go before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::Chunk(const std::string& name) {
    if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    const std::string path = SoundFilePath(name);
    if (!path.empty()) {
        chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) Log::Warning(fmt::format("audio: cannot read {} ({})", path, Mix_GetError()));
    }
    // A null is kept as well, so a missing or unreadable file is tried, and logged, only once.
    chunks_[name] = chunk;
    return chunk;
}

float SdlAudio::ClipLength(const std::string& name) {
    Mix_Chunk* chunk = Chunk(name);
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
    const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
    // Chunks are held in the device's format, so bytes divide by its rate: at 44100 Hz, two
    // channels and 2 bytes a sample, 88200 bytes last 0.5 seconds.
    return bytes > 0 ? static_cast<float>(chunk->alen) / static_cast<float>(freq * channels * bytes) : 0.0f;
}

int SdlAudio::Start(Mix_Chunk* chunk, int loops) {
    // The -1 asks for any free channel; when all are busy the result is negative and the sound is
    // dropped.
    const int channel = Mix_PlayChannel(-1, chunk, loops);
    if (channel >= 0 && paused_) Mix_Pause(channel);  // a held game starts its sounds held
    return channel;
}

void SdlAudio::Play(int voice, const AudioClip& clip, bool loop) {
    // Done before the lookup, so the voice's old sound ends even when the new name has no file.
    Stop(voice);
    Mix_Chunk* chunk = Chunk(clip.name);
    if (!chunk) return;
    const int channel = Start(chunk, loop ? -1 : 0);
    if (channel >= 0) voices_[voice] = {channel, chunk};
}

// The channel is not remembered, so Stop on the voice leaves one-shots running.
void SdlAudio::PlayOneShot(int, const AudioClip& clip) {
    if (Mix_Chunk* chunk = Chunk(clip.name)) Start(chunk, 0);
}

void SdlAudio::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    const auto [channel, chunk] = it->second;
    // The channel may have finished and moved on to another sound: halt only our own.
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) Mix_HaltChannel(channel);
    voices_.erase(it);
}

void SdlAudio::SetPaused(bool paused) {
    paused_ = paused;
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
}

// Only the volume changes: muted sounds run on and are heard from their current position when
// unmuted.
void SdlAudio::SetMuted(bool muted) { Mix_Volume(-1, muted ? 0 : MIX_MAX_VOLUME); }

}  // namespace eng
