#pragma once
// The desktop's rewarded video. In the window an overlay plays a short "video": a countdown with
// Skip, then Close; Close answers watched, Skip skipped. Headless the script's answer is given on
// the next frame (watched unless a script said otherwise). With no network it answers failed, and
// so does a request made while a video is already showing. Every request is answered once.
#include <functional>

#include "engine/host/ScriptedAnswers.h"

namespace eng {

class World;

class RewardedVideo {
public:
    static constexpr float kVideoSeconds = 5.0f;
    // The overlay's root object, for scripts: "RewardedVideo/Skip", "RewardedVideo/Close".
    static constexpr const char* kOverlay = "RewardedVideo";

    static void Show(World& world, std::function<void(VideoAnswer)> answer);
    // The overlay (the window) or the scripted answer (headless, the default).
    static void UseOverlay(bool overlay);
    static bool usesOverlay();
};

}  // namespace eng
