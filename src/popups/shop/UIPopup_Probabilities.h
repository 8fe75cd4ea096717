#pragma once
// The drop chances of every chest the shop sells: per chest a heading (its model and name), then
// one line per reward kind with the amount and the chance, in a list that scrolls when it is
// longer than the view. The lines are built at the first opening (the tables are loaded by then);
// their words are set again at each, so a language change is seen at once.
#include <string>
#include <vector>

#include "flow/shell/UIPopup.h"

namespace eng {
class GameObject;
class RectTransform;
class ScrollRect;
}

class UIPopup_Probabilities : public UIPopup {
public:
    // Called by the popup stack once the popup is on it.
    void Open();
    // The chests shown, in the shop's order (read by tests).
    const std::vector<int>& chests() const { return chests_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }

    // {"heading": template, "row": template, "headingHeight": h, "rowHeight": h}
    void Load(const nlohmann::json& values) override;
    void Awake() override;

private:
    struct Line {
        eng::GameObject* object = nullptr;
        int word = 0;
        std::string amount;
        std::string chance;
        std::string goods;  // headings only
        bool heading = false;
    };
    void Build();
    void Place(Line line, float height, float& y);
    void ShowWords();

    eng::ScrollRect* scroll_ = nullptr;
    eng::RectTransform* content_ = nullptr;
    std::vector<int> chests_;
    std::vector<Line> lines_;
    std::string headingTemplate_ = "ui/popups/shop/ProbabilityHeading";
    std::string rowTemplate_ = "ui/popups/shop/ProbabilityRow";
    float headingHeight_ = 64;
    float rowHeight_ = 42;
    bool built_ = false;
};
