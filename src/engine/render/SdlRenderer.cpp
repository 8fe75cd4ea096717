#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/render/SdlSpriteCache.h"
#include "engine/render/SdlTextCache.h"
#include "engine/render/SpriteFiles.h"
#include "engine/util/Log.h"

namespace eng {
namespace {

Uint8 Byte(float f) { return static_cast<Uint8>(Clamp01(f) * 255.0f + 0.5f); }

SDL_Color ToSdl(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Texture pixels per picture pixel that make the draw sharp: a whole picture at the size it is
// drawn, a sliced one at the size of its borders (the middle only stretches a flat fill).
float WantedScale(const SpriteDraw& d) {
    if (d.sliced) return d.borderScale;
    const auto size = SpriteFiles::PixelSize(d.sprite);
    if (!size) return 1;
    return std::max(d.rect.w / size->x, d.rect.h / size->y);
}

}  // namespace

struct SdlRenderer::Impl {
    SDL_Renderer* renderer = nullptr;
    SDL_Surface* surface = nullptr;  // the off-screen target; null for a window
    std::unique_ptr<SdlSpriteCache> sprites;
    std::unique_ptr<SdlTextCache> texts;

    ~Impl() {
        sprites.reset();
        texts.reset();
        if (surface) {
            SDL_DestroyRenderer(renderer);
            SDL_FreeSurface(surface);
        }
    }
    // stretchable: the sprite, when the draw may use a copy stretched to its size (off-screen).
    void Blit(SDL_Texture* tex, const SpriteDraw& d, SDL_Color tint, SdlSpriteCache::Sprite* stretchable);
    void BlitSliced(SDL_Texture* tex, const SpriteDraw& d, SDL_Color tint, float textureScale);
    void Label(const SpriteDraw& d, SDL_Color placeholder);
};

std::unique_ptr<SdlRenderer> SdlRenderer::CreateSoftware(int width, int height) {
    auto impl = std::make_unique<Impl>();
    // ARGB8888: the layout SDL's fast blending, stretching and filling paths write to; others
    // fall back to a generic blit that converts every pixel.
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (impl->surface) impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->renderer) {
        Log::Error(fmt::format("software renderer could not be made: {}", SDL_GetError()));
        if (impl->surface) SDL_FreeSurface(impl->surface);
        impl->surface = nullptr;
        return nullptr;
    }
    return Finish(std::move(impl));
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Renderer* renderer) {
    auto impl = std::make_unique<Impl>();
    impl->renderer = renderer;
    return Finish(std::move(impl));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Finish(std::unique_ptr<Impl> impl) {
    impl->sprites = std::make_unique<SdlSpriteCache>(impl->renderer);
    impl->texts = std::make_unique<SdlTextCache>(impl->renderer);
    SDL_SetRenderDrawBlendMode(impl->renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(std::move(impl)));
}

SdlRenderer::SdlRenderer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlRenderer::~SdlRenderer() = default;

bool SdlRenderer::hasFont() const { return impl_->texts->hasFont(); }

void SdlRenderer::BeginFrame(Color background) {
    SDL_RenderSetClipRect(impl_->renderer, nullptr);
    const SDL_Color c = ToSdl(background);
    SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(impl_->renderer);
}

void SdlRenderer::DrawSprite(const SpriteDraw& d) {
    if (d.fill <= 0 || d.rect.w <= 0 || d.rect.h <= 0) return;
    const SDL_Color tint = ToSdl(d.color);
    if (tint.a == 0) return;  // an invisible hit area: nothing to blend
    // A panel with no picture is a flat rectangle: filled directly, not stretched from a tiny
    // white texture (the software renderer blends a stretched texture one pixel at a time), and
    // an opaque one is written without blending.
    if (d.sprite.empty() && d.rotation == 0) {
        SDL_SetRenderDrawColor(impl_->renderer, tint.r, tint.g, tint.b, tint.a);
        if (tint.a == 255) SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_NONE);
        const SDL_FRect r{d.rect.x, d.rect.y, d.rect.w * Clamp01(d.fill), d.rect.h};
        SDL_RenderFillRectF(impl_->renderer, &r);
        if (tint.a == 255) SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
        return;
    }
    auto& sprite = impl_->sprites->Get(d.sprite, WantedScale(d));
    SDL_Texture* tex = d.grey ? impl_->sprites->Grey(sprite) : sprite.texture;
    if (!tex) return;
    if (d.sliced && !sprite.placeholder)
        impl_->BlitSliced(tex, d, tint, sprite.scale);
    else
        impl_->Blit(tex, d, tint, d.grey || !impl_->surface ? nullptr : &sprite);
    if (sprite.placeholder) impl_->Label(d, sprite.tint);
}

void SdlRenderer::Impl::Blit(SDL_Texture* tex, const SpriteDraw& d, SDL_Color tint,
                             SdlSpriteCache::Sprite* stretchable) {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const float fill = Clamp01(d.fill);
    SDL_Rect src{0, 0, tw, th};
    SDL_FRect dst{d.rect.x, d.rect.y, d.rect.w, d.rect.h};
    if (fill < 1) {  // the left part of the picture, not squeezed
        src.w = std::max(1, static_cast<int>(std::lround(tw * fill)));
        dst.w = d.rect.w * fill;
    }
    // Most pictures are upright and unflipped: the plain copy skips the software renderer's
    // rotation pass, which copies the picture into a new surface at every draw; a stretched one
    // is drawn from a copy made at its size in whole pixels (the renderer truncates the same way).
    if (d.rotation == 0 && !d.flipX && !d.flipY) {
        const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
        const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255;
        if (stretchable && (w != src.w || h != src.h || tinted)) {
            if (SDL_Texture* sized = sprites->Sized(*stretchable, src, w, h, tint)) {
                tex = sized;
                src = {0, 0, w, h};
                dst.w = static_cast<float>(w);
                dst.h = static_cast<float>(h);
                tint.r = tint.g = tint.b = 255;  // in the copy already
            }
        }
        SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(tex, tint.a);
        SDL_RenderCopyF(renderer, tex, &src, &dst);
        return;
    }
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, tint.a);
    const SDL_FPoint centre{d.rect.x + d.rect.w * 0.5f - dst.x, d.rect.y + d.rect.h * 0.5f - dst.y};
    const int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyExF(renderer, tex, &src, &dst, -d.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
}

// Nine pieces: the corners at the borders' size on screen, the edges stretched along, the middle
// both ways. Borders wider than the rectangle shrink together so the corners still meet. Drawn
// upright and unflipped: panels and frames are not turned.
void SdlRenderer::Impl::BlitSliced(SDL_Texture* tex, const SpriteDraw& d, SDL_Color tint, float textureScale) {
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(tex, tint.a);
    const SliceBorder& b = d.border;
    float l = b.left * d.borderScale, r = b.right * d.borderScale;
    float t = b.top * d.borderScale, bt = b.bottom * d.borderScale;
    if (l + r > d.rect.w && l + r > 0) {
        const float k = d.rect.w / (l + r);
        l *= k, r *= k;
    }
    if (t + bt > d.rect.h && t + bt > 0) {
        const float k = d.rect.h / (t + bt);
        t *= k, bt *= k;
    }
    auto px = [&](float v, int max) { return std::clamp(static_cast<int>(std::lround(v * textureScale)), 0, max); };
    const int sl = px(b.left, tw), sr = std::min(px(b.right, tw), tw - sl);
    const int st = px(b.top, th), sb = std::min(px(b.bottom, th), th - st);
    const int sx[4] = {0, sl, tw - sr, tw}, sy[4] = {0, st, th - sb, th};
    // Piece edges on whole pixels: pieces that meet between pixels leave a seam where each is
    // rounded its own way.
    auto edge = [](float v) { return std::round(v); };
    const float dx[4] = {edge(d.rect.x), edge(d.rect.x + l), edge(d.rect.x + d.rect.w - r), edge(d.rect.x + d.rect.w)};
    const float dy[4] = {edge(d.rect.y), edge(d.rect.y + t), edge(d.rect.y + d.rect.h - bt), edge(d.rect.y + d.rect.h)};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const SDL_FRect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
            SDL_RenderCopyF(renderer, tex, &src, &dst);
        }
}

// The placeholder's name, upright and unscaled so it stays readable at any size.
void SdlRenderer::Impl::Label(const SpriteDraw& d, SDL_Color placeholder) {
    if (d.rect.w < 16 || d.rect.h < 10) return;
    const int size = std::clamp(static_cast<int>(d.rect.h * 0.22f), 9, 18);
    const SdlTextCache::Line* line = texts->Get(d.sprite, size, static_cast<int>(std::min(d.rect.w, 8192.0f)) - 4);
    if (!line) return;
    const float luminance = 0.299f * placeholder.r + 0.587f * placeholder.g + 0.114f * placeholder.b;
    const Uint8 ink = luminance > 140 ? 20 : 245;
    SDL_SetTextureColorMod(line->texture, ink, ink, ink);
    SDL_SetTextureAlphaMod(line->texture, Byte(d.color.a));
    const float w = std::min(static_cast<float>(line->w), d.rect.w), h = std::min(static_cast<float>(line->h), d.rect.h);
    SDL_Rect src{0, 0, static_cast<int>(w), static_cast<int>(h)};
    SDL_FRect dst{d.rect.x + (d.rect.w - w) * 0.5f, d.rect.y + (d.rect.h - h) * 0.5f, w, h};
    SDL_RenderCopyF(renderer, line->texture, &src, &dst);
}

void SdlRenderer::DrawText(const TextDraw& d) {
    const int wrap = d.rect.w >= 1 ? static_cast<int>(std::min(d.rect.w, 8192.0f)) : 0;
    const int align = d.horizontal == TextAlign::Start ? 0 : d.horizontal == TextAlign::End ? 2 : 1;
    const int size = d.fit && wrap > 0 ? impl_->texts->FitSize(d.text, d.fontSize, wrap, static_cast<int>(d.rect.h + 0.5f), align)
                                       : d.fontSize;
    const SdlTextCache::Line* line = impl_->texts->Get(d.text, size, wrap, align);
    if (!line) return;
    const SDL_Color c = ToSdl(d.color);
    SDL_SetTextureColorMod(line->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(line->texture, c.a);
    auto place = [](TextAlign a, float start, float room, float size) {
        if (a == TextAlign::Start) return start;
        if (a == TextAlign::End) return start + room - size;
        return start + (room - size) * 0.5f;
    };
    const auto w = static_cast<float>(line->w), h = static_cast<float>(line->h);
    SDL_FRect dst{place(d.horizontal, d.rect.x, d.rect.w, w), place(d.vertical, d.rect.y, d.rect.h, h), w, h};
    SDL_RenderCopyF(impl_->renderer, line->texture, nullptr, &dst);
}

void SdlRenderer::SetClip(const PixelRect* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(impl_->renderer, nullptr);
        return;
    }
    // Whole pixels inside the clip; an empty clip still clips (everything away).
    const int x0 = static_cast<int>(std::ceil(std::clamp(clip->x, -1e6f, 1e6f)));
    const int y0 = static_cast<int>(std::ceil(std::clamp(clip->y, -1e6f, 1e6f)));
    const int x1 = static_cast<int>(std::floor(std::clamp(clip->x + clip->w, -1e6f, 1e6f)));
    const int y1 = static_cast<int>(std::floor(std::clamp(clip->y + clip->h, -1e6f, 1e6f)));
    const SDL_Rect r{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    if (r.w == 0 || r.h == 0) {
        const SDL_Rect nowhere{-10, -10, 1, 1};  // SDL reads an empty rectangle as "no clip"
        SDL_RenderSetClipRect(impl_->renderer, &nowhere);
        return;
    }
    SDL_RenderSetClipRect(impl_->renderer, &r);
}

void SdlRenderer::EndFrame() {
    impl_->texts->EndFrame();
    if (impl_->surface)
        SDL_RenderFlush(impl_->renderer);
    else
        SDL_RenderPresent(impl_->renderer);
}

bool SdlRenderer::SavePng(const std::string& path) {
    if (!impl_->surface) {
        Log::Error("only an off-screen renderer can be saved as PNG");
        return false;
    }
    SDL_RenderFlush(impl_->renderer);
    if (IMG_SavePNG(impl_->surface, path.c_str()) != 0) {
        Log::Error(fmt::format("screenshot {} could not be written: {}", path, IMG_GetError()));
        return false;
    }
    return true;
}

}  // namespace eng
