/*
 * Finds the characters of a text that no font of a language can draw, by asking SDL_ttf about each
 * face.
 */
#include <SDL_ttf.h>

#include <algorithm>
#include <map>

#include "engine/render/TextFonts.h"
#include "engine/util/Utf8.h"

namespace eng {

std::u32string TextFonts::MissingGlyphs(const std::string& language, std::string_view text) {
    // Faces stay open between calls; one that failed to open is kept as null and not tried again.
    static std::map<std::pair<std::string, long>, TTF_Font*> opened;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        // Without SDL_ttf nothing can be checked, so the whole text counts as missing, invisible
        // characters included.
        const auto all = DecodeUtf8(text);
        return {all.begin(), all.end()};
    }
    std::vector<TTF_Font*> fonts;
    for (const FontFace& f : Chain(language)) {
        auto [it, fresh] = opened.try_emplace({f.path, f.index}, nullptr);
        if (fresh) it->second = TTF_OpenFontIndex(f.path.c_str(), 16, f.index);
        if (it->second) fonts.push_back(it->second);
    }
    std::u32string missing;
    for (char32_t c : DecodeUtf8(text)) {
        if (IsInvisible(c)) continue;
        // With no font open this holds for every character. A missing character is added each time
        // it occurs.
        if (std::none_of(fonts.begin(), fonts.end(), [c](TTF_Font* f) { return TTF_GlyphIsProvided32(f, c) != 0; }))
            missing += c;
    }
    return missing;
}

}  // namespace eng
