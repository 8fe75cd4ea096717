#pragma once
// One row of the highscore board: rank, nickname, score and flag. It is a list cell, and the
// own-row panel above the list is one too.
#include "online/rank/HighscoreRankUserInfo.h"
#include "online/ranking/BaseCell.h"

namespace eng {
class Image;
class Text;
}

class UIScrollItem_RankItem : public BaseCell<HighscoreRankUserInfo> {
public:
    // List cells: every number as it is (a rank of 0 shows 0).
    void UpdateContent(const HighscoreRankUserInfo& row) override;
    // The own-row panel: no rank shows "-" for rank and score.
    void SetRankInfo(const HighscoreRankUserInfo& row);

private:
    void BindWidgets();
    void Fill(const HighscoreRankUserInfo& row, bool dashWithoutRank);

    eng::Text* RankText = nullptr;
    eng::Text* UserNameText = nullptr;
    eng::Text* ScoreText = nullptr;
    eng::Image* CountryFlag = nullptr;
    bool bound_ = false;
};
