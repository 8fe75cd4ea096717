#pragma once
// A picture sequence at a fixed frame rate (the splash logos). From its object's start it shows
// each picture for 1 / FrameRate seconds of real time, rounded to 2 decimals, raises PlayFinish
// after each pass and goes round again while Loop is set.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/util/Math.h"

namespace eng { class Image; }

namespace PqTools {

class FrameAni : public eng::Component {
public:
    std::vector<std::string> Sprites;
    int FrameRate = 25;
    bool Loop = true;
    eng::Vec2 Pivot{0.5f, 0.5f};         // carried, not used
    std::array<float, 4> Size{0, 0, 0, 0};  // carried, not used

    int SubscribePlayFinish(std::function<void()> f);
    void UnsubscribePlayFinish(int id);

    // 1 / rate rounded to 2 decimals, halves to even; 0 for a rate that is not positive.
    static float FrameWait(int frameRate);
    eng::Image* image() const { return image_.get(); }

    void Start() override;
    // {"Sprites": [...], "FrameRate": 25, "Loop": true, "Pivot": [x, y], "Size": [a, b, c, d]}
    void Load(const nlohmann::json& values) override;

private:
    eng::Task Run();
    void RaisePlayFinish();

    float frameWait = 0;
    eng::WeakRef<eng::Image> image_;
    std::vector<std::pair<int, std::function<void()>>> playFinish;
    int nextId = 1;
};

}  // namespace PqTools
