#pragma once
// The result popup of the league relay and the three-against-three league: both teams posed
// (the winners dancing, the losers sad) and the league rank, score and score change. Otherwise
// it behaves as the match result popup does.
#include <vector>

#include "popups/result/UIPopup_ResultBase.h"

class UIPopup_BattleModeGameResult : public UIPopup_ResultBase {
public:
    static constexpr int kDanceClip = 5;
    static constexpr int kSadClip = 6;

    void CreateCharacter(int characterNo, eng::GameObject* holder, bool isWin);
    void OnAnimTutorialOpen1() override;
    void OnAnimTutorialOpen2() override;

    int posedCount() const { return static_cast<int>(createNinjaList.size()); }

protected:
    const char* OpeningClipName() const override { return "UI_Result_Root_02"; }
    void BindOwnWidgets() override;
    void ShowArt(int result) override;
    void PoseFighters() override;
    void ReturnFighters() override;
    void ShowStandings() override;
    void StopArtClips() override;
    bool OpensWithoutVideo() const override;
    bool SendsVideoEvents() const override { return false; }
    void TutorialReturnLobby() override;

private:
    eng::GameObject* blueWin = nullptr;
    eng::GameObject* blueDefeat = nullptr;
    eng::GameObject* redWin = nullptr;
    eng::GameObject* redDefeat = nullptr;
    std::vector<eng::GameObject*> blueCharacter, redCharacter;
    eng::Text* RankText = nullptr;
    eng::Text* RankScoreText = nullptr;
    eng::Text* RankScoreChangeText = nullptr;
    std::vector<eng::WeakRef<eng::GameObject>> createNinjaList;
};
