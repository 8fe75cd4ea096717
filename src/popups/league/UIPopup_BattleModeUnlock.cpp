/*
 * Hands the player's answer to the opener's callback once. The buttons go through Answer and other
 * closings through ClosePopup; whichever takes the callback first empties the field, so the second
 * finds nothing to call.
 */
#include "popups/league/UIPopup_BattleModeUnlock.h"

#include "core/SoundManager.h"

void UIPopup_BattleModeUnlock::Awake() {
    UIPopup::Awake();
    BindMessage("OnOK", [this] { OnOK(); });
    BindMessage("OnCancel", [this] { OnCancel(); });
}

void UIPopup_BattleModeUnlock::Open(std::function<void(int)> callback) { callbackResult = std::move(callback); }

void UIPopup_BattleModeUnlock::Answer(int result) {
    if (SoundManager::IsInstance()) SoundManager::instance()->PlayButtonClick2();
    // Taken before the close, so the close's own answer does not come too.
    auto callback = std::move(callbackResult);
    // A moved-from std::function has no specified content, so it is emptied explicitly.
    callbackResult = nullptr;
    OnClosePopup();
    if (callback) callback(result);
}

void UIPopup_BattleModeUnlock::OnOK() { Answer(1); }

void UIPopup_BattleModeUnlock::OnCancel() { Answer(0); }

void UIPopup_BattleModeUnlock::ClosePopup() {
    auto callback = std::move(callbackResult);
    callbackResult = nullptr;
    if (callback) callback(0);
}
