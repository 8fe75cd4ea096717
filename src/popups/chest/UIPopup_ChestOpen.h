#pragma once
// The roulette reveal of a single chest draw: a ring of spinner tiles turns and stops on tile 20,
// the drawn reward; the result view then shows it (the item's level and card count, a new
// fighter or skill, or the gold or gems), the cards count into the gauge or the currency display
// shows the gold or gems at the attach moment, and the popup closes itself at the finish. It
// grants nothing: the opener grants the reward first and fills the drawn entry's currentAmount,
// isNewAccuire and getAmount.
//
// A draw it cannot show (no candidates, a single one, or no drawn entry) shows nothing and
// closes at once, the opener's finish still answered.
#include <functional>
#include <vector>

#include "data/tables/FindChestResult.h"
#include "engine/audio/AudioClip.h"
#include "engine/time/Coroutine.h"
#include "flow/shell/UIPopup.h"

class UIItem_ChestReward;
namespace eng {
class GameObject;
class Image;
class Text;
}

class UIPopup_ChestOpen : public UIPopup {
public:
    enum class AnimType { character = 0, weapon = 1, skill = 2, newskill = 3, onlyskill = 4, gem = 5, gold = 6, new_character = 7 };
    static constexpr int kDrawnTile = 20;
    static constexpr int kNewCharacterWord = 8402;
    static constexpr int kNewSkillWord = 8403;
    static constexpr int kLevelWord = 8404;

    // False when the draw cannot be shown (the popup then closes itself).
    bool OpenChest(const FindChestResult& ItemInfo, std::function<void()> finish);
    void OnStartAttach();
    void OnFinish();
    void ClosePopup() override;
    void OnClosed() override;

    // The view a drawn reward gets.
    static AnimType ViewOf(const FindChestInfo& drawn);
    // Read by tests.
    AnimType animType() const { return animType_; }
    const std::vector<UIItem_ChestReward*>& spinnerList() const { return spinnerList_; }
    bool finished() const { return finished_; }

    // {"spinnerCount": n (21 or more), "turns": n, "spinSeconds": s, "attachSeconds": s, "finishSeconds": s}
    void Load(const nlohmann::json& values) override;
    // Heard as the chest opens.
    eng::AudioClip OpenSND;
    void Awake() override;

private:
    void BindWidgets();
    void MakeSpinner();
    void FillSpinner(std::vector<FindChestInfo> candidates, const FindChestInfo& drawn);
    void FillResult();
    void ShowCards(int held);
    eng::Task Reveal();

    eng::GameObject* goods = nullptr;
    eng::GameObject* spinnerItems = nullptr;
    eng::GameObject* resultView = nullptr;
    UIItem_ChestReward* resultItem = nullptr;
    eng::Text* resultName = nullptr;
    eng::Text* resultDetail = nullptr;
    eng::Text* resultCards = nullptr;
    eng::Image* resultGauge = nullptr;
    std::vector<UIItem_ChestReward*> spinnerList_;
    eng::GameObject* chestGoods = nullptr;
    FindChestInfo drawn_;
    AnimType animType_ = AnimType::character;
    std::vector<int> needRows_;
    int level_ = 0;
    bool attached_ = false, finished_ = false;
    std::function<void()> closePopup;
    std::function<void()> answering_;
    eng::Coroutine reveal_;
    std::string tileTemplate_ = "ui/popups/chest/ChestRouletteTile";
    int spinnerCount_ = 24;
    int turns_ = 2;
    float spinSeconds_ = 2.5f, attachSeconds_ = 0.6f, finishSeconds_ = 2.0f;
    bool bound_ = false;
};
