#pragma once
// The widgets of one side of the battle screen (blue or red), found by their names with the
// side's word in them ("Blue_Name", "HP_Blue2", "Skill_CoolTimeBlue_PVE", ...), and the set-up
// writes that treat both sides alike.
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/Coroutine.h"

namespace eng {
class GameObject;
class Image;
class Slider;
class Text;
}

class UIPlaySide {
public:
    // side: "Blue" or "Red".
    void Resolve(const eng::GameObject& root, const std::string& side);

    // Weapon icon on both panels; character stars (two-player row); weapon stars on both rows;
    // a skill (skillNo > 0) shows both skill groups with its icon and stars, none hides them.
    void SetCharacterInfo(int lv, const std::string& weaponSprite, int weaponLv, int skillNo,
                          const std::string& skillSprite, int skillLv);
    // One icon per sprite in the team row: slot i shown while i < count, the rest hidden.
    void SetCharacterList(const std::vector<std::string>& sprites);
    // Pip frames i shown iff i < gameCount; lit pips hidden.
    void ShowPipFrames(int gameCount);
    // Lit pip i shown iff i < score.
    void LightPips(int score);
    void ShowPanels(bool twoPlayer, bool onePlayer);

    // Two-player panel.
    eng::Text* name = nullptr;
    eng::GameObject* pvp = nullptr;
    eng::GameObject* characterLvBase = nullptr;
    eng::GameObject* skill = nullptr;
    eng::Image* weaponIcon = nullptr;
    eng::Image* skillIcon = nullptr;
    std::vector<eng::GameObject*> characterLvStars, weaponLvStars, skillLvStars;
    eng::Image* coolTime = nullptr;
    // One-player panel.
    eng::GameObject* pve = nullptr;
    eng::Image* coolTimePVE = nullptr;
    eng::GameObject* skillPVE = nullptr;
    eng::Image* weaponIconPVE = nullptr;
    eng::Image* skillIconPVE = nullptr;
    std::vector<eng::GameObject*> weaponLvStarsPVE, skillLvStarsPVE;
    // Team bar, pips, icon row, controls.
    eng::Slider* hp = nullptr;
    eng::Slider* hpTrail = nullptr;
    eng::GameObject* scoreBase = nullptr;
    eng::GameObject* score = nullptr;
    std::vector<eng::GameObject*> pipFrames, pips;
    eng::GameObject* characterRow = nullptr;
    std::vector<eng::GameObject*> characterSlots;
    eng::GameObject* attack = nullptr;
    eng::Image* skillButton = nullptr;
    // Pools made from the templates when the display is created.
    std::vector<eng::GameObject*> damageList;
    // Damage numbers taken from damageList and still showing.
    std::vector<eng::WeakRef<eng::GameObject>> damageInFlight;
    std::vector<eng::GameObject*> hpuiList;
    // The running team-bar animation, or none.
    eng::Coroutine hpBarTimer;
    // The running move of each overhead bar (by its index in hpuiList), or none.
    std::vector<eng::Coroutine> hpuiMoves;
};
