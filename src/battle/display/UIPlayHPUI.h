#pragma once
// The name label of an overhead fighter bar (a slider 0 to 100 carrying this component).
#include <string>

#include "engine/scene/Component.h"

namespace eng {
class Text;
}

class UIPlayHPUI : public eng::Component {
public:
    void SetUserName(const std::string& text);
    const eng::Text* userNameText() const { return userName; }

    // Finds the label: the first text below the bar.
    void Awake() override;

private:
    eng::Text* userName = nullptr;
};
