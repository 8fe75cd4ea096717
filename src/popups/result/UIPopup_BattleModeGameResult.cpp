/*
 * Fills in the league-specific steps of the shared result popup, which calls them in a fixed order
 * while opening. ShowArt decides which side's win or defeat pictures are on, PoseFighters then
 * reads those pictures back to choose each team's clip, and ShowStandings writes the league box.
 * The posed models stay in createNinjaList until ReturnFighters gives them back on exit or before
 * the next posing.
 */
#include "popups/result/UIPopup_BattleModeGameResult.h"

#include "battle/result/GameResultInfo.h"
#include "data/save/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/util/Log.h"
#include "flow/shell/IShellFlow.h"
#include "flow/shell/UIManager.h"
#include "flow/shell/UIPopupManager.h"
#include "flow/shell/WidgetBind.h"
#include "flow/tutorial/ITutorialHooks.h"
#include "pages/widgets/FighterPose.h"
#include "popups/result/IResultStandings.h"
#include "popups/result/UIPopup_GameResult.h"

namespace {

constexpr eng::Vec3 kPoseScale{120, 120, 120};

// The direct children in their order: child i is where team member i stands. A missing team node
// gives an empty list.
std::vector<eng::GameObject*> Holders(const eng::GameObject* team) {
    std::vector<eng::GameObject*> holders;
    if (team)
        for (const auto& child : team->children()) holders.push_back(child.get());
    return holders;
}

}  // namespace

void UIPopup_BattleModeGameResult::BindOwnWidgets() {
    const eng::GameObject& g = gameObject();
    blueWin = shell::BindObject(g, "Blue/blueWin");
    blueDefeat = shell::BindObject(g, "Blue/blueDefeat");
    redWin = shell::BindObject(g, "Red/redWin");
    redDefeat = shell::BindObject(g, "Red/redDefeat");
    blueCharacter = Holders(shell::BindObject(g, "Blue/blueCharacter"));
    redCharacter = Holders(shell::BindObject(g, "Red/redCharacter"));
    RankText = shell::Bind<eng::Text>(g, "Ranking/RankText");
    RankScoreText = shell::Bind<eng::Text>(g, "Ranking/RankScoreText");
    RankScoreChangeText = shell::Bind<eng::Text>(g, "Ranking/RankScoreChangeText");
}

// Results 1 and 2 are wins for the blue side, anything else a loss, and red gets the opposite.
// Result 2, for example, shows blueWin and redDefeat.
void UIPopup_BattleModeGameResult::ShowArt(int result) {
    const bool won = result == 1 || result == 2;
    shell::Show(blueWin, won);
    shell::Show(blueDefeat, !won);
    shell::Show(redWin, !won);
    shell::Show(redDefeat, won);
}

// A model is recorded only if one was really created, so ReturnFighters later finds just those
// that were posed.
void UIPopup_BattleModeGameResult::CreateCharacter(int characterNo, eng::GameObject* holder, bool isWin) {
    if (eng::GameObject* model = cards::PoseFighter(characterNo, holder, kPoseScale, isWin ? kDanceClip : kSadClip))
        createNinjaList.emplace_back(model);
}

void UIPopup_BattleModeGameResult::PoseFighters() {
    // Models from an earlier opening go back first, or they would stand in the same holders as the
    // new ones.
    ReturnFighters();
    if (!resultInfo) return;
    const bool blueWon = blueWin && blueWin->activeSelf();
    const bool redWon = redWin && redWin->activeSelf();
    auto pose = [this](const std::vector<int>& team, const std::vector<eng::GameObject*>& holders, bool won) {
        for (size_t i = 0; i < team.size(); ++i) {
            // Three members and two holders pose the first two, log one warning and leave the
            // third out.
            if (i >= holders.size()) {
                eng::Log::Warning("UIPopup_BattleModeGameResult: more team members than holders");
                break;
            }
            CreateCharacter(team[i], holders[i], won);
        }
    };
    pose(resultInfo->blueCharacterList, blueCharacter, blueWon);
    pose(resultInfo->redCharacterList, redCharacter, redWon);
}

void UIPopup_BattleModeGameResult::ReturnFighters() {
    for (auto& model : createNinjaList) cards::ReturnFighter(model);
    createNinjaList.clear();
}

void UIPopup_BattleModeGameResult::ShowStandings() {
    shell::Show(Ranking, true);
    UIPopupManager* popups = Popups();
    const IResultStandings* standings = popups ? popups->ports().standings : nullptr;
    IShellFlow* flow = UIManager::instance()->flow();
    const GameMode mode = flow ? flow->GetGameMode() : GameMode::Mode_BattleNew;
    const LeagueStanding league = standings ? standings->GetLeagueStanding(mode) : LeagueStanding{};
    // Offline covers a missing source, a match played offline and a rank of 0 or less; the box
    // then shows "#-", "0" and no change, whatever score the standing holds.
    const bool offline = !standings || standings->IsBattleModeOfflineMode() || league.myRank <= 0;
    if (RankText) RankText->SetText(offline ? "#-" : "#" + std::to_string(league.myRank));
    if (RankScoreText) RankScoreText->SetText(offline ? "0" : "#" + std::to_string(league.myScore));
    if (RankScoreChangeText)
        RankScoreChangeText->SetText(offline ? "" : UIPopup_GameResult::ScoreChange(league.myScore, league.myScorePrev));
    shell::Show(Main_ChestShop, false);
}

void UIPopup_BattleModeGameResult::StopArtClips() {
    StopClips(blueWin);
    StopClips(blueDefeat);
    StopClips(redWin);
    StopClips(redDefeat);
}

// Until the saved tutorial is finished, the base popup opens the chest right on the tap, with no
// network check or video.
bool UIPopup_BattleModeGameResult::OpensWithoutVideo() const { return !UserDataManager::instance()->GetTutorialFinish(); }

// Runs as the base popup exits, after it has closed itself and before the game flow ends the play.
void UIPopup_BattleModeGameResult::TutorialReturnLobby() {
    if (Tutorial().IsTutorialState()) Tutorial().ReturnLobby();
}

void UIPopup_BattleModeGameResult::OnAnimTutorialOpen1() {
    if (Tutorial().IsTutorialState()) Tutorial().OpenChest();
}

void UIPopup_BattleModeGameResult::OnAnimTutorialOpen2() {
    if (Tutorial().IsTutorialState()) Tutorial().OpenChest2();
}
