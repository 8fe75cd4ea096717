#pragma once
// One row of a league board: rank, nickname, score, flag, up to three team icons and a marker
// on the player's own row; on the own-row panel an arrow with the rank change. It serves the
// league list's cells, the own-row panel above it and the new-season popup's top three. A press
// asks for the detail box of the row's team (message 24), the release closes it (message 25).
#include <array>

#include "data/types/GameMode.h"
#include "online/league/BattleModeRankUserInfo.h"
#include "online/ranking/BaseCell.h"

namespace eng {
class GameObject;
class Image;
class Text;
}

class UIScrollItem_RankBattleModeItem : public BaseCell<BattleModeRankUserInfo> {
public:
    static constexpr int kMembers = 3;

    void SetRankInfo(const BattleModeRankUserInfo& info);
    // List cells and the top three: the row, with the marker when it is the player's.
    void UpdateContent(const BattleModeRankUserInfo& info) override;
    // The own-row panel: the player's standing in the league mode, with the rank-change arrow.
    void SetRankInfoMy(GameMode mode);
    void OnPressDown();
    void OnPressUp();
    void OnShowMoreInfo() {}

    const BattleModeRankUserInfo& shown() const { return info; }

    void Awake() override;

private:
    void BindWidgets();

    eng::Text* RankText = nullptr;
    eng::Text* UserNameText = nullptr;
    eng::Text* ScoreText = nullptr;
    eng::Image* CountryFlag = nullptr;
    eng::GameObject* IconUp = nullptr;
    eng::GameObject* IconDown = nullptr;
    eng::GameObject* IconNoChange = nullptr;
    eng::Text* rankUpDown = nullptr;
    std::array<eng::GameObject*, kMembers> characterBase{};
    std::array<eng::Image*, kMembers> characterIcon{};
    eng::GameObject* isMe = nullptr;
    BattleModeRankUserInfo info;
    bool bound_ = false;
};
