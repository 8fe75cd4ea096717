/*
 * Opens the review page through the installed web-address opener and notes a success in the player
 * record; the popup closes whether or not that worked.
 */
#include "popups/settings/UIPopup_Rate.h"

#include "core/Settings.h"
#include "data/save/UserDataManager.h"
#include "engine/util/Log.h"
#include "popups/settings/IWebAddressOpener.h"

namespace {

IWebAddressOpener* opener_ = nullptr;
bool openerMissingLogged_ = false;

}  // namespace

void UIPopup_Rate::SetWebOpener(IWebAddressOpener* opener) {
    opener_ = opener;
    // A newly set opener, even null, allows the missing-opener error to be logged once more.
    openerMissingLogged_ = false;
}

void UIPopup_Rate::Awake() {
    UIPopup::Awake();
    BindMessage("OnReview", [this] { OnReview(); });
}

void UIPopup_Rate::OnReview() {
    if (!opener_) {
        if (!openerMissingLogged_) eng::Log::Error("UIPopup_Rate: no web-address opener is installed");
        openerMissingLogged_ = true;
    } else if (opener_->OpenWebAddress(SettingText(kReviewPageSetting))) {
        // Set only after the opener reported success.
        UserDataManager::instance()->SetReviewState(1);
    } else {
        // Not opened: the invitation comes again at the next fifth win.
        eng::Log::Warning("UIPopup_Rate: the review page could not be opened");
    }
    OnClosePopup();
}
