#pragma once
// What the two match result popups share: the currency reward flown into the top bar, the card
// or chest reward with a claim button (a reward the match end already saved: shown, never
// credited again) or a reward-video offer, the chest and card popups that follow a watched
// video, the back key and leaving through the game flow's EndPlay. UIPopup_GameResult and
// UIPopup_BattleModeGameResult add the art, the posed fighters and the rank boxes of their own.
//
// Leaving runs EndPlay exactly once per opening; a video answer counts once, and only for the
// latest request of this opening; the back key acts only while this popup is the top one.
#include <functional>
#include <string>

#include "data/tables/FindChestList.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"
#include "engine/time/Coroutine.h"
#include "engine/util/Math.h"
#include "flow/shell/UIPopup.h"

struct GameResultInfo;
class ITutorialHooks;
class UIPopupManager;
namespace eng {
class Animation;
class GameObject;
class Image;
class Text;
}  // namespace eng

class UIPopup_ResultBase : public UIPopup {
public:
    static constexpr int kNoNetworkWord = 430;
    static constexpr float kAdsBlockSeconds = 1.0f;
    static constexpr float kFlySeconds = 0.5f;

    void SetInfo(GameResultInfo& resultInfo);
    void OnExit();
    void OnOpenChest();
    void OnClaimChest();
    void OpenChest();
    void OpenMoreCard();
    void GetCard();
    void AccuireItem();
    void OnAnimFinish() { canExit = true; }
    virtual void OnAnimTutorialOpen1() = 0;
    virtual void OnAnimTutorialOpen2() = 0;
    void OnShareGIF() {}  // sharing a clip of the match is not offered
    void SetChestShopInfo();
    void ShowWait(float seconds, std::function<void()> callback);
    void StartAttach(eng::GameObject* target, eng::GameObject* item, std::function<void()> finish);

    bool OnBackKey() override;

    // Read by tests.
    bool exitAllowed() const { return canExit; }
    bool videoBlocked() const { return showAdsFlag; }
    int endPlayCount() const { return endPlays_; }
    const std::string& openingClip() const { return openingClip_; }
    eng::GameObject* chestModel() const { return chestObject.get(); }

    // {"WinSND": clip, "LoseSND": clip}: played as the outcome art shows.
    void Load(const nlohmann::json& values) override;
    void Awake() override;

    eng::AudioClip WinSND;
    eng::AudioClip LoseSND;

protected:
    // The parts that differ between the two popups.
    virtual const char* OpeningClipName() const = 0;
    virtual void BindOwnWidgets() = 0;
    virtual void ShowArt(int result) = 0;
    virtual void PoseFighters() = 0;
    virtual void ReturnFighters() = 0;
    virtual void ShowStandings() = 0;
    virtual void StopArtClips() = 0;
    // The video is skipped and the chest opened at once (a tutorial).
    virtual bool OpensWithoutVideo() const = 0;
    virtual bool SendsVideoEvents() const = 0;
    // The lost-match tutorial's own chest; false when there is none.
    virtual bool TutorialChest(FindChestList& /*list*/) const { return false; }
    virtual void TutorialReturnLobby() = 0;

    ITutorialHooks& Tutorial() const;
    UIPopupManager* Popups() const;
    void LogVideoEvent(const char* name) const;
    void OnVideoAnswer(int code);
    void ShowButtons(bool offer);
    static void PlayClip(eng::GameObject* object, const char* clip);
    static void StopClips(eng::GameObject* object);

    eng::Task WaitClose();
    eng::Task WaitThen(float seconds, std::function<void()> callback);
    eng::Task FlyCopy(eng::WeakRef<eng::GameObject> copy, eng::Vec3 to, eng::Vec3 scaleTo, float seconds,
                      std::function<void()> finish);

    eng::GameObject* NoChest = nullptr;
    eng::GameObject* RewardChest = nullptr;
    eng::GameObject* goodsChest = nullptr;
    eng::Image* iconReward = nullptr;
    eng::Text* rewardRewardAmount = nullptr;
    eng::Text* rewardChestAmount = nullptr;
    eng::GameObject* buttonSkip = nullptr;
    eng::GameObject* buttonShowAds = nullptr;
    eng::GameObject* buttonOpen = nullptr;
    eng::GameObject* loseNotification = nullptr;
    eng::GameObject* Ranking = nullptr;
    eng::GameObject* Main_ChestShop = nullptr;
    eng::GameObject* Main_ChestShopGoods = nullptr;

    GameResultInfo* resultInfo = nullptr;
    eng::WeakRef<eng::GameObject> chestObject;
    bool showAdsFlag = false;
    bool showLoseNotification = false;
    bool canExit = false;

private:
    void BindWidgets();

    std::string openingClip_;
    unsigned videoRequest_ = 0;  // answers to an older request (or an earlier opening) are void
    int endPlays_ = 0;
    bool exited_ = false;
    bool bound_ = false;
};
