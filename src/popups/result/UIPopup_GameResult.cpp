/*
 * Supplies the parts of the shared result popup that differ for the modes showing a single
 * fighter. While opening, the base calls ShowArt, PoseFighters and ShowStandings in that order;
 * the last one picks between the global rank box and the survival boxes by the current game mode.
 * The tutorial state steers the rest: whether the chest opens without a video, what it holds, and
 * which tutorial step the animation messages and the exit trigger.
 */
#include "popups/result/UIPopup_GameResult.h"

#include "battle/result/GameResultInfo.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/shell/IShellFlow.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "flow/tutorial/ITutorialHooks.h"
#include "pages/widgets/FighterPose.h"
#include "popups/result/IResultStandings.h"

namespace {

constexpr eng::Vec3 kPoseScale{150, 150, 1};
constexpr int kStandClip = 0;
constexpr int kFewestTutorialCards = 5;

std::string RankText(int rank) { return rank < 1 ? "#-" : "#" + std::to_string(rank); }

GameMode CurrentMode() {
    IShellFlow* flow = UIManager::instance()->flow();
    return flow ? flow->GetGameMode() : GameMode::Mode_Battle;
}

}  // namespace

// A smaller number is the better rank: 10 to 7 plays the up clip, 7 to 10 the down clip. No
// previous rank (0) is tested for up first, since 0 to 7 would otherwise count as a fall.
const char* UIPopup_GameResult::RankClip(int prev, int now) {
    if (prev == 0 || prev > now) return kRankUp;
    if (prev < now) return kRankDown;
    return kRankStay;
}

// std::to_string writes the minus itself, so only a gain needs its sign added: 1200 after 1150
// gives "+50".
std::string UIPopup_GameResult::ScoreChange(int now, int prev) {
    const int change = now - prev;
    if (change >= 1) return "+" + std::to_string(change);
    if (change < 0) return std::to_string(change);
    return {};
}

void UIPopup_GameResult::BindOwnWidgets() {
    const eng::GameObject& g = gameObject();
    win = shell::BindObject(g, "win");
    defeat = shell::BindObject(g, "defeat");
    character = shell::BindObject(g, "character");
    RankPrev = shell::Bind<eng::Text>(g, "Ranking/RankPrev");
    RankNew = shell::Bind<eng::Text>(g, "Ranking/RankNew");
    ShareUI = shell::BindObject(g, "ShareUI");
    SurvivalModegGameResultRank = shell::BindObject(g, "SurvivalModegGameResultRank");
    SurvivalModegGameResultRankText = shell::Bind<eng::Text>(g, "SurvivalModegGameResultRank/Text");
    SurvivalModeRanking = shell::BindObject(g, "SurvivalModeRanking");
    SurvivalModeRankText = shell::Bind<eng::Text>(g, "SurvivalModeRanking/SurvivalModeRankText");
    SurvivalModeRankScoreText = shell::Bind<eng::Text>(g, "SurvivalModeRanking/SurvivalModeRankScoreText");
    SurvivalModeRankScoreChangeText = shell::Bind<eng::Text>(g, "SurvivalModeRanking/SurvivalModeRankScoreChangeText");
}

void UIPopup_GameResult::ShowArt(int result) {
    const bool won = result == 1 || result == 2;
    shell::Show(win, won);
    shell::Show(defeat, !won);
}

void UIPopup_GameResult::PoseFighters() {
    // The earlier model is given back before createNinja is overwritten, because this reference is
    // all the popup keeps of it.
    cards::ReturnFighter(createNinja);
    if (resultInfo && !resultInfo->blueCharacterList.empty())
        createNinja = cards::PoseFighter(resultInfo->blueCharacterList.front(), character, kPoseScale, kStandClip);
}

void UIPopup_GameResult::ReturnFighters() { cards::ReturnFighter(createNinja); }

void UIPopup_GameResult::ShowStandings() {
    const GameMode mode = CurrentMode();
    UIPopupManager* popups = Popups();
    const IResultStandings* standings = popups ? popups->ports().standings : nullptr;
    shell::Show(Ranking, false);
    // Cleared so that a mode without the rank box does not report the previous opening's clip.
    rankClip_.clear();
    // The duel and survival do not show the global rank; the other modes also need rank data in
    // the result and a standings source.
    if (mode != GameMode::Mode_1on1 && mode != GameMode::Mode_BattleSurvival && resultInfo && resultInfo->rankData &&
        standings) {
        shell::Show(Ranking, true);
        const int prev = standings->GetMyRankPrev();
        const int now = standings->GetMyRank();
        if (RankPrev) RankPrev->SetText(RankText(prev));
        if (RankNew) RankNew->SetText(RankText(now));
        rankClip_ = RankClip(prev, now);
        // With an unchanged rank only the new text stays filled, so the same number is not shown
        // twice.
        if (rankClip_ == kRankStay && RankPrev) RankPrev->SetText("");
        PlayClip(Ranking, rankClip_.c_str());
    }
    shell::Show(ShareUI, false);
    if (mode != GameMode::Mode_BattleSurvival) {
        shell::Show(SurvivalModegGameResultRank, false);
        shell::Show(SurvivalModeRanking, false);
        return;
    }
    shell::Show(SurvivalModegGameResultRank, true);
    if (SurvivalModegGameResultRankText && resultInfo)
        SurvivalModegGameResultRankText->SetText(std::to_string(resultInfo->survivalModeRank));
    shell::Show(SurvivalModeRanking, true);
    const LeagueStanding league = standings ? standings->GetLeagueStanding(mode) : LeagueStanding{};
    // An unranked player is shown the same way as an offline match: "#-", "0" and no change.
    const bool offline = !standings || standings->IsBattleModeOfflineMode() || league.myRank < 1;
    if (SurvivalModeRankText) SurvivalModeRankText->SetText(offline ? "#-" : "#" + std::to_string(league.myRank));
    if (SurvivalModeRankScoreText) SurvivalModeRankScoreText->SetText(offline ? "0" : "#" + std::to_string(league.myScore));
    if (SurvivalModeRankScoreChangeText)
        SurvivalModeRankScoreChangeText->SetText(offline ? "" : ScoreChange(league.myScore, league.myScorePrev));
}

void UIPopup_GameResult::StopArtClips() {
    StopClips(win);
    StopClips(defeat);
}

bool UIPopup_GameResult::OpensWithoutVideo() const {
    return Tutorial().IsTutorialState() || Tutorial().IsTutorialGameFailState();
}

// The lost-match tutorial's chest: the weapon cards still needed for the fighter's next weapon
// upgrade, at least five.
bool UIPopup_GameResult::TutorialChest(FindChestList& list) const {
    // False hands the choice back to the base popup, which then fills the list from the chest
    // table.
    if (!Tutorial().IsTutorialGameFailState() || !resultInfo) return false;
    list = {};
    list.pickCount = 1;
    list.adsPickCount = 0;
    if (const GameResultInfo& r = *resultInfo; r.chestGoods) list.goods = r.chestGoods->name();
    const int characterNo = resultInfo->blueCharacterList.empty() ? 0 : resultInfo->blueCharacterList.front();
    const UserCharacterInfo* c = UserDataManager::instance()->GetCharacterInfo(characterNo);
    if (c) {
        const TableManager* tables = TableManager::instance();
        const TableCharacterInfo* row = tables->GetCharacterInfo(characterNo);
        // The fighter's number serves as the weapon number when the fighter has no table row.
        const auto* weapons = tables->WeaponList.Find(row ? row->WeaponNo : characterNo);
        int needed = 0;
        // weaponLv indexes the row of the next upgrade. With 20 cards needed and 8 owned, 12 are
        // given; with 17 owned, 3 would do, but five are given. A level past the table's end
        // leaves needed at 0, so five again.
        if (weapons && c->weaponLv >= 0 && static_cast<int>(weapons->size()) > c->weaponLv)
            needed = (*weapons)[static_cast<size_t>(c->weaponLv)].UpgradeAmount - c->weaponAmount;
        FindChestInfo cardsInfo;
        cardsInfo.ItemType = GameItemType::weapon;
        // Weapon cards are filed under the fighter's number, as in the base popup's OpenMoreCard,
        // not under the weapon number.
        cardsInfo.Item = characterNo;
        cardsInfo.Amount = needed < kFewestTutorialCards + 1 ? kFewestTutorialCards : needed;
        list.list.push_back(cardsInfo);
    }
    return true;
}

void UIPopup_GameResult::TutorialReturnLobby() {
    if (Tutorial().IsTutorialState()) Tutorial().ReturnLobby();
    else if (Tutorial().IsTutorialGameFailState()) Tutorial().ReturnLobby2();
}

void UIPopup_GameResult::OnAnimTutorialOpen1() {
    if (Tutorial().IsTutorialState()) Tutorial().OpenChest();
    else if (Tutorial().IsTutorialGameFailState()) Tutorial().OpenGameFailChest();
}

// Only the first tutorial has a second opening step; in the lost-match one this message does
// nothing.
void UIPopup_GameResult::OnAnimTutorialOpen2() {
    if (Tutorial().IsTutorialState()) Tutorial().OpenChest2();
}
