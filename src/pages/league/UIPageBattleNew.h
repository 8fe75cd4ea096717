#pragma once
// The lobby page of a team league: the relay league (mode 4, page 6) or, as UIPageBattle3VS3, the
// three-against-three league (mode 5, page 7). The player puts three fighters into the team slots and
// starts a league match: online against the opponent the mode's league server hands out (another
// player's team or a computer team), offline, or when the server gives no usable opponent,
// against a computer team after the notice that offers it.
#include <optional>
#include <string>
#include <vector>

#include "data/save/UserBattleModeEnemyInfo.h"
#include "pages/league/UIPageLeague.h"

class UIBattle_SelectCharacter;

class UIPageBattleNew : public UIPageLeague {
public:
    static constexpr int kSlots = 3;

    void OnStartGame() override;
    void OnStartGameDisable() override;
    void StartGameOfflineMode() override;
    // The start answer of the league server (code 1 a player, 2 a computer opponent).
    void OnStartAnswer(int code, const std::optional<std::string>& record, int rank, int score);
    const std::vector<UIBattle_SelectCharacter*>& slots() const { return CharacterSlot; }

    void Awake() override;

protected:
    void EnterSlots() override;
    void CheckGameStartEnable() override;
    void SlotMessage(const UIMessage& message) override;
    void TeamChanged() override;

private:
    void Play(const UserBattleModeEnemyInfo& enemy, bool offline);

    std::vector<UIBattle_SelectCharacter*> CharacterSlot;
    std::vector<int> currentSlotCharacterList;
};

// The three-against-three league's page: the team page of the relay league in mode 5.
class UIPageBattle3VS3 : public UIPageBattleNew {
public:
    UIPageBattle3VS3();
};
