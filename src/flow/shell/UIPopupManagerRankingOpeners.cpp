// The openers of the ranking boards, the new-season popup and the nickname and rate popups.
#include "data/types/GameMode.h"
#include "engine/scene/GameObject.h"
#include "flow/shell/UIPopupManager.h"
#include "online/ranking/UIPopup_NewSeason.h"
#include "online/ranking/UIPopup_Ranking.h"
#include "online/ranking/UIPopup_RankingBattleMode.h"
#include "popups/settings/UIPopup_ChangeNickName.h"

namespace {

// Gives null both for a missing object and for an object without the component, so callers need
// one test.
template <class T>
T* Popup(eng::GameObject* object) {
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

// Prepares both boards without opening them; each is handled on its own, so a missing one does not
// stop the other.
void UIPopupManager::InitRankingLists() {
    if (auto* p = Popup<UIPopup_Ranking>(Pop_Rank)) p->InitList();
    if (auto* p = Popup<UIPopup_RankingBattleMode>(Pop_RankingBattleMode)) p->InitList();
}

void UIPopupManager::OpenPopup_Rate() { OpenPopup(Popup_Rate); }

void UIPopupManager::OpenPopup_Ranking() {
    if (!OpenPopup(Pop_Rank)) return;
    // Reached only after OpenPopup succeeded, so a refused opening does not call ShowRankData.
    if (auto* p = Popup<UIPopup_Ranking>(Pop_Rank)) p->ShowRankData();
}

void UIPopupManager::UpdateRankMyInfo(const std::string& userKey) {
    // Does not ask whether the board is open: a closed one is updated too.
    if (auto* p = Popup<UIPopup_Ranking>(Pop_Rank)) p->UpdateMyInfo(userKey);
}

void UIPopupManager::OpenPopup_ChangeNickName() {
    if (!OpenPopup(Pop_ChangeNickName)) return;
    if (auto* p = Popup<UIPopup_ChangeNickName>(Pop_ChangeNickName)) p->Open();
}

void UIPopupManager::OpenPopup_NewSeason(int mode) {
    if (!OpenPopup(Pop_NewSeason)) return;
    // The cast checks nothing, so mode must already be the number of a GameMode value.
    if (auto* p = Popup<UIPopup_NewSeason>(Pop_NewSeason)) p->Open(static_cast<GameMode>(mode));
}

void UIPopupManager::OpenPopup_BattleModeRanking(int mode) {
    if (!OpenPopup(Pop_RankingBattleMode)) return;
    if (auto* p = Popup<UIPopup_RankingBattleMode>(Pop_RankingBattleMode)) p->ShowRankData(static_cast<GameMode>(mode));
}
