#pragma once
// The upgrade result: celebrates a level just bought for a character (1), a weapon (2, by its
// character's number) or a skill (3). A clip for the kind shows the item with its new stars and
// the level's upgrade text (for a character its HP before the upgrade and the fighter); the star
// just earned lights through the star effect at the clip's start-attach event. The clip's finish
// closes this popup (never another one over it); the back key does not.
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "flow/shell/UIPopup.h"

namespace eng {
class Animation;
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace eng

class UIPopup_Upgrade : public UIPopup {
public:
    void OpenPopup(int upgradeType, int upgradeItem);
    void OnStartAttach();
    void OnFinish();

    const std::string& clipPlayed() const { return clipPlayed_; }
    eng::Image* starJustEarned() const { return targetStar.get(); }

    void Awake() override;

private:
    void BindWidgets();
    void PlayClip(const char* name);
    void LightStars(const std::vector<eng::GameObject*>& stars, int lv);

    eng::Animation* anim = nullptr;
    eng::AudioSource* sound = nullptr;
    eng::GameObject* upgradeStarEffect = nullptr;
    eng::GameObject* characterPart = nullptr;
    eng::GameObject* character = nullptr;
    eng::Text* characterName = nullptr;
    eng::Text* characterHP = nullptr;
    eng::Text* characterHPUp = nullptr;
    eng::GameObject* weaponPart = nullptr;
    eng::Text* weaponName = nullptr;
    eng::Text* weaponName2 = nullptr;
    eng::Text* weaponDamage = nullptr;
    eng::Image* weaponIcon = nullptr;
    eng::GameObject* skillPart = nullptr;
    eng::Text* skillName = nullptr;
    eng::Text* skillDamage = nullptr;
    eng::Image* skillIcon = nullptr;
    std::vector<eng::GameObject*> characterLvStarList, weaponLvStarList, skillLvStarList;

    eng::WeakRef<eng::GameObject> createNinja;
    eng::WeakRef<eng::Image> targetStar;
    std::string clipPlayed_;
    bool bound_ = false;
    bool finishing_ = false;
};
