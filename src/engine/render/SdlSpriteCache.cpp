/*
 * Turns sprite names into textures for one SDL renderer and keeps them until the cache is
 * destroyed. A lookup first resolves the name to a file record, then picks a raster step if the
 * picture is an SVG, and loads pixels and texture on the first request for that key. The grey and
 * stretched variants are derived later from the pixels kept beside the texture, so those surfaces
 * must live as long as their sprite. Failed lookups and loads are remembered too, as placeholders,
 * so a picture that could not be read is not tried again under the same key.
 */
#include "engine/render/SdlSpriteCache.h"

#include <fmt/format.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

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

// Takes ownership of s: it is freed whether or not the conversion succeeds, so callers must use
// only the result. Null passes through, which lets a loader's result be handed in unchecked.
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
        // Rows are stepped by pitch, not by w * 4, because SDL may pad them. RGBA32 is R, G, B, A
        // in byte order on every platform, so p[3] is the alpha left alone.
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

// Colour channels multiplied by the tint, as SDL's colour modulation would at every draw.
void Tint(SDL_Surface* s, SDL_Color tint) {
    SDL_LockSurface(s);
    // A channel of 255 leaves the pixels exactly as they were, and others round down: 200 tinted
    // by 128 becomes 25600 / 255 = 100.
    const Uint8 k[3] = {tint.r, tint.g, tint.b};
    for (int y = 0; y < s->h; ++y) {
        auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x)
            for (int c = 0; c < 3; ++c) row[x * 4 + c] = static_cast<Uint8>(row[x * 4 + c] * k[c] / 255);
    }
    SDL_UnlockSurface(s);
}

}  // namespace

SdlSpriteCache::~SdlSpriteCache() {
    // These textures belong to the renderer, so the cache has to be destroyed before it.
    for (auto& [name, s] : sprites_) {
        if (s.texture) SDL_DestroyTexture(s.texture);
        if (s.grey) SDL_DestroyTexture(s.grey);
        if (s.pixels) SDL_FreeSurface(s.pixels);
        for (auto& c : s.sized) SDL_DestroyTexture(c.texture);
    }
}

// The returned texture stays owned by the cache, and a later call for the same sprite may evict
// and destroy it. Use it for the draw at hand and do not store it.
SDL_Texture* SdlSpriteCache::Sized(Sprite& sprite, const SDL_Rect& part, int w, int h, SDL_Color tint) {
    constexpr size_t kKept = 4;
    constexpr int kLargest = 4096;
    if (!sprite.pixels || !sprite.texture || w <= 0 || h <= 0 || w > kLargest || h > kLargest) return nullptr;
    // One counter serves all sprites; only the order of its values matters, for finding the least
    // recently used copy below.
    ++uses_;
    for (auto& c : sprite.sized)
        if (c.w == w && c.h == h && SDL_RectEquals(&c.part, &part) && c.tint.r == tint.r && c.tint.g == tint.g &&
            c.tint.b == tint.b) {
            c.lastUse = uses_;
            return c.texture;
        }
    // The copy has the same pixel format as the source because SDL's soft stretch does not convert
    // between formats.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, sprite.pixels->format->format);
    if (!out) return nullptr;
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    // Follows the filter set on the main texture, so a stretched copy looks like a direct draw:
    // linear for loaded SVGs, nearest for the rest unless the texture was set otherwise.
    SDL_GetTextureScaleMode(sprite.texture, &mode);
    SDL_Rect from = part, to{0, 0, w, h};
    const int stretched = mode == SDL_ScaleModeNearest ? SDL_SoftStretch(sprite.pixels, &from, out, &to)
                                                       : SDL_SoftStretchLinear(sprite.pixels, &from, out, &to);
    if (stretched == 0 && (tint.r != 255 || tint.g != 255 || tint.b != 255)) Tint(out, tint);
    SDL_Texture* texture = stretched == 0 ? SDL_CreateTextureFromSurface(renderer_, out) : nullptr;
    SDL_FreeSurface(out);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Eviction waits until the new texture exists, so a failed attempt costs no kept copy.
    if (sprite.sized.size() >= kKept) {
        auto oldest = std::min_element(sprite.sized.begin(), sprite.sized.end(),
                                       [](const auto& a, const auto& b) { return a.lastUse < b.lastUse; });
        SDL_DestroyTexture(oldest->texture);
        sprite.sized.erase(oldest);
    }
    sprite.sized.push_back({part, w, h, {tint.r, tint.g, tint.b, 255}, texture, uses_});
    return texture;
}

SdlSpriteCache::Sprite& SdlSpriteCache::Get(std::string_view name, float scale) {
    const File& file = FileOf(name);
    // Pictures that are not SVGs have one entry whatever the scale; each step of an SVG is a
    // separate Sprite with its own grey and stretched copies.
    const int step = file.svg ? StepOf(scale, file.width, file.height) : 0;
    std::string key(name);
    if (file.svg) key += fmt::format("@{}", step);
    auto it = sprites_.find(key);
    // References into an unordered_map survive rehashing, so a Sprite& handed out earlier stays
    // valid when more sprites are loaded.
    if (it == sprites_.end()) it = sprites_.emplace(std::move(key), Load(name, file, step)).first;
    return it->second;
}

int SdlSpriteCache::StepOf(float scale, float width, float height) {
    constexpr int kSmallest = -6, kLargest = 8;  // 1/8 to 16 times the picture's own size
    constexpr float kMaxSide = 2048;
    // Written as !(scale > 0) so that NaN is caught along with zero and negatives.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    // Rounds up, so the raster is at least as large as wanted within the limits: scale 1.5 gives
    // 1.17, hence step 2 (twice the size). The small subtraction keeps a scale a hair above 2 from
    // jumping to step 3.
    int step = std::clamp(static_cast<int>(std::ceil(2.0f * std::log2(scale) - 1e-3f)), kSmallest, kLargest);
    // Large pictures drop to a lower step: a side of 1000 at step 3 would be 2829 pixels, so step
    // 2 (2000) is used. The smallest step is kept even if the side is still over the limit.
    const float side = std::max(width, height);
    while (step > kSmallest && side * std::exp2(0.5f * static_cast<float>(step)) > kMaxSide) --step;
    return step;
}

const SdlSpriteCache::File& SdlSpriteCache::FileOf(std::string_view name) {
    auto it = files_.find(std::string(name));
    if (it != files_.end()) return it->second;
    File f;
    f.path = SpriteFiles::PathOf(name);
    f.svg = !f.path.empty() && SpriteFiles::IsSvg(f.path);
    // Said once a name, so a review run can tell a placeholder on screen from art.
    if (f.path.empty() && !name.empty())
        Log::Warning(fmt::format("sprite \"{}\" has no file: drawn as a placeholder", name));
    // Only SVGs need a size here, for choosing the step and the raster dimensions; 64 stands in
    // when none can be read.
    if (f.svg) {
        const auto size = SpriteFiles::PixelSize(name);
        f.width = size ? size->x : 64;
        f.height = size ? size->y : 64;
    }
    return files_.emplace(std::string(name), std::move(f)).first->second;
}

// Falls back to the coloured texture when no grey one can be made, and tries again on the next
// call. The result may be null if the sprite has no texture either.
SDL_Texture* SdlSpriteCache::Grey(Sprite& sprite) {
    if (!sprite.grey && sprite.pixels) {
        if (SDL_Surface* g = GreyCopy(sprite.pixels)) {
            sprite.grey = SDL_CreateTextureFromSurface(renderer_, g);
            SDL_FreeSurface(g);
            if (sprite.grey) SDL_SetTextureBlendMode(sprite.grey, SDL_BLENDMODE_BLEND);
            SDL_ScaleMode mode = SDL_ScaleModeNearest;
            if (sprite.grey && SDL_GetTextureScaleMode(sprite.texture, &mode) == 0) SDL_SetTextureScaleMode(sprite.grey, mode);
        }
    }
    return sprite.grey ? sprite.grey : sprite.texture;
}

SDL_Color SdlSpriteCache::ColorOf(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // Hue is 0 to 359 and saturation 0.55 to just under 0.80, taken from different bits of the
    // hash; brightness is fixed.
    return FromHsv(static_cast<float>(h % 360u), 0.55f + 0.25f * static_cast<float>((h >> 9) % 100u) / 100.0f,
                   0.80f);
}

SdlSpriteCache::Sprite SdlSpriteCache::Load(std::string_view name, const File& file, int step) {
    Sprite s;
    if (name.empty()) {
        // No sprite: a plain rectangle in the draw's colour, as UI panels use.
        s.pixels = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        // White, so that multiplying by a draw's colour gives exactly that colour.
        if (s.pixels) SDL_FillRect(s.pixels, nullptr, SDL_MapRGBA(s.pixels->format, 255, 255, 255, 255));
        Finish(s);
        return s;
    }
    if (file.svg) {
        s.scale = std::exp2(0.5f * static_cast<float>(step));
        const int w = std::max(1, static_cast<int>(std::ceil(file.width * s.scale)));
        const int h = std::max(1, static_cast<int>(std::ceil(file.height * s.scale)));
        if (SDL_RWops* rw = SDL_RWFromFile(file.path.c_str(), "rb")) {
            // The SVG loader leaves the stream open, so it is closed here on success and failure
            // alike.
            s.pixels = ToRgba(IMG_LoadSizedSVG_RW(rw, w, h));
            SDL_RWclose(rw);
        }
        // The width was rounded up to whole pixels, so the scale is taken again from the real
        // surface: width 64 at step 3 gives 182 pixels and a scale of 2.84375 instead of about
        // 2.828.
        if (s.pixels) s.scale = static_cast<float>(s.pixels->w) / file.width;
    } else if (!file.path.empty()) {
        s.pixels = ToRgba(IMG_Load(file.path.c_str()));
    }
    if (!s.pixels && !file.path.empty())
        Log::Warning(fmt::format("sprite \"{}\" could not be read: {}", name, IMG_GetError()));
    if (!s.pixels) {
        s.placeholder = true;
        // Resets the scale an SVG attempt may have set, since the placeholder has a fixed size
        // whatever the step.
        s.scale = 1;
        s.tint = ColorOf(name);
        s.pixels = Placeholder(name);
    }
    Finish(s);
    // A vector picture is smoothed when stretched between steps; pixel art keeps its pixels.
    if (s.texture && file.svg && !s.placeholder) SDL_SetTextureScaleMode(s.texture, SDL_ScaleModeLinear);
    return s;
}

// The surface is not freed after the upload: Grey and Sized read it later. Either pointer may
// still be null afterwards.
void SdlSpriteCache::Finish(Sprite& s) {
    if (s.pixels) s.texture = SDL_CreateTextureFromSurface(renderer_, s.pixels);
    if (s.texture) SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
}

// A filled square with a darker frame; the label is drawn over it at draw time, unscaled.
SDL_Surface* SdlSpriteCache::Placeholder(std::string_view name) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kPlaceholderSize, kPlaceholderSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    const SDL_Color c = ColorOf(name);
    const Uint32 frame = SDL_MapRGBA(s->format, c.r / 2, c.g / 2, c.b / 2, 255);
    const Uint32 fill = SDL_MapRGBA(s->format, c.r, c.g, c.b, 255);
    // The frame colour covers the whole square first and the fill then goes over the inner 56 by
    // 56 pixels, leaving a 4 pixel border.
    SDL_FillRect(s, nullptr, frame);
    SDL_Rect inner{kBorder, kBorder, kPlaceholderSize - 2 * kBorder, kPlaceholderSize - 2 * kBorder};
    SDL_FillRect(s, &inner, fill);
    return s;
}

}  // namespace eng
