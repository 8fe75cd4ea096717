/*
 * Applies table values to the widgets that cards share: stars, words, gauges and the card kinds. A
 * null widget is skipped, so callers can pass on whatever their lookups gave them.
 */
#include "pages/widgets/CardRules.h"

#include "core/LocalizeManager.h"
#include "data/tables/LanguageInfo.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pages/widgets/UICardCharacter.h"
#include "pages/widgets/UICardSkill.h"
#include "pages/widgets/UICardWeapon.h"

namespace cards {

std::vector<eng::GameObject*> CollectStars(const eng::GameObject* holder) {
    std::vector<eng::GameObject*> stars;
    if (!holder) return stars;
    // These are plain pointers to children that the holder keeps, so the list must not be used
    // after the holder drops them.
    for (const auto& child : holder->children()) stars.push_back(child.get());
    return stars;
}

void ShowStars(const std::vector<eng::GameObject*>& stars, int level) {
    // Each star is set on or off, so a lower level also clears stars: level 3 lights indexes 0 and
    // 1 and switches the rest off.
    for (size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->SetActive(StarShown(static_cast<int>(i), level));
}

void SetWord(eng::Text* text, const LanguageInfo* word) {
    if (!text) return;
    if (!word) {
        text->SetText(LocalizeManager::kNoData);
        return;
    }
    text->SetText(word->Text);
    // A size of 0 or less in the table keeps the size the text already has.
    if (word->FontSize > 0) text->SetWordFontSize(word->FontSize);
}

void SetCharacterName(eng::Text* text, int characterNo) {
    if (!text) return;
    const TableCharacterInfo* row = TableManager::instance()->GetCharacterInfo(characterNo);
    // The manager is handed the word's key from the row; without a manager or a row, the word is
    // looked up and set once.
    if (row && LocalizeManager::IsInstance()) LocalizeManager::instance()->SetWordText(*text, row->Name);
    else SetWord(text, TableManager::instance()->GetCharacterName(characterNo));
}

void SetGauge(eng::Text* text, eng::Image* bar, const Gauge& g) {
    if (text) text->SetText(g.text);
    if (bar) bar->SetFillAmount(g.fill);
}

void FillCard(eng::GameObject* model, int itemType, int itemNo) {
    if (!model) return;
    switch (itemType) {
        case 1:
        case 4:
            if (auto* c = model->GetComponentInChildren<UICardCharacter>(true)) c->SetInfo(itemNo);
            break;
        case 2:
            if (auto* c = model->GetComponentInChildren<UICardWeapon>(true)) c->SetInfo(itemNo);
            break;
        case 3:
            if (auto* c = model->GetComponentInChildren<UICardSkill>(true)) c->SetInfo(itemNo);
            break;
        default:
            break;
    }
}

}  // namespace cards
