#pragma once
// The training-double offer: a slot's popup with a double button. No offer exists yet, so the
// button only clicks; the popup hides the currency display while it is open.
#include "flow/shell/UIPopup.h"

class UIPopup_TrainingDouble : public UIPopup {
public:
    void Open(int slot);
    void OnGetDouble();

    int slotNo() const { return slotNo_; }
    bool videoPending() const { return showAdsFlag; }

    void Awake() override;

private:
    int slotNo_ = -1;
    bool showAdsFlag = false;
};
