#pragma once
// The lobby's right half: the game-mode buttons on the main page (the local modes switch page
// at once; a league mode first makes sure its season is known, asking the league server when it
// is not), the character-select panel on the selection pages.
#include <functional>
#include <string>

#include "data/types/GameMode.h"
#include "lobby/UILobby.h"

class UICharacterSelect;
namespace eng {
class GameObject;
}

// How the right panel asks for a league season; the league front by default.
class ILeagueSeasonSource {
public:
    virtual ~ILeagueSeasonSource() = default;
    virtual bool IsLoaded(GameMode mode) = 0;
    virtual void Request(GameMode mode, std::function<void(int)> reply) = 0;
};

class UILobbyRight : public UILobby {
public:
    void Init() override;
    void ChangePage(UIPage page) override;
    void OnMessage(const UIMessage& message) override;

    void OnGameModeBattle();
    void OnGameMode1on1();
    void OnGameModeTagMatch();
    void OnGameModeWorldTour();
    void OnGameModeBattleNew() { OnLeague(GameMode::Mode_BattleNew); }
    void OnGameModeBattle3VS3() { OnLeague(GameMode::Mode_Battle3VS3); }
    void OnGameModeBattleSurvival() { OnLeague(GameMode::Mode_BattleSurvival); }
    // Today's duel, straight from the main page.
    void OnStartDuel();
    void OnGoKelvaro();

    // Null: the league front.
    void SetSeasonSource(ILeagueSeasonSource* source) { seasonSource_ = source; }
    bool modeEnterFlag() const { return modeEnterFlag_; }
    bool seasonPending() const { return pending_ != GameMode::Mode_Battle; }
    UICharacterSelect* characterSelect() const { return Side1_CharacterSelect; }

    void Awake() override;

private:
    void BindWidgets();
    void Enter(GameMode mode, UIPage page);
    void OnLeague(GameMode mode);
    void ShowBattleModeButtons(bool usable);
    ILeagueSeasonSource& Seasons();

    eng::GameObject* Main = nullptr;
    eng::GameObject* Main_Button_Mode[5] = {};
    eng::GameObject* Main_Button_Mode4_Enable = nullptr;
    eng::GameObject* Main_Button_Mode4_Disable = nullptr;
    eng::GameObject* Main_Button_Mode4_Tooltip = nullptr;
    eng::GameObject* Main_Button_Mode5_Enable = nullptr;
    eng::GameObject* Main_Button_Mode5_Disable = nullptr;
    eng::GameObject* Mode_Battle3VS3_Locked = nullptr;
    eng::GameObject* Side1 = nullptr;
    UICharacterSelect* Side1_CharacterSelect = nullptr;
    eng::GameObject* Side4 = nullptr;
    eng::GameObject* Button_Upgrade = nullptr;
    eng::GameObject* CharacterRewardToolTip[3] = {};
    eng::GameObject* KelvaroRewardToopTip = nullptr;

    ILeagueSeasonSource* seasonSource_ = nullptr;
    int currentSelectCharacterIndex = 1;
    bool modeEnterFlag_ = false;
    // The league mode whose season request is still out; Mode_Battle for none.
    GameMode pending_ = GameMode::Mode_Battle;
    // Counts main-page entries, so a reply knows whether the player is still waiting for it.
    int visit_ = 0;
    bool bound_ = false;
};
