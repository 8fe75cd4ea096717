#include "core/LocalizeManager.h"

#include <algorithm>
#include <exception>

#include "core/LanguageWordSource.h"
#include "core/UILocalize.h"
#include "data/tables/TableManager.h"
#include "engine/render/TextFonts.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"

const LanguageInfo* LocalizeManager::GetLanguageWord(int id, LanguageType language) const {
    if (language == LanguageType::NONE) return nullptr;
    if (words) return words->GetLanguageWord(id, language);
    TableManager* tables = TableManager::instance();
    return tables ? tables->GetLanguageWord(id, language) : nullptr;
}

void LocalizeManager::AddItem(UILocalize* item) {
    if (item) itemList.emplace_back(item);
}

void LocalizeManager::ChangeLanguage(LanguageType newLanguage) {
    language = newLanguage;
    // Texts are drawn in this language's fonts from now on.
    if (newLanguage != LanguageType::NONE) eng::TextFonts::SetLanguage(LanguageData::ColumnName(newLanguage));
    // The texts code filled with a word, unless the code has written something else there since.
    std::erase_if(wordTexts_, [](const WordText& w) { return !w.text.get(); });
    for (WordText& w : wordTexts_) {
        eng::Text* text = w.text.get();
        if (text->text() != w.shown) continue;
        ApplyWord(*text, w.id);
        w.shown = text->text();
    }
    // By index: a text may make further texts while it is re-texted.
    for (size_t i = 0; i < itemList.size(); ++i) {
        UILocalize* item = itemList[i].get();
        if (!item) continue;  // its object was destroyed
        try {
            item->SetLanguage(newLanguage);
        } catch (const std::exception&) {
            eng::Log::Error("ChangeLanguage Error");
        }
    }
}

LanguageInfo LocalizeManager::Word(int id) const {
    if (const LanguageInfo* w = GetLanguageWord(id, language)) return *w;
    return {kNoData, 0};
}

void LocalizeManager::ApplyWord(eng::Text& text, int id) const {
    if (const LanguageInfo* w = GetLanguageWord(id, language)) {
        text.SetText(w->Text);
        text.SetWordFontSize(w->FontSize);
    } else {
        text.SetText(kNoData);
    }
}

void LocalizeManager::SetWordText(eng::Text& text, int id) {
    ApplyWord(text, id);
    for (WordText& w : wordTexts_)
        if (w.text.get() == &text) {
            w.id = id;
            w.shown = text.text();
            return;
        }
    // Texts of destroyed objects go before the list grows.
    if (wordTexts_.size() == wordTexts_.capacity())
        std::erase_if(wordTexts_, [](const WordText& w) { return !w.text.get(); });
    wordTexts_.push_back({eng::WeakRef<eng::Text>(&text), id, text.text()});
}
