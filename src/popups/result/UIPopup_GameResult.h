#pragma once
// The result popup of the battle, the duel, the world tour, the tag match and the survival
// league: win or defeat art, the player's fighter posed, the global rank change (up, down or
// the same) and, in survival, the placing and the league score.
#include <string>

#include "popups/result/UIPopup_ResultBase.h"

class UIPopup_GameResult : public UIPopup_ResultBase {
public:
    static constexpr const char* kRankUp = "UI_Result_Ranking_UP_01";
    static constexpr const char* kRankDown = "UI_Result_Ranking_Down_01";
    static constexpr const char* kRankStay = "UI_Result_Ranking_Stay_02";
    // The rank box's clip for a previous and a new rank (0: no previous rank).
    static const char* RankClip(int prev, int now);
    // A league score change as shown: "+50", "-50", or empty for none.
    static std::string ScoreChange(int now, int prev);

    void OnAnimTutorialOpen1() override;
    void OnAnimTutorialOpen2() override;

    const std::string& rankClip() const { return rankClip_; }

protected:
    const char* OpeningClipName() const override { return "UI_Result_Root_01"; }
    void BindOwnWidgets() override;
    void ShowArt(int result) override;
    void PoseFighters() override;
    void ReturnFighters() override;
    void ShowStandings() override;
    void StopArtClips() override;
    bool OpensWithoutVideo() const override;
    bool SendsVideoEvents() const override { return true; }
    bool TutorialChest(FindChestList& list) const override;
    void TutorialReturnLobby() override;

private:
    eng::GameObject* win = nullptr;
    eng::GameObject* defeat = nullptr;
    eng::GameObject* character = nullptr;
    eng::Text* RankPrev = nullptr;
    eng::Text* RankNew = nullptr;
    eng::GameObject* ShareUI = nullptr;
    eng::GameObject* SurvivalModegGameResultRank = nullptr;
    eng::Text* SurvivalModegGameResultRankText = nullptr;
    eng::GameObject* SurvivalModeRanking = nullptr;
    eng::Text* SurvivalModeRankText = nullptr;
    eng::Text* SurvivalModeRankScoreText = nullptr;
    eng::Text* SurvivalModeRankScoreChangeText = nullptr;
    eng::WeakRef<eng::GameObject> createNinja;
    std::string rankClip_;
};
