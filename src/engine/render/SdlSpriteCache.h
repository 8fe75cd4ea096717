#pragma once
// Textures of sprites for one SDL renderer, made on first use: the PNG from content/sprites/,
// else the SVG rasterised near the size it is drawn at (in steps of a half power of two, so a
// picture drawn at many sizes makes few textures), else a placeholder in a colour made from the
// name; grey-scale copies made when first asked.
// Engine-internal: only the SDL backend includes this.
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class SdlSpriteCache {
public:
    struct Sprite {
        SDL_Texture* texture = nullptr;
        SDL_Texture* grey = nullptr;
        SDL_Surface* pixels = nullptr;  // kept to make the grey copy
        bool placeholder = false;
        SDL_Color tint{};               // the placeholder's colour, for its label
        float scale = 1;                // texture pixels per picture pixel (SVGs rasterised larger or smaller)
        struct Sized {
            SDL_Rect part{};
            int w = 0, h = 0;
            SDL_Color tint{255, 255, 255, 255};
            SDL_Texture* texture = nullptr;
            unsigned lastUse = 0;
        };
        std::vector<Sized> sized;       // stretched copies, the last few sizes drawn
    };

    explicit SdlSpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlSpriteCache();
    SdlSpriteCache(const SdlSpriteCache&) = delete;
    SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

    // scale: texture pixels wanted per picture pixel; only SVGs follow it.
    Sprite& Get(std::string_view name, float scale = 1);
    SDL_Texture* Grey(Sprite& sprite);
    // A part of the picture stretched once to a size in whole pixels and tinted (alpha aside),
    // kept for the last few asked: SDL's software renderer stretches a blended picture through
    // scratch surfaces at every draw and blends a tinted one by a slow generic path, while an
    // unstretched, untinted one is blended straight. Null when it cannot be made.
    SDL_Texture* Sized(Sprite& sprite, const SDL_Rect& part, int w, int h, SDL_Color tint);

    // The placeholder colour of a name: same name, same colour, on every run.
    static SDL_Color ColorOf(std::string_view name);

    // The rasterising step for a wanted scale of a picture of the given size: 2^(step/2).
    static int StepOf(float scale, float width, float height);

private:
    struct File {
        std::string path;  // empty: no picture, a placeholder
        bool svg = false;
        float width = 0, height = 0;
    };
    const File& FileOf(std::string_view name);
    Sprite Load(std::string_view name, const File& file, int step);
    void Finish(Sprite& s);
    SDL_Surface* Placeholder(std::string_view name);

    SDL_Renderer* renderer_;
    unsigned uses_ = 0;
    std::unordered_map<std::string, File> files_;
    std::unordered_map<std::string, Sprite> sprites_;  // by name, and "name@step" for SVGs
};

}  // namespace eng
