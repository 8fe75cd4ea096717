#include "engine/render/LineBreak.h"

#include <algorithm>

namespace eng {

namespace {

// Characters no line may start with: closing marks, the long-vowel mark, small kana, iteration
// marks and the middle dot.
bool NoLineStart(char32_t c) {
    static const std::u32string kNo =
        U"ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ々ゝゞヽヾ"
        U"、。，．・：；？！‼⁇⁈⁉）］｝〕〉》」』】〙〗〟’”｠»ー～…‥゛゜"
        U",.:;?!)]}%";
    return kNo.find(c) != std::u32string::npos;
}

// Characters no line may end with: opening marks.
bool NoLineEnd(char32_t c) {
    static const std::u32string kNo = U"（［｛〔〈《「『【〘〖〝‘“｟«([{";
    return kNo.find(c) != std::u32string::npos;
}

}  // namespace

bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||   // radicals, punctuation, kana, CJK ideographs
           (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
           (c >= 0x20000 && c <= 0x2FFFF);
}

bool CanBreakBefore(const std::u32string& s, size_t i) {
    if (i == 0 || i >= s.size()) return false;
    const char32_t before = s[i - 1], at = s[i];
    if (before == U' ') return at != U' ';
    if (at == U' ') return false;
    // Korean breaks at its spaces like the Latin scripts; Chinese and Japanese anywhere.
    const auto cjk = [](char32_t c) { return IsIdeographic(c) && !(c >= 0xAC00 && c <= 0xD7AF); };
    if (!cjk(before) && !cjk(at)) return false;
    return !NoLineStart(at) && !NoLineEnd(before);
}

std::vector<std::pair<size_t, size_t>> WrapLines(const std::u32string& s, size_t b, size_t e, int wrapWidth,
                                                 const std::function<int(size_t, size_t)>& width) {
    std::vector<std::pair<size_t, size_t>> lines;
    auto add = [&](size_t from, size_t to) {
        while (to > from && s[to - 1] == U' ') --to;
        lines.emplace_back(from, to);
    };
    size_t start = b, lastBreak = b;
    for (size_t i = b; i < e; ++i) {
        if (s[i] == U' ') continue;
        if (i > start && CanBreakBefore(s, i)) lastBreak = i;
        if (wrapWidth > 0 && i > start && width(start, i + 1) > wrapWidth) {
            size_t cut = lastBreak > start ? lastBreak : i;
            // A forced break moves back past characters that may not start a line.
            if (cut == i)
                while (cut > start + 1 && NoLineStart(s[cut])) --cut;
            add(start, cut);
            start = cut;
            while (start < e && s[start] == U' ') ++start;
            lastBreak = start;
        }
    }
    add(start, e);
    return lines;
}

}  // namespace eng
