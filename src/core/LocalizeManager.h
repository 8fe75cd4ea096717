#pragma once
// Keeps every localised screen text so a change of language re-texts them all at once, and
// looks words up for texts that code fills ("no data" when a word is missing).
#include <string>
#include <vector>

#include "data/tables/LanguageInfo.h"
#include "data/types/LanguageType.h"
#include "core/SceneSingleton.h"
#include "engine/scene/Object.h"

class LanguageWordSource;
class UILocalize;
namespace eng { class Text; }

class LocalizeManager : public SceneSingleton<LocalizeManager> {
public:
    static constexpr const char* kNoData = "no data";

    // Another language table in place of TableManager's; it must live as long as this screen.
    void SetWordSource(const LanguageWordSource* source) { words = source; }
    const LanguageInfo* GetLanguageWord(int id, LanguageType language) const;

    void AddItem(UILocalize* item);
    // Re-texts every registered text still alive, in registration order; one failing text is
    // logged and the rest go on.
    void ChangeLanguage(LanguageType language);
    // The language texts take when they start: the last one applied.
    LanguageType currentLanguage() const { return language; }
    int itemCount() const { return static_cast<int>(itemList.size()); }

    // For texts filled by code: the word in the current language, or "no data" with size 0.
    LanguageInfo Word(int id) const;
    // Sets a text to a word and its font size, or to "no data" keeping its font size. The text
    // keeps the word: a change of language re-texts it, unless code wrote another text there since.
    void SetWordText(eng::Text& text, int id);

private:
    struct WordText {
        eng::WeakRef<eng::Text> text;
        int id = 0;
        std::string shown;  // what SetWordText wrote
    };
    void ApplyWord(eng::Text& text, int id) const;

    const LanguageWordSource* words = nullptr;
    std::vector<WordText> wordTexts_;
    std::vector<eng::WeakRef<UILocalize>> itemList;
    // Until start-up applies the saved language, the tables' own default display language.
    LanguageType language = LanguageType::ENG;
};
