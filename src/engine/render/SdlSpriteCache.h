#pragma once
// Textures of sprites for one SDL renderer, made on first use: the PNG from content/sprites/,
// or a placeholder in a colour made from the name; grey-scale copies made when first asked.
// Engine-internal: only the SDL backend includes this.
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

class SdlSpriteCache {
public:
    struct Sprite {
        SDL_Texture* texture = nullptr;
        SDL_Texture* grey = nullptr;
        SDL_Surface* pixels = nullptr;  // kept to make the grey copy
        bool placeholder = false;
        SDL_Color tint{};               // the placeholder's colour, for its label
    };

    explicit SdlSpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlSpriteCache();
    SdlSpriteCache(const SdlSpriteCache&) = delete;
    SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

    Sprite& Get(std::string_view name);
    SDL_Texture* Grey(Sprite& sprite);

    // The placeholder colour of a name: same name, same colour, on every run.
    static SDL_Color ColorOf(std::string_view name);

private:
    Sprite Load(std::string_view name);
    SDL_Surface* Placeholder(std::string_view name);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Sprite> sprites_;
};

}  // namespace eng
