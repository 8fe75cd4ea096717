#pragma once
// The notice that the league modes are open now; its OK leads to the main lobby page (through
// the opener's callback: 1 OK, 0 Cancel).
#include <functional>

#include "flow/shell/UIPopup.h"

class UIPopup_BattleModeUnlock : public UIPopup {
public:
    void Open(std::function<void(int)> callback);
    void OnOK();
    void OnCancel();
    // Closed without a button (the back key): as Cancel.
    void ClosePopup() override;

    void Awake() override;

private:
    void Answer(int result);

    std::function<void(int)> callbackResult;
};
