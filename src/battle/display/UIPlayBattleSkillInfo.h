#pragma once
// One skill panel of the team battle: the icon of the blue fighter it controls, that fighter's
// skill with its stars and cooldown fill, and a ready clip that plays while the skill can be
// used. A tap uses the skill when the match controller allows it.
#include <vector>

#include "battle/match/SceneLink.h"
#include "battle/display/IPlayControls.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetRef.h"

namespace eng {
class Animation;
}

class UIPlayBattleSkillInfo : public eng::Component {
public:
    void SetInfo(int characterNo, int skillNo, int skillLv);
    void Disable();
    void SetPlayerIndex(int index) { playerIndex = index; }
    int GetPlayerIndex() const { return playerIndex; }
    void OnUseSkill();
    void SetSkillCoolTime(float fill);
    void Reset();
    // The match controller the taps go to (found in the scene when not set).
    void SetControls(IPlayControls* controls) { controlsLink.Set(controls); }

    bool IsReadyClipPlaying() const;
    const eng::Image* coolTime() const { return Skill_CoolTime; }
    const std::vector<eng::GameObject*>& stars() const { return skillLvStarList; }

    void Awake() override;
    void OnEnable() override { PlayReady(); }

private:
    void PlayReady();
    void StopReady();
    void SetMaterial(bool grey);

    eng::WidgetRef<eng::Image> CharacterIcon{"CharacterIcon"};
    eng::WidgetRef<eng::GameObject> skillLv{"skillLv"};
    eng::WidgetRef<eng::Image> SkillIcon{"SkillIcon"};
    eng::WidgetRef<eng::Image> SkillCover{"SkillCover"};
    eng::WidgetRef<eng::Image> Skill_CoolTime{"Skill_CoolTime"};
    int playerIndex = 0;
    std::vector<eng::GameObject*> skillLvStarList;
    eng::Animation* readyClip = nullptr;
    SceneLink<IPlayControls> controlsLink;
};
