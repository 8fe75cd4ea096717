#pragma once
// A picture read back into memory (screenshots in tests): size and RGBA pixels.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba&) const = default;
};

class PixelImage {
public:
    // Reads a PNG (or any picture SDL2_image knows); empty when it cannot be read.
    static std::optional<PixelImage> Load(const std::string& path);

    int width() const { return width_; }
    int height() const { return height_; }
    // Pixel at (x, y), origin at the top-left; transparent black outside the picture.
    Rgba At(int x, int y) const;
    // How many different colours the picture holds, counting at most up to the cap.
    int DistinctColours(int cap = 1 << 20) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace eng
