#pragma once
// How the last league season ended, shown when a new one starts: the player's final rank, the
// reward (already granted by the league front when the season answer came) and the season's
// top three. OK plays the currency display's gain for the reward; nothing is granted here.
#include <array>

#include "data/types/GameMode.h"
#include "flow/shell/UIPopup.h"
#include "online/league/BattleModeSeasonRewardInfo.h"

class UIScrollItem_RankBattleModeItem;
namespace eng {
class Image;
class Text;
}

class UIPopup_NewSeason : public UIPopup {
public:
    void Open(GameMode mode);
    void OnOK();

    void Awake() override;

private:
    void BindWidgets();

    eng::Text* TxtRank = nullptr;
    eng::Text* Amount = nullptr;
    eng::Image* Icon = nullptr;  // the reward's own kind: gold or gems
    std::array<UIScrollItem_RankBattleModeItem*, 3> top3Info{};
    BattleModeSeasonRewardInfo rewardInfo;
    bool bound_ = false;
};
