/*
 * Shows the three starter goals and pays their rewards. Open works out the state of each goal from
 * the save and counts the finished ones in completeCount_; Claim adds to that count, and
 * CompleteAllState redraws the bar and offers claim-all at three. RecvReward grants single items
 * for both kinds of claim. The claim methods use the visibility of the buttons as their guard, so
 * Open must have set it before a press is handled.
 */
#include "popups/missions/UIPopup_StarterPack.h"

#include <string>

#include "core/SoundManager.h"
#include "data/config/GameConfig.h"
#include "data/save/UserDataManager.h"
#include "data/tables/FindChestInfo.h"
#include "data/types/AchieveType.h"
#include "engine/scene/GameObject.h"
#include "flow/shell/UIGoldGem.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"

void UIPopup_StarterPack::BindWidgets() {
    if (bound_) return;
    bound_ = true;
    eng::BindWidgets(gameObject(), ButtonClaim02, ButtonClaim03, ButtonClaimAll, Complete01, Complete02, Complete03,
                     ProgressText, ProgressGuage);
}

void UIPopup_StarterPack::Awake() {
    UIPopup::Awake();
    BindWidgets();
    BindMessage("OnClaim02", [this] { OnClaim02(); });
    BindMessage("OnClaim03", [this] { OnClaim03(); });
    BindMessage("OnClaimAll", [this] { OnClaimAll(); });
    BindMessage("OnOK", [this] { OnOK(); });
    BindMessage("OnCancel", [this] { OnCancel(); });
}

void UIPopup_StarterPack::Open() {
    BindWidgets();
    UserDataManager* data = UserDataManager::instance();
    // Counted afresh at each opening; otherwise reopening would add the same goals again.
    completeCount_ = 0;
    // The first goal has no claim button: reaching the round completes it at once.
    const bool roundReached = data->GetCurrentWorldTourRoundNo() >= kWorldTourGoalRound;
    Complete01->SetActive(roundReached);
    if (roundReached) ++completeCount_;
    // Leaves a league goal in one of three looks: not played yet, with button and mark hidden;
    // played but unclaimed, with the button; claimed, with the mark and counted. The claim is
    // looked at only when the play record is above zero.
    auto goal = [&](AchieveType played, GameMode mode, eng::GameObject* button, eng::GameObject* complete) {
        complete->SetActive(false);
        button->SetActive(false);
        if (data->GetAchieveRecord(played) <= 0) return;
        button->SetActive(true);
        if (!data->CheckGameModePlay(mode)) return;
        button->SetActive(false);
        complete->SetActive(true);
        ++completeCount_;
    };
    goal(AchieveType::doBattleSurvivalMode, GameMode::Mode_BattleSurvival, ButtonClaim02, Complete02);
    goal(AchieveType::doBattle3VS3Mode, GameMode::Mode_Battle3VS3, ButtonClaim03, Complete03);
    CompleteAllState();
}

void UIPopup_StarterPack::CompleteAllState() {
    ProgressText->SetText(std::to_string(completeCount_) + "/3");
    ProgressGuage->SetFillAmount(static_cast<float>(completeCount_) / 3);
    // Two finished goals give "2/3" and no button; only a count of exactly 3 shows it.
    ButtonClaimAll->SetActive(completeCount_ == 3);
}

void UIPopup_StarterPack::OnClaim02() {
    Claim(GameMode::Mode_BattleSurvival, ButtonClaim02, Complete02, "OnStarterPack_02");
}

void UIPopup_StarterPack::OnClaim03() {
    Claim(GameMode::Mode_Battle3VS3, ButtonClaim03, Complete03, "OnStarterPack_03");
}

void UIPopup_StarterPack::Claim(GameMode mode, eng::GameObject* button, eng::GameObject* complete, const char* event) {
    // A repeated press stops here, since the first one shows the mark and hides the button before
    // anything is paid.
    if (complete->activeSelf() || !button->activeSelf()) return;
    SoundManager::instance()->PlayButtonClick2();
    UserDataManager* data = UserDataManager::instance();
    // The goal's claim and its reward are stored in one save: never paid twice, never lost.
    const auto step = data->BeginStep();
    data->SetGameModePlayComplete(mode);
    complete->SetActive(true);
    button->SetActive(false);
    // A mode without a configured reward pays nothing, yet its goal is still marked and counted.
    if (const GameConfig::StarterPackReward* entry = GameConfig::instance()->GetStarterReward(mode)) {
        const GameConfig::RewardItemInfo& r = entry->reward;
        // True only for a character new to the player, so the card popup appears for that alone;
        // other items are granted without it.
        if (RecvReward(r.type, r.itemNo, r.amount)) {
            FindChestInfo card;
            card.ItemType = r.type;
            card.Item = r.itemNo;
            card.Amount = r.amount;
            card.probSum = 0;
            card.currentAmount = 0;
            card.isNewAccuire = true;
            if (UIPopupManager* popups = UIManager::instance()->GetPopup()) popups->OpenPopup_CardOpen(card, {});
        }
    }
    ++completeCount_;
    CompleteAllState();
    links_.Event(event, "");
}

bool UIPopup_StarterPack::RecvReward(GameItemType itemType, int item, int amount) {
    UserDataManager* data = UserDataManager::instance();
    UIGoldGem* currency = UIManager::instance()->GetGoldGem();
    switch (itemType) {
        case GameItemType::character:
            // For a character that is not new this returns early, leaving out the league check, as
            // the number of owned fighters has not grown.
            if (!data->AddCharacterAmount(item, amount)) return false;
            // A new fighter: with three owned the league modes are announced.
            if (IEconomyFlow* flow = links_.flow()) flow->CheckUnlockBattleModeNew();
            return true;
        // False here does not mean failure: the weapon is added, but there is no new character to
        // present. The same holds for skills, gems and gold.
        case GameItemType::weapon: data->AddWeaponAmount(item, amount); return false;
        case GameItemType::skill: data->AddSkillAmount(item, amount); return false;
        case GameItemType::gem:
            data->AddGem(amount);
            if (currency) currency->RefreshGem(amount);
            return false;
        case GameItemType::gold:
            data->AddGold(amount);
            if (currency) currency->RefreshGold(amount);
            return false;
        default: return false;
    }
}

void UIPopup_StarterPack::OnClaimAll() {
    if (!ButtonClaimAll->activeSelf()) return;
    // Hidden before paying, so another press fails the check above.
    ButtonClaimAll->SetActive(false);
    SoundManager::instance()->PlayButtonClick2();
    auto step = UserDataManager::instance()->BeginStep();  // the rewards and the claim in one save
    // The results are ignored, so no card popup opens for the final set. Without a configured set
    // the goals still end.
    if (const auto& all = GameConfig::instance()->starterRewardClearAll)
        for (const GameConfig::RewardItemInfo& r : all->reward) RecvReward(r.type, r.itemNo, r.amount);
    UserDataManager::instance()->ClearAllStarterPack();
    // Ended by hand rather than at the end of the method, so the save step is over before the
    // popup closes and the next one opens.
    step.End();
    OnClosePopup();
    if (UIPopupManager* popups = UIManager::instance()->GetPopup()) popups->OpenPopup_StarterPackComplete();
    links_.Event("OnStarterPack_Finish", "");
}
