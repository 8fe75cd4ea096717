#pragma once
// The starter goals: reach world-tour round 4, play a survival league match, play a
// three-against-three league match. The two league goals pay their configured reward when
// claimed; with all three done, claim-all pays the final set, ends the starter goals for good
// and shows the completion popup. Every opening works from the saved data alone.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetRef.h"
#include "flow/shell/UIPopup.h"
#include "popups/EconomyLinks.h"

#include "data/types/GameItemType.h"
#include "data/types/GameMode.h"

class UIPopup_StarterPack : public UIPopup {
public:
    static constexpr int kWorldTourGoalRound = 4;

    void Open();
    void CompleteAllState();
    void OnClaim02();
    void OnClaim03();
    void OnClaimAll();
    void OnOK() { OnClosePopup(); }
    void OnCancel() { OnClosePopup(); }
    // Grants one reward item; true when it made a character new to the player.
    bool RecvReward(GameItemType itemType, int item, int amount);
    void SetPorts(const EconomyPorts& ports) { links_.Set(ports); }
    int completeCount() const { return completeCount_; }

    void Awake() override;

private:
    void BindWidgets();
    void Claim(GameMode mode, eng::GameObject* button, eng::GameObject* complete, const char* event);

    eng::WidgetRef<eng::GameObject> ButtonClaim02{"Goal02/ButtonClaim"};
    eng::WidgetRef<eng::GameObject> ButtonClaim03{"Goal03/ButtonClaim"};
    eng::WidgetRef<eng::GameObject> ButtonClaimAll{"ButtonClaimAll"};
    eng::WidgetRef<eng::GameObject> Complete01{"Goal01/Complete"};
    eng::WidgetRef<eng::GameObject> Complete02{"Goal02/Complete"};
    eng::WidgetRef<eng::GameObject> Complete03{"Goal03/Complete"};
    eng::WidgetRef<eng::Text> ProgressText{"Progress/ProgressText"};
    eng::WidgetRef<eng::Image> ProgressGuage{"Progress/ProgressGuage"};
    int completeCount_ = 0;
    EconomyLinks links_{"UIPopup_StarterPack"};
    bool bound_ = false;
};
