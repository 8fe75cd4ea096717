/*
 * Fills the versus panel from a match record. Awake binds the widgets and gathers the cards under
 * the two list objects; SetInfo then writes both names and ranks and, for the two modes it
 * handles, the title and the cards. Awake has to come first: until it has run, both card lists are
 * empty and FillCards has nothing to write to.
 */
#include "battle/display/UIPlay_PopupBattleReady.h"

#include <fmt/format.h>

#include "core/LocalizeManager.h"
#include "data/save/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "widgets/UIFind.h"
#include "widgets/UIWorldTourCharacter.h"

namespace {

constexpr int kWordBattle3VS3 = 206;
constexpr int kWordBattleNew = 203;

// Keeps the order in which the children come, because FillCards pairs member i with card i. A
// child without a card takes no index.
std::vector<UIWorldTourCharacter*> CardsUnder(const eng::GameObject* list) {
    std::vector<UIWorldTourCharacter*> cards;
    for (auto* child : UIFind::Children(list))
        if (auto* card = child->GetComponent<UIWorldTourCharacter>()) cards.push_back(card);
    return cards;
}

void SetText(eng::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

// The first member of each fighter's list: the team battle has one list per team member.
GameMatchInfo::Team Leaders(const std::vector<GameMatchInfo::Team>& lists) {
    // An empty list leaves no gap: {A, B}, {}, {C} gives {A, C}, so C lands on the second card.
    GameMatchInfo::Team out;
    for (const auto& list : lists)
        if (!list.empty()) out.push_back(list[0]);
    return out;
}

}  // namespace

void UIPlay_PopupBattleReady::Awake() {
    eng::BindWidgets(gameObject(), blueCards, redCards, BlueName, BlueRank, RedName, RedRank, GameModeText);
    BlueCharacterList = CardsUnder(blueCards);
    RedCharacterList = CardsUnder(redCards);
}

std::string UIPlay_PopupBattleReady::RankText(int rank) { return rank <= 0 ? "# - " : fmt::format("#{}", rank); }

void UIPlay_PopupBattleReady::SetInfo(const GameMatchInfo& matchInfo, int myRank) {
    SetText(BlueName, UserDataManager::instance()->GetNickName());
    SetText(BlueRank, RankText(myRank));
    SetText(RedName, matchInfo.enemyName);
    SetText(RedRank, RankText(matchInfo.enemyRank));
    // In a mode other than these two, the title and the cards stay as they were.
    if (matchInfo.gameMode == GameMode::Mode_Battle3VS3) {
        if (GameModeText) LocalizeManager::instance()->SetWordText(*GameModeText, kWordBattle3VS3);
        FillCards(BlueCharacterList, Leaders(matchInfo.characterListBlue));
        FillCards(RedCharacterList, Leaders(matchInfo.characterListRed));
    } else if (matchInfo.gameMode == GameMode::Mode_BattleNew) {
        if (GameModeText) LocalizeManager::instance()->SetWordText(*GameModeText, kWordBattleNew);
        // A lasting empty team lets both arms of the choice below be references, so no team is
        // copied and blue[0] is not read from an empty list.
        static const GameMatchInfo::Team kNone;
        const auto& blue = matchInfo.characterListBlue;
        const auto& red = matchInfo.characterListRed;
        FillCards(BlueCharacterList, blue.empty() ? kNone : blue[0]);
        FillCards(RedCharacterList, red.empty() ? kNone : red[0]);
    }
}

// Cards beyond the team's size are left as they are; members beyond the cards are not shown.
void UIPlay_PopupBattleReady::FillCards(const std::vector<UIWorldTourCharacter*>& cards,
                                        const GameMatchInfo::Team& team) {
    for (size_t i = 0; i < team.size() && i < cards.size(); ++i) {
        const auto& m = team[i];
        cards[i]->SetInfo(m.characterNo, m.lv, m.weaponLv, m.skillNo, m.skillLv);
    }
}
