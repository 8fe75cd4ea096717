#pragma once
// The card reveal: shows one card reward the caller has already granted. A reveal clip plays; for
// a card of something the player has, the owner's panel shows the character with its name, HP,
// stars and the card gauges of the character, its weapon and its skill, and at the clip's
// start-attach event the card copies fly into the matching gauge, which counts up as they land.
// The clip's finish closes this popup (never another one lying over it) and runs the caller's
// continuation. The back key does not close it.
#include <functional>
#include <string>
#include <vector>

#include "data/tables/FindChestInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"
#include "flow/shell/UIPopup.h"

class UIRoulettItem;
namespace eng {
class Animation;
class GameObject;
class Image;
class Text;
}  // namespace eng

class UIPopup_BuyCardItem : public UIPopup {
public:
    enum class AnimType { character = 0, weapon, skill, newskill, onlyskill, gem, gold, new_character };
    static const char* AnimName(AnimType type);

    void OpenCard(const FindChestInfo& ItemInfo, std::function<void()> finish);
    void OnStartAttach();
    void AttachFinish(int count);
    void OnFinish();
    void OnClosed() override;

    AnimType animType() const { return animType_; }
    const std::string& clipPlayed() const { return clipPlayed_; }
    UIRoulettItem* result() const { return resultItem; }

    // {"RevealSND": clip}: heard as the card turns over.
    void Load(const nlohmann::json& values) override;
    void Awake() override;

    eng::AudioClip RevealSND;

private:
    struct GaugeCount {
        int amount = 0;
        std::string max;  // the need as text, or "MAX" at the top level
    };
    void BindWidgets();
    void PlayClip(const char* name);
    void FillOwner(int owner, const FindChestInfo& info);
    void FillOnlySkill(const FindChestInfo& info);
    // Sets a gauge from a count over a level list row at index lv; keeps the count and need.
    template <class Row>
    void StartGauge(GaugeCount& count, eng::Text* text, eng::Image* bar, int n, int lv, const std::vector<Row>* list);
    void Land(GaugeCount& count, eng::Text* text, eng::Image* bar, int add);
    void ShowPart(AnimType kind);

    eng::GameObject* roullet = nullptr;
    eng::Animation* roulletAnim = nullptr;
    UIRoulettItem* resultItem = nullptr;
    eng::GameObject* ownerPart = nullptr;
    eng::GameObject* character = nullptr;
    eng::Text* characterName = nullptr;
    eng::Text* characterHP = nullptr;
    eng::Text* characterUpgradeAmount = nullptr;
    eng::Image* characterUpgradeGuage = nullptr;
    eng::Text* weaponName = nullptr;
    eng::Image* weaponIcon = nullptr;
    eng::Text* weaponUpgradeAmount = nullptr;
    eng::Image* weaponUpgradeGuage = nullptr;
    eng::GameObject* skillPart = nullptr;
    eng::Text* skillName = nullptr;
    eng::Image* skillIcon = nullptr;
    eng::Text* skillUpgradeAmount = nullptr;
    eng::Image* skillUpgradeGuage = nullptr;
    eng::GameObject* new_characterBase = nullptr;
    eng::Text* new_characterName = nullptr;
    eng::GameObject* newSkillPart = nullptr;
    eng::Text* newSkillName = nullptr;
    eng::Text* newSkillDesc = nullptr;
    eng::GameObject* onlySkillPart = nullptr;
    eng::Text* onlySkillName = nullptr;
    eng::Image* onlySkillIcon = nullptr;
    eng::Text* onlySkillUpgradeAmount = nullptr;
    eng::Image* onlySkillUpgradeGuage = nullptr;
    std::vector<eng::GameObject*> characterLvStarList, weaponLvStarList, skillLvStarList, onlySkillLvStarList;

    eng::GameObject* itemTweenTarget = nullptr;
    AnimType animType_ = AnimType::character;
    GaugeCount character_, weapon_, skill_;
    eng::WeakRef<eng::GameObject> createNinja;
    std::function<void()> closePopup;
    std::string clipPlayed_;
    bool bound_ = false;
    bool finishing_ = false;
};
