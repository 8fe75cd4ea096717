/*
 * Plays a list of sprites on an image in real time. Start shows the first sprite and, when looping
 * is on and the rate is usable, starts Run, which steps through the list and raises PlayFinish
 * after each pass. Load has to come before Start, which reads the sprites, rate and loop flag.
 */
#include "core/FrameAni.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/util/Log.h"

namespace PqTools {

float FrameAni::FrameWait(int frameRate) {
    // Rate 30 gives 0.03 and rate 8 gives 0.12, since 12.5 rounds to 12. Rates of 200 and above
    // round to 0, which Start refuses.
    if (frameRate <= 0) return 0;
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<float>(std::nearbyint(100.0 / frameRate) / 100.0);
}

int FrameAni::SubscribePlayFinish(std::function<void()> f) {
    // Ids start at 1 and are not reused, so an old id cannot remove a newer subscriber.
    playFinish.emplace_back(nextId, std::move(f));
    return nextId++;
}

void FrameAni::UnsubscribePlayFinish(int id) {
    std::erase_if(playFinish, [id](const auto& p) { return p.first == id; });
}

void FrameAni::Start() {
    // One picture per object: a screen-placed image is used as it is.
    eng::Image* img = gameObject().GetComponent<eng::Image>();
    if (!img) img = gameObject().AddComponent<eng::Image>();
    image_ = img;
    if (Sprites.empty()) return;  // nothing to show
    img->SetSprite(Sprites.front());
    img->SetNativeSize();
    frameWait = FrameWait(FrameRate);
    // Without Loop the first picture stays and PlayFinish is not raised.
    if (!Loop) return;
    if (frameWait <= 0) {
        eng::Log::Error(fmt::format("FrameAni {}: frame rate {} shows no frames", gameObject().name(), FrameRate));
        return;
    }
    StartCoroutine(Run());
}

eng::Task FrameAni::Run() {
    while (true) {
        for (size_t i = 0; i < Sprites.size(); ++i) {
            if (eng::Image* img = image_.get()) img->SetSprite(Sprites[i]);
            co_await eng::WaitRealtime(frameWait);
        }
        RaisePlayFinish();
        // Loop is read after each pass, so clearing it during play lets the current pass finish
        // and raise PlayFinish.
        if (!Loop) co_return;  // the last picture stays
    }
}

void FrameAni::RaisePlayFinish() {
    // Iterates over a copy so that a callback may subscribe or unsubscribe; one removed during
    // this round is still called in it.
    const auto subscribers = playFinish;
    for (auto& [id, f] : subscribers)
        if (f) f();
}

void FrameAni::Load(const nlohmann::json& values) {
    if (auto it = values.find("Sprites"); it != values.end() && it->is_array()) {
        Sprites.clear();
        for (auto& s : *it)
            if (s.is_string()) Sprites.push_back(s.get<std::string>());
    }
    // Absent keys keep their current values.
    FrameRate = values.value("FrameRate", FrameRate);
    Loop = values.value("Loop", Loop);
    if (auto it = values.find("Pivot"); it != values.end() && it->is_array() && it->size() >= 2)
        Pivot = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    if (auto it = values.find("Size"); it != values.end() && it->is_array() && it->size() >= 4)
        for (size_t i = 0; i < 4; ++i) Size[i] = (*it)[i].get<float>();
}

}  // namespace PqTools
