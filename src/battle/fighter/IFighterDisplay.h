#pragma once
// What a battle fighter shows on the in-battle display: its overhead bar, the damage numbers it
// takes, its skill cooldown and, in the team battle, its skill panel. The display implements it.
#include <string>

#include "engine/util/Math.h"

class IFighterDisplay {
public:
    virtual ~IFighterDisplay() = default;
    virtual void SetCharacterHPUI(int team, int playerIndex, float percent) = 0;
    virtual void SetCharacterHPUIPos(int team, int playerIndex, eng::Vec3 worldPosition) = 0;
    virtual void ShowCharacterHPUI(int team, int playerIndex, bool show, const std::string& nickName) = 0;
    virtual void SetDamageUI(int team, float damage, eng::Vec3 position) = 0;
    // fill: 1 just used, 0 ready.
    virtual void SetSkillCoolTime(int team, int skillUIIndex, float fill) = 0;
    // Returns the index of the linked skill panel.
    virtual int LinkBattleModeSkill(int playerIndex, int characterNo, int skillNo, int skillLv) = 0;
    virtual void UnlinkBattleModeSkill(int skillUIIndex) = 0;
};
