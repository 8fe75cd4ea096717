#pragma once
// Where a wrapped line may end: at spaces, and between the characters of Chinese, Japanese and
// Korean text, except that no line starts with a long-vowel mark, a small kana or closing
// punctuation, and none ends with an opening bracket.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

bool IsIdeographic(char32_t c);
// May a line start with s[i] (after a break between s[i - 1] and s[i])?
bool CanBreakBefore(const std::u32string& s, size_t i);

// Greedy wrapping of s[b, e): the [start, end) of each line; `width` measures s[from, to) in
// pixels. Spaces at a break go with neither line. A run wider than a line with no break inside
// breaks between characters, still never before a character that may not start a line.
std::vector<std::pair<size_t, size_t>> WrapLines(const std::u32string& s, size_t b, size_t e, int wrapWidth,
                                                 const std::function<int(size_t, size_t)>& width);

}  // namespace eng
