/*
 * Shows the word of WordCode in the text component of the same object, both at start and whenever
 * SetLanguage is called.
 */
#include "core/UILocalize.h"

#include <nlohmann/json.hpp>

#include "core/LocalizeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"

void UILocalize::Awake() {
    if (LocalizeManager* m = LocalizeManager::instance()) m->AddItem(this);
}

void UILocalize::Start() {
    if (LocalizeManager* m = LocalizeManager::instance()) SetLanguage(m->currentLanguage());
}

void UILocalize::SetLanguage(LanguageType language) {
    // The word is looked up before the text component, so a missing manager or word returns
    // without logging, even on an object that has no text.
    LocalizeManager* m = LocalizeManager::instance();
    const LanguageInfo* word = m ? m->GetLanguageWord(WordCode, language) : nullptr;
    if (!word) return;
    eng::Text* text = gameObject().GetComponent<eng::Text>();
    if (!text) {
        eng::Log::Error("SetLanguage Get Text is Null");
        return;
    }
    text->SetText(word->Text);
    text->SetWordFontSize(word->FontSize);
}

// Without the key, the code set so far stays.
void UILocalize::Load(const nlohmann::json& values) { WordCode = values.value("WordCode", WordCode); }
