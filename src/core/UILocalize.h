#pragma once
// A screen text's word code. It registers with LocalizeManager when created (and stays
// registered) and takes the current language when it starts.
#include "data/types/LanguageType.h"
#include "engine/scene/Component.h"

class UILocalize : public eng::Component {
public:
    int WordCode = 0;

    // A missing word leaves the text as it is; no text component logs and changes nothing.
    void SetLanguage(LanguageType language);

    void Awake() override;
    void Start() override;
    // {"WordCode": n}
    void Load(const nlohmann::json& values) override;
};
