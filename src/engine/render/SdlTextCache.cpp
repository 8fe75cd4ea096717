#include "engine/render/SdlTextCache.h"

#include <algorithm>
#include <filesystem>

#include "engine/scene/Templates.h"
#include "engine/util/Log.h"

namespace eng {
namespace {

constexpr long kKeepFrames = 120;
constexpr int kMinFontSize = 4, kMaxFontSize = 200;

std::string FindFont() {
    const std::string candidates[] = {ContentPath("fonts/DejaVuSans.ttf"),
                                      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    std::error_code ec;
    for (const auto& c : candidates)
        if (std::filesystem::is_regular_file(c, ec)) return c;
    Log::Warning("font DejaVuSans.ttf not found: texts are not drawn");
    return {};
}

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Warning(fmt::format("text drawing is off: {}", TTF_GetError()));
        return;
    }
    fontPath_ = FindFont();
}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, line] : lines_) SDL_DestroyTexture(line.texture);
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* SdlTextCache::Font(int size) {
    size = std::clamp(size, kMinFontSize, kMaxFontSize);
    auto it = fonts_.find(size);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), size);
    if (!f) Log::Warning(fmt::format("font could not be opened at size {}: {}", size, TTF_GetError()));
    fonts_[size] = f;
    return f;
}

const SdlTextCache::Line* SdlTextCache::Get(std::string_view text, int fontSize, int wrapWidth) {
    if (text.empty() || !hasFont()) return nullptr;
    std::string key = std::to_string(fontSize) + ':' + std::to_string(wrapWidth) + ':';
    key.append(text);
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    Line line;
    line.lastUsed = frame_;
    if (TTF_Font* font = Font(fontSize)) {
        const std::string s(text);
        SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), SDL_Color{255, 255, 255, 255},
                                                              static_cast<Uint32>(std::max(wrapWidth, 0)));
        if (surface) {
            line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            line.w = surface->w;
            line.h = surface->h;
            SDL_FreeSurface(surface);
            if (line.texture) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
        }
    }
    auto& stored = lines_[key] = line;
    return stored.texture ? &stored : nullptr;
}

void SdlTextCache::EndFrame() {
    ++frame_;
    std::erase_if(lines_, [this](auto& kv) {
        if (frame_ - kv.second.lastUsed <= kKeepFrames) return false;
        if (kv.second.texture) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

}  // namespace eng
