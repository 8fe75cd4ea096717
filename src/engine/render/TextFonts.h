#pragma once
// Which fonts draw texts. The display language (a name such as "KOR" or "AR-XA") picks its own
// faces first, then the shared fallbacks (content/fonts.json); every character is drawn with the
// first face of that chain that has it, so a Thai word with digits or an Arabic one with a
// fighter's Latin name still shows every glyph. Font files are looked up in content/fonts, then
// in the system's font folders.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct FontFace {
    std::string path;  // the font file found
    long index = 0;    // the face inside a collection (.ttc)
};

class TextFonts {
public:
    // The language texts are drawn for from now on; "" is the fallbacks alone.
    static void SetLanguage(std::string_view language);
    static const std::string& Language();
    // The faces tried for a language, in order; files that are not found are left out.
    static const std::vector<FontFace>& Chain(const std::string& language);
    // The characters of the text that no face of the language's chain has (spaces, line breaks
    // and other invisible characters aside); empty when every glyph is there.
    static std::u32string MissingGlyphs(const std::string& language, std::string_view text);
};

// Characters that draw nothing of their own: spaces, line breaks, joiners and direction marks.
bool IsInvisible(char32_t c);
// Letters written right to left (the Arabic blocks).
bool IsRightToLeft(char32_t c);

}  // namespace eng
