#include "engine/render/SdlTextCache.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/render/LineBreak.h"
#include "engine/render/TextFonts.h"
#include "engine/util/Log.h"
#include "engine/util/Utf8.h"

namespace eng {
namespace {

constexpr long kKeepFrames = 120;
constexpr int kMinFontSize = 4, kMaxFontSize = 200;
// Laying out and rendering a text costs more than its length: past this many characters the
// rest is not drawn, so no text can hold up a frame (the game's own texts are far shorter).
constexpr size_t kMaxDrawnChars = 256;

// Spaces and punctuation take the direction of the letters around them.
bool IsNeutral(char32_t c) {
    if (IsInvisible(c)) return true;
    if (c < 0x80) return !std::isalnum(static_cast<int>(c));
    return (c >= 0x2000 && c <= 0x206F) || c == 0x060C || c == 0x061B || c == 0x061F || c == 0x06D4;
}

// The writing system HarfBuzz shapes a run as: Arabic letters join, Thai and Myanmar marks stack.
const char* ScriptOf(std::u32string_view run) {
    for (char32_t c : run) {
        if (IsNeutral(c) || (c >= '0' && c <= '9')) continue;
        if (IsRightToLeft(c)) return c < 0x0600 ? "Hebr" : "Arab";
        if (c >= 0x0E00 && c <= 0x0E7F) return "Thai";
        if (c >= 0x1000 && c <= 0x109F) return "Mymr";
        if ((c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF)) return "Hang";
        if (c >= 0x3040 && c <= 0x30FF) return "Hira";
        if ((c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF)) return "Hani";
        if (c >= 0x0400 && c <= 0x04FF) return "Cyrl";
        return "Latn";
    }
    return "Latn";
}

std::string Utf8(std::u32string_view s) {
    std::string out;
    for (char32_t c : s) AppendUtf8(out, c);
    return out;
}

void Shape(TTF_Font* font, bool rtl, std::u32string_view run) {
    TTF_SetFontDirection(font, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, ScriptOf(run));
}

struct Run {
    TTF_Font* font = nullptr;
    bool rtl = false;
    std::u32string text;
};

}  // namespace

SdlTextCache::SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Warning(fmt::format("text drawing is off: {}", TTF_GetError()));
        return;
    }
    ready_ = !TextFonts::Chain("").empty();
    if (!ready_) Log::Warning("no font found: texts are not drawn");
}

SdlTextCache::~SdlTextCache() {
    for (auto& [key, line] : lines_) SDL_DestroyTexture(line.texture);
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* SdlTextCache::Font(const FontKey& key) {
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(key.path.c_str(), key.size, key.index);
    if (!f) Log::Warning(fmt::format("font {} could not be opened at size {}: {}", key.path, key.size, TTF_GetError()));
    fonts_[key] = f;
    return f;
}

SDL_Surface* SdlTextCache::Render(std::string_view text, int fontSize, int wrapWidth, int align) {
    const int size = std::clamp(fontSize, kMinFontSize, kMaxFontSize);
    std::vector<TTF_Font*> fonts;
    for (const FontFace& f : TextFonts::Chain(TextFonts::Language()))
        if (TTF_Font* font = Font({f.path, f.index, size})) fonts.push_back(font);
    if (fonts.empty()) return nullptr;
    const std::vector<char32_t> decoded = DecodeUtf8(text);
    const std::u32string cps(decoded.begin(), decoded.end());
    const size_t n = cps.size();

    // Each character's face: the first of the chain that has it; spaces and punctuation stay
    // with the face before them when it has them too.
    std::vector<TTF_Font*> face(n, fonts.front());
    for (size_t i = 0; i < n; ++i) {
        const char32_t c = cps[i];
        if (i > 0 && IsNeutral(c) && TTF_GlyphIsProvided32(face[i - 1], c)) {
            face[i] = face[i - 1];
            continue;
        }
        for (TTF_Font* f : fonts)
            if (TTF_GlyphIsProvided32(f, c)) {
                face[i] = f;
                break;
            }
    }
    // Directions: letters and digits are strong; a run of neutrals between two strongs of one
    // direction takes it, otherwise the direction of its paragraph.
    std::vector<signed char> dir(n, 0);  // 1 right to left, -1 left to right, 0 neutral
    bool anyRtl = false;
    for (size_t i = 0; i < n; ++i)
        if (!IsNeutral(cps[i])) {
            dir[i] = IsRightToLeft(cps[i]) ? 1 : -1;
            anyRtl = anyRtl || dir[i] == 1;
        }
    const bool oneFace = std::all_of(face.begin(), face.end(), [&](TTF_Font* f) { return f == face.front(); });
    if (oneFace && !anyRtl && cps.find(U'\n') == std::u32string::npos) {
        // One line in one face: drawn whole. More lines are laid out below, so that they break
        // where their language allows and line up as the block does.
        TTF_Font* font = face.empty() ? fonts.front() : face.front();
        Shape(font, false, cps);
        const std::string s(text);
        int w = 0, h = 0;
        if (wrapWidth <= 0 || (TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 && w <= wrapWidth))
            return TTF_RenderUTF8_Blended(font, s.c_str(), SDL_Color{255, 255, 255, 255});
    }

    struct Line {
        std::vector<SDL_Surface*> pieces;  // in visual order, left to right
        std::vector<int> ascents;          // each piece's face ascent: pieces meet on one baseline
        int w = 0, h = 0, ascent = 0;
        bool rtl = false;
    };
    std::vector<Line> lines;
    auto runsOf = [&](size_t b, size_t e) {
        std::vector<Run> runs;
        for (size_t i = b; i < e; ++i) {
            const bool rtl = dir[i] == 1;
            if (runs.empty() || runs.back().font != face[i] || runs.back().rtl != rtl) runs.push_back({face[i], rtl, {}});
            runs.back().text += cps[i];
        }
        return runs;
    };
    auto width = [&](size_t b, size_t e) {
        int total = 0;
        for (const Run& r : runsOf(b, e)) {
            int w = 0, h = 0;
            Shape(r.font, r.rtl, r.text);
            TTF_SizeUTF8(r.font, Utf8(r.text).c_str(), &w, &h);
            total += w;
        }
        return total;
    };
    auto addLine = [&](size_t b, size_t e, bool paraRtl) {
        while (e > b && cps[e - 1] == ' ') --e;
        Line line;
        line.rtl = paraRtl;
        std::vector<Run> runs = runsOf(b, e);
        // Right to left: the direction groups swap ends, and the faces inside a right-to-left
        // group too; a left-to-right group (a name, a number) keeps its own order.
        if (paraRtl) {
            std::vector<Run> visual;
            for (size_t g = runs.size(); g > 0;) {
                size_t start = g - 1;
                while (start > 0 && runs[start - 1].rtl == runs[g - 1].rtl) --start;
                if (runs[g - 1].rtl)
                    for (size_t k = g; k > start; --k) visual.push_back(std::move(runs[k - 1]));
                else
                    for (size_t k = start; k < g; ++k) visual.push_back(std::move(runs[k]));
                g = start;
            }
            runs = std::move(visual);
        }
        int descent = 0;
        line.h = TTF_FontLineSkip(fonts.front());
        line.ascent = TTF_FontAscent(fonts.front());
        descent = -TTF_FontDescent(fonts.front());
        for (const Run& r : runs) {
            Shape(r.font, r.rtl, r.text);
            SDL_Surface* piece = TTF_RenderUTF8_Blended(r.font, Utf8(r.text).c_str(), SDL_Color{255, 255, 255, 255});
            if (!piece) continue;
            line.pieces.push_back(piece);
            line.ascents.push_back(TTF_FontAscent(r.font));
            line.w += piece->w;
            line.ascent = std::max(line.ascent, TTF_FontAscent(r.font));
            descent = std::max(descent, -TTF_FontDescent(r.font));
            line.h = std::max(line.h, TTF_FontLineSkip(r.font));
        }
        line.h = std::max(line.h, line.ascent + descent);
        lines.push_back(std::move(line));
    };
    for (size_t b = 0; b <= n;) {
        size_t e = b;
        while (e < n && cps[e] != '\n') ++e;
        // Neutrals between strongs of one direction take it; the rest the paragraph's.
        signed char para = -1;
        for (size_t i = b; i < e; ++i)
            if (dir[i] != 0) {
                para = dir[i];
                break;
            }
        for (size_t i = b; i < e;) {
            if (dir[i] != 0) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < e && dir[j] == 0) ++j;
            const signed char before = i > b ? dir[i - 1] : para, after = j < e ? dir[j] : para;
            std::fill(dir.begin() + static_cast<long>(i), dir.begin() + static_cast<long>(j), before == after ? before : para);
            i = j;
        }
        for (const auto& [from, to] : WrapLines(cps, b, e, wrapWidth, width)) addLine(from, to, para == 1);
        b = e + 1;
    }

    int w = 1, h = 0;
    for (const Line& l : lines) {
        w = std::max(w, l.w);
        h += l.h;
    }
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
    int y = 0;
    for (Line& l : lines) {
        int x = align == 1 ? (w - l.w) / 2 : (align == 2) != l.rtl ? w - l.w : 0;
        for (size_t k = 0; k < l.pieces.size(); ++k) {
            SDL_Surface* piece = l.pieces[k];
            if (out) {
                SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
                // Faces of other heights are lowered to the tallest one's baseline.
                SDL_Rect dst{x, y + l.ascent - l.ascents[k], piece->w, piece->h};
                SDL_BlitSurface(piece, nullptr, out, &dst);
            }
            x += piece->w;
            SDL_FreeSurface(piece);
        }
        y += l.h;
    }
    return out;
}

const SdlTextCache::Line* SdlTextCache::Get(std::string_view whole, int fontSize, int wrapWidth, int align) {
    if (whole.empty() || !hasFont()) return nullptr;
    const std::string_view text = Utf8Prefix(whole, kMaxDrawnChars);
    // The same text may be drawn with other faces in another language (Chinese and Japanese).
    std::string key = TextFonts::Language() + '\x1f' + std::to_string(fontSize) + ':' + std::to_string(wrapWidth) + ':' +
                      std::to_string(align) + ':';
    key.append(text);
    if (auto it = lines_.find(key); it != lines_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    Line line;
    line.lastUsed = frame_;
    if (SDL_Surface* surface = Render(text, fontSize, wrapWidth, align)) {
        line.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        line.w = surface->w;
        line.h = surface->h;
        SDL_FreeSurface(surface);
        if (line.texture) SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
    }
    auto& stored = lines_[key] = line;
    return stored.texture ? &stored : nullptr;
}

int SdlTextCache::FitSize(std::string_view whole, int fontSize, int boxWidth, int boxHeight, int align) {
    if (whole.empty() || !hasFont() || boxWidth < 1) return fontSize;
    const std::string_view text = Utf8Prefix(whole, kMaxDrawnChars);
    std::string key = TextFonts::Language() + '\x1f' + std::to_string(fontSize) + ':' + std::to_string(boxWidth) + 'x' +
                      std::to_string(boxHeight) + ':' + std::to_string(align) + ':';
    key.append(text);
    if (auto it = fits_.find(key); it != fits_.end()) return it->second;
    const int smallest = std::max(kMinFontSize, (fontSize + 1) / 2);
    int size = fontSize;
    for (; size > smallest; --size) {
        const Line* line = Get(text, size, boxWidth, align);
        if (!line) return fontSize;
        if (line->w > boxWidth + 1) continue;
        if (line->h <= boxHeight + 1) break;
        const Line* own = Get(text, size, 0, align);  // broken only where the text breaks
        if (own && line->h <= own->h) break;
    }
    // One word (a name, a Japanese or Chinese label, which may break between any two letters)
    // is drawn a little smaller on one line rather than with its last letters on a line of
    // their own.
    if (text.find(' ') == std::string_view::npos && text.find('\n') == std::string_view::npos)
        for (int s = size; s >= std::max(smallest, (fontSize * 3 + 3) / 4); --s) {
            const Line* line = Get(text, s, boxWidth, align);
            const Line* own = Get(text, s, 0, align);
            if (!line || !own) break;
            if (line->h <= own->h && line->w <= boxWidth + 1) {
                size = s;
                break;
            }
        }
    if (fits_.size() > 4096) fits_.clear();  // texts come and go (counts, times): no long memory
    fits_[key] = size;
    return size;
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
