#include "engine/render/SdlSpriteCache.h"

#include <SDL_image.h>

#include <cmath>
#include <filesystem>

#include "engine/render/SpriteFiles.h"
#include "engine/util/Log.h"

namespace eng {
namespace {

constexpr int kPlaceholderSize = 64;
constexpr int kBorder = 4;

SDL_Color FromHsv(float h, float s, float v) {
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60) r = c, g = x;
    else if (h < 120) r = x, g = c;
    else if (h < 180) g = c, b = x;
    else if (h < 240) g = x, b = c;
    else if (h < 300) r = x, b = c;
    else r = c, b = x;
    auto byte = [m](float f) { return static_cast<Uint8>((f + m) * 255.0f + 0.5f); };
    return {byte(r), byte(g), byte(b), 255};
}

SDL_Surface* ToRgba(SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Surface* out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return out;
}

// Luminance of every pixel, alpha kept.
SDL_Surface* GreyCopy(SDL_Surface* src) {
    SDL_Surface* g = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!g) return nullptr;
    SDL_LockSurface(g);
    for (int y = 0; y < g->h; ++y) {
        auto* row = static_cast<Uint8*>(g->pixels) + y * g->pitch;
        for (int x = 0; x < g->w; ++x) {
            Uint8* p = row + x * 4;
            const auto l = static_cast<Uint8>(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2] + 0.5f);
            p[0] = p[1] = p[2] = l;
        }
    }
    SDL_UnlockSurface(g);
    return g;
}

}  // namespace

SdlSpriteCache::~SdlSpriteCache() {
    for (auto& [name, s] : sprites_) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        if (s.grey) SDL_DestroyTexture(s.grey);
        if (s.pixels) SDL_FreeSurface(s.pixels);
    }
}

SdlSpriteCache::Sprite& SdlSpriteCache::Get(std::string_view name) {
    auto it = sprites_.find(std::string(name));
    if (it == sprites_.end()) it = sprites_.emplace(std::string(name), Load(name)).first;
    return it->second;
}

SDL_Texture* SdlSpriteCache::Grey(Sprite& sprite) {
    if (!sprite.grey && sprite.pixels) {
        if (SDL_Surface* g = GreyCopy(sprite.pixels)) {
            sprite.grey = SDL_CreateTextureFromSurface(renderer_, g);
            SDL_FreeSurface(g);
            if (sprite.grey) SDL_SetTextureBlendMode(sprite.grey, SDL_BLENDMODE_BLEND);
        }
    }
    return sprite.grey ? sprite.grey : sprite.texture;
}

SDL_Color SdlSpriteCache::ColorOf(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return FromHsv(static_cast<float>(h % 360u), 0.55f + 0.25f * static_cast<float>((h >> 9) % 100u) / 100.0f,
                   0.80f);
}

SdlSpriteCache::Sprite SdlSpriteCache::Load(std::string_view name) {
    Sprite s;
    if (name.empty()) {
        // No sprite: a plain rectangle in the draw's colour, as UI panels use.
        s.pixels = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        if (s.pixels) SDL_FillRect(s.pixels, nullptr, SDL_MapRGBA(s.pixels->format, 255, 255, 255, 255));
        if (s.pixels) s.texture = SDL_CreateTextureFromSurface(renderer_, s.pixels);
        if (s.texture) SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
        return s;
    }
    const std::string path = SpriteFiles::PathOf(name);
    std::error_code ec;
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) {
        s.pixels = ToRgba(IMG_Load(path.c_str()));
        if (!s.pixels) Log::Warning(fmt::format("sprite \"{}\" could not be read: {}", name, IMG_GetError()));
    }
    if (!s.pixels) {
        s.placeholder = true;
        s.tint = ColorOf(name);
        s.pixels = Placeholder(name);
    }
    if (s.pixels) s.texture = SDL_CreateTextureFromSurface(renderer_, s.pixels);
    if (s.texture) SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
    return s;
}

// A filled square with a darker frame; the label is drawn over it at draw time, unscaled.
SDL_Surface* SdlSpriteCache::Placeholder(std::string_view name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const SDL_Color c = ColorOf(name);
    const Uint32 frame = SDL_MapRGBA(s->format, c.r / 2, c.g / 2, c.b / 2, 255);
    const Uint32 fill = SDL_MapRGBA(s->format, c.r, c.g, c.b, 255);
    SDL_FillRect(s, nullptr, frame);
    SDL_Rect inner{kBorder, kBorder, kPlaceholderSize - 2 * kBorder, kPlaceholderSize - 2 * kBorder};
    SDL_FillRect(s, &inner, fill);
    return s;
}

}  // namespace eng
