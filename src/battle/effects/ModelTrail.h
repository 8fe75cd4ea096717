#pragma once
// The trail behind a model: the points it passed over the last `time` seconds, drawn from the
// start colour (newest) to the end colour (oldest). Clear() forgets what was drawn.
#include <deque>

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

class ModelTrail : public eng::Component {
public:
    struct Point {
        eng::Vec3 position;
        double at = 0;
    };

    void Clear() { points_.clear(); }
    const std::deque<Point>& points() const { return points_; }

    // {"time": 0.3, "startColor": [r, g, b, a], "endColor": [r, g, b, a]}
    void Load(const nlohmann::json& values) override;
    void LateUpdate() override;
    void OnDisable() override { Clear(); }

    float time = 0.3f;
    eng::Color startColor;
    eng::Color endColor;

private:
    std::deque<Point> points_;
};
