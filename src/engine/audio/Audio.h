#pragma once
// The game's audio: one backend for the run (the recording silent one until a device is
// asked for), the global pause and mute, and voice ids for sound sources.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace eng {

class NullAudio;

class Audio {
public:
    static AudioBackend& backend();
    static void SetBackend(std::unique_ptr<AudioBackend> backend);
    // Silent and recording (headless runs and tests); returns it for reading back.
    static NullAudio& UseSilence();
    // The sound device through SDL2_mixer; silent, with a log line, when there is none.
    static bool UseDevice();

    // Holds every sound (the player's sound setting); new sounds start held too.
    static void SetPaused(bool paused);
    static bool paused();
    static void SetMuted(bool muted);
    static bool muted();

    static int NewVoice();
};

}  // namespace eng
