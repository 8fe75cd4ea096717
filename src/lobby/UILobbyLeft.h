/*
 * Holds the panel's widgets as plain pointers next to the little state that outlives a page: the
 * centred character, the chosen round and whether a start or a tag-match pick is allowed. Page
 * changes and messages write that state, and the button handlers read it.
 */
#pragma once
// The lobby's left half: on the main page the player's rank and nickname and the shortcuts to
// settings, daily missions and ranking; on the character-select pages the centred character's
// card, the tag team picked so far with its reward or cool-down, and the start button.
#include "engine/time/Coroutine.h"
#include "lobby/LobbyCountdown.h"
#include "lobby/UILobby.h"

class UICharacterInfo;
class UILobbyTrainingDouble;
class UIScrollView_CharacterReady;
namespace eng {
class GameObject;
class Text;
}  // namespace eng

class UILobbyLeft : public UILobby {
public:
    void Init() override;
    void ChangePage(UIPage page) override;
    void OnMessage(const UIMessage& message) override;

    void OnStartPlay();
    void OnBack();
    void OpenRanking();
    void OpenChangeNickName();
    void OpenDailyMissionPopup();
    void OnGetRotationReward() {}
    void SetMyRank();
    void SetNickNameInfo();
    // Team sizes below two are ignored.
    void SetTagMatchRewardInfo(int playerNum);

    bool playReady() const { return playReady_; }
    bool tagMatchPlayEnable() const { return tagMatchPlayEnable_; }
    UIScrollView_CharacterReady* readyList() const { return CharacterReadyList; }
    UILobbyTrainingDouble* trainingDouble() const { return TrainingDouble; }

    void Awake() override;
    void OnDisable() override;

private:
    void BindWidgets();
    // Changes playReady_ together with the button's look; setting the flag alone would leave the
    // two apart.
    void SwitchStartButton(bool enable);
    void CheckTagMatchCoolTime();
    eng::Task StartWait(float waitTime);
    eng::Task ButtonStartPlayAnim(bool enable);
    bool TagMatchBlocked() const;

    // The widgets belong to the screen's content and are not deleted here. They are null until
    // BindWidgets has run, and the code tests the typed ones before use.
    eng::GameObject* Main = nullptr;
    eng::GameObject* Main_Setting = nullptr;
    eng::GameObject* Main_DailyMission = nullptr;
    eng::GameObject* Main_RotationADS = nullptr;
    eng::GameObject* Main_TrainingDouble = nullptr;
    UILobbyTrainingDouble* TrainingDouble = nullptr;  // the offer's countdown; no offer runs yet
    UIScrollView_CharacterReady* CharacterReadyList = nullptr;
    eng::GameObject* Button_Start = nullptr;
    eng::GameObject* Button_StartPlayAvailable = nullptr;
    eng::GameObject* Button_StartPlayUnable = nullptr;
    eng::GameObject* Side1 = nullptr;
    eng::GameObject* Side1_Back = nullptr;
    eng::GameObject* Side3 = nullptr;
    eng::Text* TagMatchTitle = nullptr;
    eng::GameObject* TagMatchRewardInfo = nullptr;
    eng::Text* TagMatchReward = nullptr;
    eng::GameObject* TagMatchRewardChest = nullptr;
    eng::Text* TagMatchRewardChestAmount = nullptr;
    eng::GameObject* TagMatchCoolTimeInfo = nullptr;
    eng::Text* TagMatchCoolTime = nullptr;
    UICharacterInfo* CharacterInfo = nullptr;
    eng::GameObject* DailyMissionEnable = nullptr;
    eng::GameObject* Side4 = nullptr;
    eng::Text* MyRankText = nullptr;
    eng::GameObject* NoRank = nullptr;
    eng::GameObject* NickName = nullptr;
    eng::Text* NickNameText = nullptr;
    eng::GameObject* ButtonChangeNickname = nullptr;

    eng::Coroutine startButtonEnableCo;
    // At most one countdown runs, as the old one is stopped before a new one starts.
    eng::Coroutine coolTimeCo;
    lobby::Countdown coolTime_;
    // Starts at 1, so an upgrade page has a character to show before any was centred.
    int currentSelectCharacterIdx = 1;
    bool playReady_ = false;
    // False only from the start of a cool-down until its countdown ends or a new check finds none
    // left.
    bool tagMatchPlayEnable_ = true;
    // Handed to the game flow only when a world-tour match starts.
    int selectRound = 1;
    // Set on the first binding; the paths are not looked up again afterwards.
    bool bound_ = false;
};
