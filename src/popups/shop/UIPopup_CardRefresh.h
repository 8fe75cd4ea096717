#pragma once
// The gem refresh of the card offers: pays the configured gems and answers 1, after which the
// shop rolls new offers at once. Too few gems shows the notice and the popup stays. Every
// opening is answered exactly once: closed any other way (its close button, the back key) it
// answers 0.
#include <functional>
#include <optional>

#include "data/save/UserDataManager.h"
#include "flow/shell/UIPopup.h"

namespace eng {
class Text;
}

class UIPopup_CardRefresh : public UIPopup {
public:
    static constexpr int kTooFewGemsWord = 10088;

    void Open(std::function<void(int)> result);
    void OnRefreshNow();
    void ClosePopup() override;
    void OnClosed() override;

    void Awake() override;

private:
    eng::Text* price = nullptr;
    std::function<void(int)> finish;
    std::function<void(int)> answering_;
    int result_ = 0;
    int answer_ = 0;
    bool paid_ = false;
    // The gems paid and the offers rolled by the answer are stored in one save.
    std::optional<UserDataManager::SaveStep> step_;
};
