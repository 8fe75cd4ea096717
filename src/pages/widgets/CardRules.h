#pragma once
// The two display rules every level and card display follows: the level stars (star i, from 0,
// shows exactly when i < level - 1, so level 1 shows none and level 8 seven) and the card
// gauge towards the next level (the level list's element at index lv is the next step; none
// means the top level: the count and "/MAX" over a full gauge).
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng
struct LanguageInfo;

namespace cards {

inline bool StarShown(int index, int level) { return index < level - 1; }

struct Gauge {
    std::string text;
    float fill = 0;
    bool isMax = false;
    int need = 0;    // cards of the next step (0 at the top level)
    int price = 0;   // gold of the next step
    bool enough = false;  // the cards held reach the next step's need
};

// n cards held at level lv over a level list of rows with UpgradeAmount and Price. A next step
// that needs no cards shows an empty gauge and never counts as enough.
template <class Row>
Gauge GaugeOf(int n, int lv, const std::vector<Row>* list, std::string_view separator) {
    Gauge g;
    if (!list || lv < 0 || static_cast<int>(list->size()) < lv + 1) {
        g.isMax = true;
        g.text = std::to_string(n) + "/MAX";
        g.fill = 1;
        return g;
    }
    const Row& next = (*list)[static_cast<size_t>(lv)];
    g.need = next.UpgradeAmount;
    g.price = next.Price;
    g.text = std::to_string(n) + std::string(separator) + std::to_string(g.need);
    if (g.need <= 0) return g;
    g.enough = n >= g.need;
    g.fill = g.enough ? 1.0f : static_cast<float>(n) / static_cast<float>(g.need);
    return g;
}

// The children of a star holder, in child order (collected once when a widget is made).
std::vector<eng::GameObject*> CollectStars(const eng::GameObject* holder);
// Shows every star of the row by the level rule (a row holds one star per level past the first).
void ShowStars(const std::vector<eng::GameObject*>& stars, int level);
// A word into a text with its font size, or "no data" keeping the font size.
void SetWord(eng::Text* text, const LanguageInfo* word);
// A character's name that follows a change of language ("no data" for an unknown character).
void SetCharacterName(eng::Text* text, int characterNo);
void SetGauge(eng::Text* text, eng::Image* bar, const Gauge& g);
// Names the card a card model shows: a character (kinds 1 and 4), the weapon of a character (2)
// or a skill (3), on the model's card widget of that kind; anything else leaves it as it is.
void FillCard(eng::GameObject* model, int itemType, int itemNo);

}  // namespace cards
