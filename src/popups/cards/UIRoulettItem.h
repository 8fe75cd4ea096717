#pragma once
// The reward tile: one card (character, weapon or skill) with its amount, the owner's level stars
// and card gauge, or a gold or gem amount with its goods picture. It runs the two animations the
// reveal popups use: the card fly, which sends the amount off the tile in small batches of
// flying copies towards a target, and the gauge fill, which counts gained cards into the gauge.
//
// New contents stop a fly or fill still running, so an old reward never counts on a new one;
// copies already in the air still land. An empty amount or a need of 0 cards never divides.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/Coroutine.h"
#include "engine/util/Math.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class UIRoulettItem : public eng::Component {
public:
    using Landed = std::function<void(int count)>;

    // Batch sizes and terms of the two animations (the card fly's budget is content).
    static int FlyBatch(int itemAmount);
    static float FlyTerm(float cardCreateTerm, int itemAmount);
    static int FillStep(int addAmount);
    static float FillTerm(int addAmount);

    void SetInfoGoldGem(int resType, int amount, const std::string& goodsName);
    void SetInfoCharacter(int itemType, int itemIndex, int amount, bool useLevelUI);
    void StartAttach(eng::GameObject* target, Landed finish);
    void AccuireCard(int currentAmount, int addAmount);
    void CreateCopyItem(eng::GameObject* target, Landed finish, int amount);

    int itemAmount = 0;
    int itemType = 0;
    int itemIndex = 0;
    bool isMaxLv = false;
    int myCount = 0;
    int myLv = 0;
    int UpgradeAmount = 0;

    float CardCreateTerm = 1.0f;
    eng::Vec3 cardCharactetScale{0.5f, 0.5f, 1};
    eng::Vec3 cardWeaponScale{0.5f, 0.5f, 1};
    eng::Vec3 cardSkillScale{0.5f, 0.5f, 1};
    float cardCharacterSpeed = 2;
    float cardWeaponSpeed = 2;
    float cardSkillSpeed = 2;

    bool flying() const { return fly_.Running(); }
    bool filling() const { return fill_.Running(); }
    int copiesInFlight() const { return inFlight_; }
    eng::Text* amountText() const { return ChangeAmountText; }
    eng::Text* gaugeText() const { return currentAmount; }
    eng::Image* gaugeBar() const { return currentFillAmount; }
    eng::GameObject* upgradeMark() const { return upgradeEnable; }

    // {"CardCreateTerm": s, "cardCharactetScale": [x,y,z], ..., "cardSkillSpeed": v}
    void Load(const nlohmann::json& values) override;
    void Awake() override;

private:
    void BindWidgets();
    void StopAnimations();
    eng::Task Fly(eng::WeakRef<eng::GameObject> target, Landed finish);
    eng::Task Fill(int from, int addAmount);
    eng::Task FlyCopy(eng::WeakRef<eng::GameObject> copy, eng::WeakRef<eng::GameObject> target, eng::Vec3 endScale,
                      float speed, Landed finish, int amount);
    double Now() const;

    eng::GameObject* GoldGem = nullptr;
    eng::GameObject* Goods = nullptr;
    eng::Text* GoldGemAmount = nullptr;
    eng::GameObject* Character = nullptr;
    eng::Image* CharacterIcon = nullptr;
    eng::Text* CharacterAmount = nullptr;
    eng::GameObject* Weapon = nullptr;
    eng::Image* WeaponIcon = nullptr;
    eng::Text* WeaponAmount = nullptr;
    eng::GameObject* Skill = nullptr;
    eng::Image* SkillIcon = nullptr;
    eng::Text* SkillAmount = nullptr;
    eng::Text* currentAmount = nullptr;
    eng::Image* currentFillAmount = nullptr;
    eng::GameObject* upgradeEnable = nullptr;
    eng::GameObject* Level = nullptr;
    eng::GameObject* CardGauge = nullptr;
    eng::GameObject* New = nullptr;
    eng::Text* ChangeAmountText = nullptr;
    std::vector<eng::GameObject*> StarTurnOnAvailableList;

    std::vector<eng::WeakRef<eng::GameObject>> spareCopies_;
    eng::Coroutine fly_;
    eng::Coroutine fill_;
    int inFlight_ = 0;
    bool bound_ = false;
    bool isCopy_ = false;
};
