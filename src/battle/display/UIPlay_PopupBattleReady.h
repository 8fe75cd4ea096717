#pragma once
// The versus panel shown before a league relay or team battle: both players' names and league
// ranks, the mode title and the team cards of each side.
#include <string>
#include <vector>

#include "battle/match/GameMatchInfo.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetRef.h"

class UIWorldTourCharacter;

class UIPlay_PopupBattleReady : public eng::Component {
public:
    void SetInfo(const GameMatchInfo& matchInfo, int myRank);
    // "#7", or "# - " for no rank (0 or less).
    static std::string RankText(int rank);

    const eng::Text* modeText() const { return GameModeText; }
    const eng::Text* blueRank() const { return BlueRank; }
    const eng::Text* redRank() const { return RedRank; }
    const eng::Text* redName() const { return RedName; }

    // Cards: the children of "BlueCharacterList" and "RedCharacterList" that carry one.
    void Awake() override;

private:
    static void FillCards(const std::vector<UIWorldTourCharacter*>& cards, const GameMatchInfo::Team& team);

    std::vector<UIWorldTourCharacter*> BlueCharacterList, RedCharacterList;
    eng::WidgetRef<eng::GameObject> blueCards{"BlueCharacterList"};
    eng::WidgetRef<eng::GameObject> redCards{"RedCharacterList"};
    eng::WidgetRef<eng::Text> BlueName{"BlueName"};
    eng::WidgetRef<eng::Text> BlueRank{"BlueRank"};
    eng::WidgetRef<eng::Text> RedName{"RedName"};
    eng::WidgetRef<eng::Text> RedRank{"RedRank"};
    eng::WidgetRef<eng::Text> GameModeText{"GameModeText"};
};
