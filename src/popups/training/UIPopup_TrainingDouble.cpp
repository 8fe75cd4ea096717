/*
 * Ties the button message to a click sound; each Open stores the slot, resets the flag, and hides
 * and disables the currency display if there is one.
 */
#include "popups/training/UIPopup_TrainingDouble.h"

#include "core/SoundManager.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"

void UIPopup_TrainingDouble::Awake() {
    UIPopup::Awake();
    BindMessage("OnGetDouble", [this] { OnGetDouble(); });
}

void UIPopup_TrainingDouble::Open(int slot) {
    slotNo_ = slot;
    showAdsFlag = false;
    if (UIGoldGem* g = UIManager::instance()->GetGoldGem()) {
        g->Show(false, false, false);
        g->SetEnable(false);
    }
}

void UIPopup_TrainingDouble::OnGetDouble() { SoundManager::instance()->PlayButtonClick2(); }
