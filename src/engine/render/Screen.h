#pragma once
// The game's screen: a fixed logical size in pixels. The window letter-boxes it to any window
// size, and screenshots are taken at it, so layouts and camera maths never see the real window.
namespace eng {

class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int width() { return width_; }
    static int height() { return height_; }
    static float aspect() { return static_cast<float>(width_) / static_cast<float>(height_); }
    // Sizes below one pixel are refused (the camera maths divides by them).
    static void SetSize(int width, int height);

private:
    static inline int width_ = kDefaultWidth;
    static inline int height_ = kDefaultHeight;
};

}  // namespace eng
