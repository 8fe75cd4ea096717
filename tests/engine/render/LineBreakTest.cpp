// Wrapped lines break where their language allows: Latin and Korean at spaces, Chinese and
// Japanese between characters, and no line starts with a long-vowel mark, a small kana or
// closing punctuation. Every character measures 10 px here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/LineBreak.h"

namespace {

// Cuts s into the text of its lines. WrapLines yields half-open index ranges, and the space at a
// break belongs to neither line: at 100 px "Open the chest" (140 px) gives "Open the" and "chest".
std::vector<std::u32string> Wrap(const std::u32string& s, int width) {
    std::vector<std::u32string> out;
    const auto measure = [](size_t from, size_t to) { return static_cast<int>(to - from) * 10; };
    for (const auto& [from, to] : eng::WrapLines(s, 0, s.size(), width, measure)) out.push_back(s.substr(from, to - from));
    return out;
}

// The width is in pixels, so 40 holds four characters.
struct Case {
    const char* what;
    std::u32string text;
    int width;
    std::vector<std::u32string> lines;
};

class LineBreak : public testing::TestWithParam<Case> {};

TEST_P(LineBreak, LinesBreakWhereTheLanguageAllows) {
    const Case& c = GetParam();
    EXPECT_EQ(Wrap(c.text, c.width), c.lines) << c.what;
}

// In the punctuation case six characters fit, which would leave "。" alone on line two, so "た"
// moves down with it. Test names use the index because gtest accepts no spaces in them; the
// description is printed on failure instead.
INSTANTIATE_TEST_SUITE_P(
    Table, LineBreak,
    testing::Values(
        Case{"latin at the space", U"Open the chest", 100, {U"Open the", U"chest"}},
        Case{"a word wider than the line", U"abcdefghijkl", 50, {U"abcde", U"fghij", U"kl"}},
        Case{"korean at the space only", U"상자를 여세요", 40, {U"상자를", U"여세요"}},
        Case{"japanese between characters", U"ゲームをはじめる", 40, {U"ゲームを", U"はじめる"}},
        Case{"no line starts with the long-vowel mark", U"アップグレード", 30, {U"アップ", U"グレー", U"ド"}},
        Case{"no line starts with a small kana", U"キャラクター", 20, {U"キャ", U"ラク", U"ター"}},
        Case{"closing punctuation stays on its line", U"完了しました。", 60, {U"完了しまし", U"た。"}},
        Case{"an opening bracket goes with what follows", U"新しい「剣」", 40, {U"新しい", U"「剣」"}},
        Case{"chinese between characters", U"升级完成了", 30, {U"升级完", U"成了"}}),
    [](const testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

TEST(LineBreakRule, NeverBeforeTheLongVowelMarkOrASmallKana) {
    // Index 1 asks about the gap between the two characters. Only "ッテ" may split: its small kana
    // stands before the gap, not after it.
    for (const std::u32string s : {U"アー", U"キャ", U"ッテ", U"すっ", U"ね。"})
        EXPECT_EQ(eng::CanBreakBefore(s, 1), s[1] == U'テ') << static_cast<int>(s[1]);
}

}  // namespace
