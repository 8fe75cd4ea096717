#pragma once
// The renderer of tests and headless runs: draws nothing, remembers what was asked this frame.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace eng {

class NullRenderer : public Renderer {
public:
    struct Item {
        bool isText = false;
        std::string name;  // sprite name, or the text
        PixelRect rect;
        Color color;
        bool grey = false;
        float fill = 1;
        int fontSize = 0;  // texts
        bool clipped = false;
        PixelRect clip;
        bool sliced = false;
        SliceBorder border;  // on screen, in pixels (sliced only)
    };

    void BeginFrame(Color background) override;
    void DrawSprite(const SpriteDraw& draw) override;
    void DrawText(const TextDraw& draw) override;
    void SetClip(const PixelRect* clip) override;
    void EndFrame() override { ++frames_; }

    // The draws of the current (or last finished) frame, in draw order.
    const std::vector<Item>& items() const { return items_; }
    Color background() const { return background_; }
    int frames() const { return frames_; }

private:
    std::vector<Item> items_;
    Color background_{};
    bool clipped_ = false;
    PixelRect clip_;
    int frames_ = 0;
};

}  // namespace eng
