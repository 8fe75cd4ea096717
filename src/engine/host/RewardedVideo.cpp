/*
 * Answers a request for a rewarded video in one of two ways, chosen by a process-wide switch. With
 * the overlay on, Show builds a UI tree from JSON and attaches a component that counts down, swaps
 * Skip for Close and reports which was pressed. With it off, a throwaway object reports the
 * scripted answer from its first Update. Both components empty their stored callback before
 * calling it, so a second pass through the same path finds nothing to call.
 */
#include "engine/host/RewardedVideo.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <utility>

#include "engine/host/Network.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {
namespace {

bool& OverlayOn() {
    static bool on = false;
    return on;
}

nlohmann::json Box(const char* name, float x, float y, float w, float h, std::vector<float> color) {
    return {{"name", name},
            {"components",
             {{{"type", "RectTransform"}, {"anchoredPosition", {x, y}}, {"sizeDelta", {w, h}}},
              {{"type", "Image"}, {"color", color}}}}};
}

nlohmann::json Label(const char* name, float x, float y, const char* text, int size) {
    return {{"name", name},
            {"components",
             {{{"type", "RectTransform"}, {"anchoredPosition", {x, y}}, {"sizeDelta", {900, 80}}},
              {{"type", "Text"}, {"text", text}, {"fontSize", size}, {"color", {1, 1, 1, 1}}}}}};
}

// A box with two more components, Button and Text, on the same node. The handler is the message
// name that a component on the overlay binds, so the two spellings must match.
nlohmann::json ButtonNode(const char* name, float x, float y, const char* handler, const char* text,
                          std::vector<float> color, bool active) {
    nlohmann::json b = Box(name, x, y, 220, 72, std::move(color));
    b["active"] = active;
    b["components"].push_back({{"type", "Button"}, {"onClick", {handler}}});
    b["components"].push_back({{"type", "Text"}, {"text", text}, {"fontSize", 30}, {"color", {1, 1, 1, 1}}});
    return b;
}

// The overlay: a dark screen over everything, the "video" panel counting down, Skip, then Close.
nlohmann::json OverlayJson() {
    nlohmann::json screen = {
        {"name", RewardedVideo::kOverlay},
        {"components",
         {{{"type", "UiRoot"}, {"sortOrder", 100}}}}};
    nlohmann::json children = nlohmann::json::array();
    // The dark screen takes every tap meant for the game beneath.
    children.push_back({{"name", "Screen"},
                        {"components",
                         {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
                          {{"type", "Image"}, {"color", {0, 0, 0, 0.96}}}}}});
    children.push_back(Box("Picture", 0, 40, 900, 460, {0.12f, 0.3f, 0.52f, 1}));
    // Starts with no width at the panel's left edge, x = -450; the countdown widens it.
    children.push_back(Box("Progress", -450, -210, 0, 12, {0.95f, 0.75f, 0.2f, 1}));
    children.push_back(Label("Title", 0, 150, "Sponsored video", 44));
    children.push_back(Label("Countdown", 0, 40, "", 96));
    children.push_back(Label("Hint", 0, -80, "Watch to the end to earn the reward", 28));
    // Skip and Close share one position, so only one of them may be active at a time. Close starts
    // inactive and takes over when the countdown ends.
    children.push_back(ButtonNode("Skip", 500, 290, "OnSkip", "Skip", {0.35f, 0.35f, 0.4f, 1}, true));
    children.push_back(ButtonNode("Close", 500, 290, "OnCloseVideo", "Close", {0.2f, 0.62f, 0.36f, 1}, false));
    screen["children"] = children;
    return screen;
}

class VideoOverlay;
// The overlay now on screen, or null. It does not own the component, so the overlay clears it both
// when it finishes and when it is destroyed.
VideoOverlay*& Showing() {
    static VideoOverlay* showing = nullptr;
    return showing;
}

// Counts the video down on unscaled time (it plays while the game is paused).
class VideoOverlay final : public Component {
public:
    std::function<void(VideoAnswer)> answer;

    // These names are the handlers given to the two buttons in OverlayJson.
    void Awake() override {
        BindMessage("OnSkip", [this] { Finish(VideoAnswer::Skipped); });
        BindMessage("OnCloseVideo", [this] { Finish(VideoAnswer::Watched); });
    }
    void Update() override {
        left_ -= world().time().unscaledDeltaTime();
        // Clamped because the last step usually goes below zero, which would push the bar past its
        // full 900 width.
        const float shown = std::max(0.0f, left_);
        // Rounded up, so 4.2 seconds left shows "5" and "1" stays until the time is used up; then
        // the text is emptied.
        if (auto* g = gameObject().FindChild("Countdown"))
            if (auto* t = g->GetComponent<Text>()) t->SetText(left_ > 0 ? std::to_string(static_cast<int>(std::ceil(shown))) : "");
        if (auto* g = gameObject().FindChild("Progress"))
            if (auto* r = g->GetComponent<RectTransform>()) {
                // The bar grows rightwards by moving its centre along with its width. With 2.5 of
                // 5 seconds left, w is 450 and x is -225, so it spans -450 to 0; at the end it is
                // 900 wide and centred on 0.
                const float w = 900 * (1 - shown / RewardedVideo::kVideoSeconds);
                r->SetSizeDelta({w, 12});
                r->SetAnchoredPosition({-450 + w / 2, -210});
            }
        // The flag makes the button swap happen once, though Update keeps running until Close is
        // pressed.
        if (left_ <= 0 && !ended_) {
            ended_ = true;
            if (auto* skip = gameObject().FindChild("Skip")) skip->SetActive(false);
            if (auto* close = gameObject().FindChild("Close")) close->SetActive(true);
            if (auto* hint = gameObject().FindChild("Hint"))
                if (auto* t = hint->GetComponent<Text>()) t->SetText("Reward earned");
        }
    }
    // Covers an overlay removed without a button press, for example along with its world: the
    // waiting caller still hears Skipped. After Finish the callback is already empty and nothing
    // is sent twice.
    void OnDestroy() override {
        if (Showing() == this) Showing() = nullptr;
        if (auto a = std::exchange(answer, nullptr)) a(VideoAnswer::Skipped);
    }

private:
    // The order matters. Showing is cleared and the callback taken out before the object is
    // destroyed, so OnDestroy has nothing left to report, and the callback runs last so that it
    // may request another video at once.
    void Finish(VideoAnswer result) {
        if (Showing() == this) Showing() = nullptr;
        auto a = std::exchange(answer, nullptr);
        world().Destroy(&gameObject());
        if (a) a(result);
    }
    float left_ = RewardedVideo::kVideoSeconds;
    bool ended_ = false;
};

// Headless: the scripted answer on the next frame.
class ScriptedVideo final : public Component {
public:
    std::function<void(VideoAnswer)> answer;
    void Update() override {
        // Taken out first, so a further Update before the object is gone would find no callback.
        // The scripted answer is read here rather than in Show, so a script may still change it in
        // between.
        auto a = std::exchange(answer, nullptr);
        world().Destroy(&gameObject());
        if (a) a(ScriptedAnswers::videoAnswer());
    }
};

}  // namespace

void RewardedVideo::UseOverlay(bool overlay) { OverlayOn() = overlay; }
bool RewardedVideo::usesOverlay() { return OverlayOn(); }

void RewardedVideo::Show(World& world, std::function<void(VideoAnswer)> answer) {
    // Without a callback nothing is shown at all.
    if (!answer) return;
    // These failures are answered inside Show itself, before it returns, so callers must be ready
    // for their callback to run that early.
    if (!Network::IsReachable() || Showing()) {
        answer(VideoAnswer::Failed);
        return;
    }
    if (!OverlayOn()) {
        GameObject* g = world.CreateObject("ScriptedVideo");
        g->AddComponent<ScriptedVideo>()->answer = std::move(answer);
        return;
    }
    GameObject* g = Templates::InstantiateJson(world, OverlayJson());
    // The callback has not been moved yet on this path, so it can still be called.
    if (!g) {
        answer(VideoAnswer::Failed);
        return;
    }
    auto* overlay = g->AddComponent<VideoOverlay>();
    overlay->answer = std::move(answer);
    Showing() = overlay;
}

}  // namespace eng
