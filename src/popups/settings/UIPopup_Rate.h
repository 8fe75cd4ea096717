#pragma once
// The invitation to rate the game, offered after every fifth won match until the player went
// to the review page from it.
#include "flow/shell/UIPopup.h"

class IWebAddressOpener;

class UIPopup_Rate : public UIPopup {
public:
    // The settings key of the review page's address.
    static constexpr const char* kReviewPageSetting = "pages/review";

    // Installed once at start-up; the popup does not own it.
    static void SetWebOpener(IWebAddressOpener* opener);

    // Opens the review page and closes; the invitation is not offered again once it opened.
    void OnReview();

    void Awake() override;
};
