/*
 * Decodes a picture through SDL_image into one tightly packed array of rows, top row first, which
 * At and DistinctColours then read without SDL.
 */
#include "engine/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <unordered_set>

namespace eng {

std::optional<PixelImage> PixelImage::Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return std::nullopt;
    // RGBA32 means the bytes lie as r, g, b, a on any platform, matching Rgba's fields for the
    // memcpy below.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return std::nullopt;
    PixelImage img;
    img.width_ = s->w;
    img.height_ = s->h;
    img.pixels_.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
    SDL_LockSurface(s);
    // Copied row by row because a surface's pitch may be wider than its w * 4 bytes of pixels.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&img.pixels_[static_cast<size_t>(y) * s->w], static_cast<const Uint8*>(s->pixels) + y * s->pitch,
                    static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return img;
}

Rgba PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

int PixelImage::DistinctColours(int cap) const {
    std::unordered_set<uint32_t> seen;
    for (const Rgba& p : pixels_) {
        seen.insert((uint32_t{p.r} << 24) | (uint32_t{p.g} << 16) | (uint32_t{p.b} << 8) | p.a);
        if (static_cast<int>(seen.size()) >= cap) break;
    }
    return static_cast<int>(seen.size());
}

}  // namespace eng
