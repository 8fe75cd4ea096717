#pragma once
// The chest pick: the drawn rewards laid out in up to 10 slots; the player picks as many as the
// chest allows, each pick granted and stored at once. When the picks are used up the skip button
// leaves and, where the chest offers it, a rewarded video opens one bonus pick that closes the
// popup 1.5 s later. In either tutorial the first pick closes it 2 s later.
//
// There is always a way out: the counted picks also end once every shown slot is picked (a
// batch smaller than its pick count), and at once for a pick count of 0. The bonus video is only
// offered while a slot is left to pick. The back key never closes this popup.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/UIMessage.h"
#include "core/UIMessageProcess.h"
#include "data/save/UserDataManager.h"
#include "data/tables/FindChestList.h"
#include "engine/audio/AudioClip.h"
#include "engine/time/Coroutine.h"
#include "flow/shell/UIPopup.h"
#include "popups/EconomyLinks.h"
#include "popups/VideoRequest.h"

class UIItem_ChestReward;
namespace eng {
class GameObject;
class Text;
}

class UIPopup_ChestOpen2 : public UIPopup {
public:
    static constexpr int kSlotCount = 10;
    static constexpr float kBonusCloseSeconds = 1.5f;
    static constexpr float kTutorialCloseSeconds = 2.0f;
    static constexpr int kNoNetworkWord = 430;
    static constexpr const char* kVideoLabel = "boxextra";

    UIPopup_ChestOpen2() : links_("UIPopup_ChestOpen2") {}

    void Open(const FindChestList& reward, std::function<void()> finish);
    void SelectItem(int index);
    void OnShowAds();
    void OnClose();
    void ClosePopup() override;
    void OnClosed() override;
    eng::GameObject* GetRewardItem() const;
    void SetPorts(const EconomyPorts& ports) { links_.Set(ports); }

    // Read by tests.
    int pickCount() const { return pickCount_; }
    int shownCount() const { return shownCount_; }
    bool showAdsMode() const { return showAdsMode_; }
    UIItem_ChestReward* slot(int index) const;

    // {"item": slot template, "slotStep": [x, y], "openSeconds": s (the chest's opening before the
    // tutorial points at a slot)}
    void Load(const nlohmann::json& values) override;
    // Heard as the chest opens.
    eng::AudioClip OpenSND;
    void Awake() override;
    void OnDestroy() override;

private:
    void ArrangeSlots(int shown);
    void BindWidgets();
    void MakeSlots();
    void ProcessMessage(const UIMessage& message);
    void Pick(int index);
    void EndCountedPicks();
    bool SlotLeftToPick() const;
    void LockSlots();
    void OnVideoAnswer(int result);
    void CloseLater(float seconds);
    eng::Task WaitThenClose(float seconds);
    eng::Task PointTutorial(bool firstPlay);

    eng::GameObject* goods = nullptr;
    eng::GameObject* itemParent = nullptr;
    eng::GameObject* buttonSkip = nullptr;
    eng::GameObject* buttonAds = nullptr;
    eng::Text* textOpenCount = nullptr;
    eng::GameObject* bonusText = nullptr;
    std::vector<UIItem_ChestReward*> itemList;
    eng::GameObject* createGoods = nullptr;
    int pickEnableCount_ = 0;
    int pickCount_ = 0;
    int adsPickCount_ = 0;
    int shownCount_ = 0;
    bool showAdsMode_ = false;
    bool closing_ = false;  // a last pick was made: the close is on its way
    // The chest's counted picks are stored with what opened it (the chest taken, the claim) in
    // one save, when they end or the popup closes.
    std::optional<UserDataManager::SaveStep> step_;
    std::function<void()> closePopup;
    std::function<void()> finished_;  // taken at the close, run once the popup is off the stack
    std::string itemTemplate_ = "ui/popups/chest/ChestRewardSlot";
    float openSeconds_ = 0.8f;
    std::array<float, 2> slotStep_{170, 200};
    float slotGrowth_ = 1;  // how far a few slots grow to fill their box
    EconomyLinks links_;
    VideoRequest video_;
    eng::Coroutine closeCo_;
    UIMessageProcess::ListenerId listener_ = 0;
    bool bound_ = false;
};
