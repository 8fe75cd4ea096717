#pragma once
// The tutorial director: a UI layer over the lobby, the battle display and the popups that runs
// the three guided tutorials as one numbered step machine (first play 1-15, after a lost
// world-tour match 101-106, the league introduction 201-204). Each step dims the screen, shows
// one text, points at one control and lifts it (or a copy of it) above the blocker, so that it is
// the only thing that can be tapped; a tap on it, on the blocker, or an event of the battle or a
// popup moves the machine on. The game flow controller holds the run-time flags and the saved
// finished flags; the director keeps only the first play's resume point.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/time/Coroutine.h"
#include "flow/tutorial/ITutorialHooks.h"
#include "flow/tutorial/TutorialTarget.h"

class UIScrollView_WorldTourRound;
namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

class UITutorialManager : public eng::Component, public ITutorialHooks {
public:
    // The blocker's alpha, of 255: clear (still swallowing taps) and dim.
    static constexpr int kClearAlpha = 0;
    static constexpr int kDimAlpha = 128;
    static constexpr float kPointerWait = 1.0f;
    static constexpr float kLeagueWait = 0.5f;
    static constexpr float kClosingSeconds = 3.0f;
    // How far from the screen's middle the text box stands when it points at a control.
    static constexpr float kTextOffsetY = 170.0f;
    // The text box keeps this far from anything the player reads; a picture larger than this
    // area is a panel behind things, which the box may cover.
    static constexpr float kTextGap = 6.0f;
    static constexpr float kLargestReadPicture = 250.0f * 250.0f;
    // The first step after the first play's match (steps 1-10 lie before it).
    static constexpr int kAfterMatchStep = 11;

    // ---- entry points ----
    void StartTutorial();
    // Continues an interrupted first play at a step saved before (see TutorialProgress).
    void ResumeTutorial(int fromStep);
    bool IsAttackTutorialFinish() const { return step != 4; }
    void StartBattle();
    void EndBattle();
    void OpenChest() override;
    void OpenChest2() override;
    void SelectChestReward();
    void ReturnLobby() override;
    void StartGameFailTutorial();
    void OpenGameFailChest() override;
    void SelectChestReward2();
    void ReturnLobby2() override;
    void ReturnLobby3() override;
    void StartBattleModeTutorial();
    void OnClickBlocker();
    void OnClickButtonCallback();
    void NextStep();

    // The game flow's flags, as the popups ask them.
    bool IsTutorialState() const override;
    bool IsTutorialGameFailState() const override;

    // What the layer shows (tests and scripts read these).
    int currentStep() const { return step; }
    bool runsNext() const { return runNext; }
    bool BlockerShown() const;
    bool BlockerDim() const;
    // A step runs: the blocker is up (the back key then changes no page).
    bool IsRunning() const { return BlockerShown(); }
    eng::GameObject* layerParent() const { return ButtonParent; }
    const std::string& descriptionText() const;

    void Awake() override;
    void OnDisable() override;
    // {"DescCode": [...], "DescCodeGameFail": [...], "DescCodeBattleMode": [...],
    // "TextBoxSizes": [[w, h], ...], and the paths of
    // the controls the steps point at: "ButtonPlay": "UIManager/UIMain/...", ...}
    void Load(const nlohmann::json& values) override;

private:
    enum class Aim { None, BlockerTap, Lift, Copy, RoundCopy, RewardSlot };
    // A control by its path from a root; the first of several that is shown.
    using Paths = std::vector<std::string>;
    struct Pointer {
        float wait = kPointerWait;
        Aim aim = Aim::None;
        const Paths* path = nullptr;  // the control lifted or copied
        int round = 0;                      // RoundCopy: the round shown; 0: the saved current round
        bool setsRunNext = true;
        bool useArrow2 = false;
    };

    void BindWidgets();
    void ShowLayer();
    void HideLayer();
    void SetBlocker(int alpha);
    void ShowText(int code);
    int WordCode(int stepNo) const;
    bool PointerStep(int stepNo, Pointer& p) const;
    void EnterPointer(const Pointer& p);
    void SetUpTarget(const Pointer& p);
    void PointAt(eng::GameObject* target, bool useArrow2);
    void PlaceText(eng::Vec2 preferred, const std::vector<eng::Rect>& keepClear);
    std::vector<eng::Rect> ReadOnScreen(float largestPicture) const;
    std::vector<eng::Rect> PanelEdges(float smallestPanel) const;
    void EnterAttackLesson();
    void EnterFreeAttack();
    void EnterClosing(float before, bool dim);
    void EndOfTutorial(int closingStep);
    bool WaitsForEvent() const;
    void CancelPending();
    eng::GameObject* Control(const Paths& paths) const;
    eng::GameObject* RoundCopySource() const;
    eng::Task WaitStep(float seconds, Pointer p);
    eng::Task Closing(float before, bool dim, int closingStep);

    // Set up with the screen.
    eng::GameObject* Blocker = nullptr;
    eng::Image* BlockerImage = nullptr;
    eng::GameObject* ButtonParent = nullptr;
    eng::GameObject* Arrow01 = nullptr;
    eng::GameObject* Arrow02 = nullptr;
    eng::GameObject* Description = nullptr;
    eng::Text* DescText = nullptr;
    Paths ButtonMode3, WorldTourRound, ButtonCharacterSelect, ButtonUpgrade, ButtonSkillEquip, ButtonPlay,
        ButtonUpgradeWeapon, ButtonBack, ButtonAttack, ButtonAttackBlue, ButtonAttackRed, ButtonOpenChest,
        ButtonOpenChest2;
    std::vector<int> DescCode;
    std::vector<int> DescCodeGameFail;
    std::vector<int> DescCodeBattleMode;
    // The text box's shapes, tried in order where it would cover something (the first is the
    // template's own size when none are given).
    std::vector<eng::Vec2> TextBoxSizes;

    // Run-time state.
    int step = 0;
    bool runNext = false;
    // The step's target could not be found: a tap on the blocker stands in for a tap on it.
    bool targetMissing_ = false;
    TutorialTarget target_;
    eng::Coroutine wait_;
    bool bound_ = false;
};
