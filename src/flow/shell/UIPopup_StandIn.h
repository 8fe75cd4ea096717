#pragma once
// The popup of a screen that is still to come: its name and a close button. Closing it answers
// whatever its opener was handed (a finish action, a result), so the caller's flow goes on.
#include <functional>

#include "flow/shell/UIPopup.h"

namespace eng {
class Text;
}

class UIPopup_StandIn : public UIPopup {
public:
    // Runs once when the popup is taken off the stack; a later Open replaces it.
    void Open(std::function<void()> onClose = {});
    void ClosePopup() override;

    void Awake() override;

private:
    std::function<void()> onClose_;
};
