#pragma once
// Rendered lines of text for one SDL renderer, kept while they are drawn every frame and dropped
// a while after they stop being drawn. Text is rendered white and tinted at draw time.
// Engine-internal: only the SDL backend includes this.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

class SdlTextCache {
public:
    struct Line {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        long lastUsed = 0;
    };

    explicit SdlTextCache(SDL_Renderer* renderer);
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    bool hasFont() const { return !fontPath_.empty(); }
    // The text at that size, wrapped at wrapWidth pixels (0: only at line breaks); null without a font.
    const Line* Get(std::string_view text, int fontSize, int wrapWidth);
    // Ends a frame: lines unused for a while are freed.
    void EndFrame();

private:
    TTF_Font* Font(int size);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Line> lines_;
    long frame_ = 0;
};

}  // namespace eng
