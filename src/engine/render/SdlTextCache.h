#pragma once
// Rendered lines of text for one SDL renderer, kept while they are drawn every frame and dropped
// a while after they stop being drawn. Text is rendered white and tinted at draw time, in the
// fonts of the display language (TextFonts): a text one face draws whole goes to SDL_ttf as it
// is; one that needs several faces, or reads right to left, is laid out here run by run.
// Engine-internal: only the SDL backend includes this.
#include <SDL.h>
#include <SDL_ttf.h>

#include <compare>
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

    bool hasFont() const { return ready_; }
    // The text at that size, wrapped at wrapWidth pixels (0: only at line breaks), its lines
    // aligned inside the block by `align` (0 start, 1 middle, 2 end); null without a font.
    // Only the first 256 characters of a text are drawn.
    const Line* Get(std::string_view text, int fontSize, int wrapWidth, int align = 1);
    // The largest size, fontSize at most and no less than half of it, at which the text fits a
    // box of boxWidth x boxHeight pixels: no line wider than the box, and no more lines than the
    // text's own when that is taller than the box (one line may stand over a low box, as it is
    // laid out to); one word that would wrap is put on one line when that takes no more than a
    // quarter off its size. Remembered per text, size and box.
    int FitSize(std::string_view text, int fontSize, int boxWidth, int boxHeight, int align = 1);
    // Ends a frame: lines unused for a while are freed.
    void EndFrame();

private:
    struct FontKey {
        std::string path;
        long index = 0;
        int size = 0;
        auto operator<=>(const FontKey&) const = default;
    };
    TTF_Font* Font(const FontKey& key);
    SDL_Surface* Render(std::string_view text, int fontSize, int wrapWidth, int align);

    SDL_Renderer* renderer_;
    bool ready_ = false;
    std::map<FontKey, TTF_Font*> fonts_;
    std::unordered_map<std::string, Line> lines_;
    std::unordered_map<std::string, int> fits_;
    long frame_ = 0;
};

}  // namespace eng
