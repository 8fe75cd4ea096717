#pragma once
// The league detail box: the team of a pressed board row, one member widget per team member;
// the survival league (one fighter a team) shows the small frame, the other leagues the big one.
#include <array>

#include "data/types/GameMode.h"
#include "engine/scene/Component.h"
#include "online/league/BattleModeRankUserInfo.h"

class UIPop_RankUserCharacter;
namespace eng {
class GameObject;
}

class UIPop_RankUserDetailInfo : public eng::Component {
public:
    void SetInfo(const BattleModeRankUserInfo& info, GameMode mode);

    void Awake() override { BindWidgets(); }

private:
    void BindWidgets();

    eng::GameObject* Image01 = nullptr;
    eng::GameObject* Image03 = nullptr;
    std::array<UIPop_RankUserCharacter*, 3> CharacterInfo{};
    bool bound_ = false;
};
