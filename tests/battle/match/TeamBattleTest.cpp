/*
 * Plays team and survival matches on the real controller and checks fighters, places, reports,
 * rewards and popups. Some tests let the AI fight to the end and derive what they expect from the
 * outcome, as the winner is not fixed. The others knock fighters out by hand and step a frame
 * after each fall, so that the controller can take it in before the next one. The last tests cover
 * the wait before the result popup and the banner for the final two.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "battle/result/MatchEndFixture.h"
#include "data/save/UserDataManager.h"
#include "engine/util/Log.h"

using State = GamePlayManager::GameState;

namespace {
// 72000 frames, twenty minutes at 60 frames a second.
constexpr int kMatchFrameLimit = 60 * 60 * 20;

// Takes the fighter itself, since the fixture's KnockOut reaches only the first one of a side.
void KnockOutFighter(PlayCharacter* f) { f->Attacked(nullptr, f->CurrentHP() + 1000, PlayHitInfo{}); }

// Steps until the result popup opened, then a while longer to see that nothing more comes.
bool PlayToResult(MatchEndFixture& f) {
    const bool ended = f.StepUntil([&] { return !f.popups->opened.empty(); }, kMatchFrameLimit);
    // Ten more seconds, in which a second popup or report would show up in the counts the callers
    // check.
    f.Frames(60 * 10);
    return ended;
}
}  // namespace

TEST(TeamBattle, ThreeAgainstThreePlaysToItsResultSavedAndReportedOnce) {
    MatchEndFixture f;
    f.rank->answerAtOnce = 1;
    f.league->answerAtOnce = 1;
    const int gold = UserDataManager::instance()->GetGold();
    f.Begin(MatchEndFixture::Teams(GameMode::Mode_Battle3VS3, 3, 3));
    ASSERT_EQ(f.match->blueEnabled().size(), 3u);
    ASSERT_EQ(f.match->redEnabled().size(), 3u);
    ASSERT_TRUE(PlayToResult(f)) << "the team battle never ended";

    const GameResultInfo& r = f.result();
    EXPECT_EQ(f.popups->opened, std::vector<std::string>{"BattleModeGameResult"});
    EXPECT_EQ(f.rank->requests.size(), 1u);
    EXPECT_EQ(f.league->requests.size(), 1u);
    // Side 0 is the player's, so any other defeated side is a win. The result, the league value
    // and the gold of 100 or 30 all follow from it.
    const bool won = f.match->defeatSide() != 0;
    EXPECT_EQ(r.result, won ? 1 : 0);
    EXPECT_EQ(f.league->requests[0].gameResult, won ? 1 : 0);
    EXPECT_EQ(f.StoredGold(), gold + (won ? 100 : 30));
    EXPECT_EQ(r.blueCharacterList, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r.redCharacterList, (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(r.rankData);
    EXPECT_EQ(f.display->endGames.size(), 1u);
    EXPECT_EQ(UserDataManager::instance()->GetAchieveRecord(AchieveType::doBattle3VS3Mode), 1);
}

TEST(TeamBattle, AMemberFellByAHitLargerThanItsHPCountsWithNoneInTheTeamBarAndThePickUpGap) {
    for (int side : {0, 1}) {
        MatchEndFixture f;
        f.Begin(MatchEndFixture::Teams(GameMode::Mode_Battle3VS3, 3, 3));
        auto member = [&](int i) { return side == 0 ? f.Blue(i) : f.Red(i); };
        // With three members of 100 HP each, left is 200 and total 300, so the bar must show
        // 66.67. Were the 1000 points beyond the fallen member's HP counted too, it would fall far
        // below zero.
        const float left = member(1)->InitHP() + member(2)->InitHP();
        const float total = left + member(0)->InitHP();
        KnockOutFighter(member(0));  // 1000 more than its HP
        EXPECT_NEAR(side == 0 ? f.display->blueHP : f.display->redHP, left / total * 100.0f, 0.01f) << side;
        f.Frames(1);
        // Two of three standing against a full side is a gap of about a third: no pick-up yet.
        EXPECT_FALSE(f.match->itemDeployed()) << side;
    }
}

TEST(TeamBattle, FallenTeamMemberDisappearsTwoSecondsLaterWhileTheRestFightOn) {
    MatchEndFixture f;
    f.Begin(MatchEndFixture::Teams(GameMode::Mode_Battle3VS3, 3, 3));
    PlayCharacter* fallen = f.Red(1);
    KnockOutFighter(fallen);
    f.Frames(1);
    // The fallen fighter leaves the active list by the next frame, although its object stays
    // visible for two seconds more.
    EXPECT_EQ(f.match->redActive().size(), 2u);
    EXPECT_EQ(f.match->GetCurrentGameState(), State::play);
    // This makes 111 frames since the fall, just short of the 120 in two seconds; the next 20 go
    // past it.
    f.Frames(60 * 2 - 10);
    EXPECT_TRUE(fallen->gameObject().activeSelf());
    f.Frames(20);
    EXPECT_FALSE(fallen->gameObject().activeSelf());
    EXPECT_EQ(f.match->GetCurrentGameState(), State::play);
}

TEST(SurvivalBattle, FiveFightersTakeFiveSpotsAndPlayToTheLastOneStanding) {
    MatchEndFixture f;
    f.rank->answerAtOnce = 1;
    f.league->answerAtOnce = 1;
    const int gold = UserDataManager::instance()->GetGold();
    auto info = MatchEndFixture::Teams(GameMode::Mode_BattleSurvival, 1, 4);
    f.match->InitPlay(info);
    // Same steps as Begin with the AI on the player's side, but without running through the
    // countdown, because the starting spots have to be read before anyone moves.
    f.Blue()->SetInitInfo(0, 0, info->characterListBlue[0], true);
    f.match->PlayStart();
    // A set drops equal pairs, so five entries prove five different spots.
    std::set<std::pair<float, float>> spots;
    for (PlayCharacter* p : {f.Blue(), f.Red(0), f.Red(1), f.Red(2), f.Red(3)})
        spots.insert({p->gameObject().position().x, p->gameObject().position().y});
    EXPECT_EQ(spots.size(), 5u) << "no spot is used twice";
    // Each opponent has a team of its own, which is what makes the opponents enemies of one
    // another.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.Red(i)->GetTeam(), i + 1);

    ASSERT_TRUE(PlayToResult(f)) << "the survival match never ended";
    const GameResultInfo& r = f.result();
    const int place = r.survivalModeRank;
    EXPECT_GE(place, 1);
    EXPECT_LE(place, 5);
    EXPECT_EQ(f.popups->opened, std::vector<std::string>{"GameResult"});
    EXPECT_EQ(f.rank->requests.size(), 1u);
    ASSERT_EQ(f.league->requests.size(), 1u);
    EXPECT_EQ(f.league->requests[0].gameResult, place);
    // Indexed by place minus one: third place reads placeGold[2], 150.
    const int placeGold[] = {400, 250, 150, 80, 40};
    EXPECT_EQ(f.StoredGold(), gold + placeGold[place - 1]);
    EXPECT_EQ(r.result, place <= 2 ? 1 : 0);
    ASSERT_EQ(f.display->endGames.size(), 1u);
    EXPECT_EQ(f.display->endGames[0][0], place <= 2 ? 1 : 0) << "the final panel shows the side the place names";
}

TEST(SurvivalBattle, AnOpponentTargetsTheNearestOtherFighterOfEitherSideAndThePlayerOnlyOpponents) {
    MatchEndFixture f;
    f.Begin(MatchEndFixture::Teams(GameMode::Mode_BattleSurvival, 1, 4));
    PlayCharacter* blue = f.Blue();
    PlayCharacter* red[] = {f.Red(0), f.Red(1), f.Red(2), f.Red(3)};
    // On one line: red 1 at -2, red 0 at 0, the player at 2, red 2 at 5, red 3 at 6.
    const float y = red[0]->gameObject().position().y;
    const std::pair<PlayCharacter*, float> at[] = {{red[1], -2}, {red[0], 0}, {blue, 2}, {red[2], 5}, {red[3], 6}};
    for (const auto& [p, x] : at) p->gameObject().SetPosition({x, y, 0});
    auto enemy = [&](PlayCharacter* p) { return f.match->GetEnemy(p, p->GetTeam()); };
    EXPECT_EQ(enemy(red[0]), blue) << "at equal distances the player, listed first, is taken";
    EXPECT_EQ(enemy(red[1]), red[0]);
    EXPECT_EQ(enemy(red[2]), red[3]) << "an opponent is a target too, never the fighter itself";
    EXPECT_EQ(enemy(red[3]), red[2]);
    EXPECT_EQ(enemy(blue), red[0]);
    // Red 0 is now 11 away from the player, red 1 is 4 away and red 2 only 3, so red 2 is next.
    red[0]->gameObject().SetPosition({-9, y, 0});
    EXPECT_EQ(enemy(blue), red[2]) << "the nearest is asked again each time";
}

TEST(SurvivalBattle, PlacesFollowWhenThePlayerFalls) {
    // The place is the number of opponents still standing plus one: with none down before the
    // player it is 4 + 1 = 5, with three down it is 2. With all four down the player has won and
    // is not knocked out at all.
    struct Case {
        int opponentsFirst;  // opponents knocked out before the player
        int place;
        bool decidedAtOnce;  // the player's fall ends the match
    } cases[] = {{0, 5, false}, {3, 2, true}, {4, 1, true}};
    for (const Case& c : cases) {
        MatchEndFixture f;
        f.Begin(MatchEndFixture::Teams(GameMode::Mode_BattleSurvival, 1, 4));
        // A copy, so that the loop runs over a list of its own while fighters fall.
        std::vector<PlayCharacter*> reds(f.match->redEnabled());
        for (int i = 0; i < c.opponentsFirst; ++i) {
            KnockOutFighter(reds[static_cast<size_t>(i)]);
            f.Frames(1);
        }
        if (c.opponentsFirst < 4) {
            KnockOutFighter(f.Blue());
            f.Frames(1);
        }
        EXPECT_EQ(f.match->survivalRank(), c.place) << c.opponentsFirst << " opponents fell first";
        // With four opponents left the fight goes on without the player; with one or none left it
        // is decided.
        EXPECT_EQ(f.match->GetCurrentGameState() == State::endwait, c.decidedAtOnce);
    }
}

TEST(SurvivalBattle, ExitAfterFallingOpensOneResultWhileTheOthersFightOn) {
    MatchEndFixture f;
    f.Begin(MatchEndFixture::Teams(GameMode::Mode_BattleSurvival, 1, 4));
    KnockOutFighter(f.Blue());
    f.Frames(1);
    f.match->ExitSurvivalMode();
    EXPECT_EQ(f.match->GetCurrentGameState(), State::resultwait);
    EXPECT_EQ(f.result().survivalModeRank, 5);
    EXPECT_EQ(f.rank->requests.size(), 1u);
    std::vector<PlayCharacter*> reds(f.match->redEnabled());
    // Three of the four fall, which leaves one standing and would normally decide the match. The
    // result already given must stay the only one.
    for (size_t i = 0; i < 3; ++i) {
        KnockOutFighter(reds[i]);
        f.Frames(1);
    }
    f.Frames(60 * 10);
    EXPECT_EQ(f.popups->opened.size(), 1u);
    EXPECT_EQ(f.rank->requests.size(), 1u);
    EXPECT_EQ(f.league->requests.size(), 1u);
    EXPECT_EQ(f.match->GetCurrentGameState(), State::end);
    EXPECT_TRUE(f.display->endGames.empty()) << "the final panel is for a match decided in the arena";
}

TEST(MatchEndWait, ResultOpensTwoSecondsAfterTheReportOrFiveWithoutAReply) {
    for (bool replies : {true, false}) {
        MatchEndFixture f;
        f.network->reachable = false;
        if (replies) f.rank->answerAtOnce = 1;
        eng::LogCapture log;
        f.Begin(MatchFixture::Duel(GameMode::Mode_Battle, 1));
        f.KnockOut(1);
        ASSERT_TRUE(f.StepUntil([&] { return !f.popups->opened.empty(); }, 60 * 30));
        ASSERT_EQ(f.rank->requests.size(), 1u);
        // Counted from the frame of the rank report to the frame of the popup: 120 frames with a
        // reply, 300 without, give or take two.
        const int64_t waited = f.popups->frames[0] - f.rank->requests[0].frame;
        EXPECT_NEAR(static_cast<double>(waited), replies ? 120.0 : 300.0, 2.0);
        EXPECT_EQ(log.Contains("Wait More"), !replies);
    }
}

TEST(SurvivalBattle, DuelBannerShowsWhenThePlayerAndOneOpponentAreLeft) {
    struct DuelDisplay : fakes::MatchDisplay {
        int duels = 0;
        void ShowDuelUI() override { ++duels; }
    };
    MatchEndFixture f;
    auto* display = f.world.CreateObject("DuelDisplay")->AddComponent<DuelDisplay>();
    // Linked before Begin, so the whole match talks to the counting display, while the match end,
    // flow and skills stay the fixture's.
    f.match->SetLinks(display, f.matchEnd, f.flow, f.skills);
    f.Begin(MatchEndFixture::Teams(GameMode::Mode_BattleSurvival, 1, 4));
    std::vector<PlayCharacter*> reds(f.match->redEnabled());
    for (size_t i = 0; i < 3; ++i) {
        // Checked before each fall, with four, three and two opponents left, so the banner may
        // come only with the third fall.
        EXPECT_EQ(display->duels, 0);
        KnockOutFighter(reds[i]);
        f.Frames(1);
    }
    EXPECT_EQ(display->duels, 1);
    EXPECT_EQ(f.match->GetCurrentGameState(), State::play);
}
