#include "core/LocalizeManager.h"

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

void LocalizeManager::SetWordText(eng::Text& text, int id) const {
    if (const LanguageInfo* w = GetLanguageWord(id, language)) {
        text.SetText(w->Text);
        text.SetFontSize(w->FontSize);
    } else {
        text.SetText(kNoData);
    }
}
