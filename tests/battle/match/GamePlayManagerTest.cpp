#include <gtest/gtest.h>

#include <algorithm>

#include "battle/match/MatchFixture.h"
#include "engine/physics/Rigidbody.h"
#include "battle/match/CameraController.h"
#include "battle/match/GameStage.h"
#include "battle/match/SC_StageManager.h"
#include "data/config/GameConfig.h"
#include "data/save/UserDataManager.h"

using State = GamePlayManager::GameState;

namespace {

// The states the controller passed through, one entry per change.
struct StateTrail {
    std::vector<State> states;
    // Sees only the state at the moment of the call: one entered and left between two samples
    // leaves no entry. The empty check must come first, since back() on an empty vector is
    // undefined.
    void Sample(State s) {
        if (states.empty() || states.back() != s) states.push_back(s);
    }
};

}  // namespace

TEST(GamePlayManagerRule, PickUpGapIsMeasuredWithoutRoundingAway) {
    // Current and total HP of blue, then of red, then the gap in percentage points. 198 of 330 is
    // 60 %, but 0.6 has no exact binary form, so subtracting rounded fractions can land just under
    // 40 and miss the release. A total of zero on either side never counts as a gap.
    struct Case {
        float cb, tb, cr, tr, ratio;
        bool released;
    } cases[] = {
        {100, 100, 60, 100, 40, true},    // exactly the ratio
        {100, 100, 61, 100, 40, false},
        {60, 100, 100, 100, 40, true},    // either side may lead
        {250, 250, 150, 250, 40, true},   // 100 % against 60 % at other HP sums
        {330, 330, 198, 330, 40, true},
        {0, 0, 0, 0, 40, false},          // before the first bar update
        {100, 100, 0, 0, 40, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GamePlayManager::HPGapReached(c.cb, c.tb, c.cr, c.tr, c.ratio), c.released)
            << c.cb << "/" << c.tb << " against " << c.cr << "/" << c.tr;
}

TEST(GamePlayManagerMatch, BestOfThreeBetweenTwoAIsPlaysToItsResult) {
    MatchFixture f;
    f.network->reachable = false;  // no revive offer: the rounds are scored as they fall
    StateTrail trail;
    f.match->InitPlay(MatchFixture::Duel(GameMode::Mode_Battle, 2, 1, 2));
    // Has to stand between the two calls around it: InitPlay supplies the match info read here,
    // and PlayStart begins the match with blue already set up.
    f.Blue()->SetInitInfo(0, 0, f.match->matchInfoPtr()->characterListBlue[0], true);
    f.match->PlayStart();
    // The condition also records the trail, since it runs again and again as the match is stepped.
    // The limit stands for twenty minutes of play.
    const bool finished = f.StepUntil(
        [&] {
            trail.Sample(f.match->GetCurrentGameState());
            return f.end->shows > 0;
        },
        60 * 60 * 20);
    ASSERT_TRUE(finished) << "the match never ended";

    EXPECT_EQ(f.display->counts, (std::vector<std::string>{"3", "2", "1", "FIGHT", ""}));
    // Two points win, so the match takes two rounds at 2-0 or three at 2-1. Which side wins is
    // left open, and the checks below derive it from the scores.
    const int rounds = f.match->blueScore() + f.match->redScore();
    EXPECT_EQ(std::max(f.match->blueScore(), f.match->redScore()), 2);
    EXPECT_TRUE(rounds == 2 || rounds == 3);
    // ready, then play and endwait once per round, then end.
    std::vector<State> expected{State::ready};
    // A 2-0 match gives six entries and a 2-1 match eight. The state ready does not come back
    // between rounds.
    for (int i = 0; i < rounds; ++i) expected.insert(expected.end(), {State::play, State::endwait});
    expected.push_back(State::end);
    EXPECT_EQ(trail.states, expected);
    ASSERT_EQ(f.display->endGames.size(), 1u);
    const int loser = f.match->blueScore() == 2 ? 1 : 0;
    EXPECT_EQ(f.display->endGames[0], (std::vector<int>{loser, f.match->blueScore(), f.match->redScore()}));
    EXPECT_EQ(f.match->defeatSide(), loser);
    EXPECT_EQ(f.end->results, 1);
    // The display is readied between rounds only, so neither the first round nor the end of the
    // match adds a call.
    EXPECT_EQ(std::count(f.display->calls.begin(), f.display->calls.end(), "ReadyNextGame"), rounds - 1);
    EXPECT_FALSE(f.match->resultInfo().recording);
    EXPECT_EQ(f.flow->events, std::vector<std::string>{"GameStart_Mode_Battle"});
    // The last knock-out slowed time as well, and that must be undone by the time the end screen
    // shows.
    EXPECT_FLOAT_EQ(f.world.time().timeScale(), 1.0f);
}

TEST(GamePlayManagerMatch, SlowMotionFinishHoldsThreeSecondsAndIgnoresASecondKnockOut) {
    MatchFixture f;
    f.Begin(MatchFixture::Duel(GameMode::Mode_Battle, 2));
    f.KnockOut(1);
    EXPECT_EQ(f.match->GetCurrentGameState(), State::endwait);
    EXPECT_FLOAT_EQ(f.world.time().timeScale(), 0.2f);
    f.KnockOut(0);  // the second report of the same frame changes nothing
    EXPECT_EQ(f.match->defeatSide(), 1);
    // 175 frames are just short of three seconds and the next ten go just past them. The hold is
    // counted in real time: three seconds of game time at a scale of 0.2 would take fifteen.
    f.Frames(60 * 3 - 5);
    EXPECT_FLOAT_EQ(f.world.time().timeScale(), 0.2f);
    f.Frames(10);
    EXPECT_FLOAT_EQ(f.world.time().timeScale(), 1.0f);
    ASSERT_TRUE(f.StepToState(State::play));
    // One point for blue and none for red shows that the second knock-out was not scored either.
    EXPECT_EQ(f.match->blueScore(), 1);
    EXPECT_EQ(f.match->redScore(), 0);
}

TEST(GamePlayManagerMatch, PausingDuringSlowMotionExtendsIt) {
    MatchFixture f;
    f.Begin(MatchFixture::Duel(GameMode::Mode_Battle, 2));
    f.KnockOut(1);
    f.match->SetGamePause(true);
    // Four seconds of pause are longer than the whole slow motion, yet it must still be running,
    // so paused time is not counted.
    f.Frames(60 * 4);
    EXPECT_FLOAT_EQ(f.world.time().timeScale(), 0.2f);
    f.match->SetGamePause(false);
    // The pause began right after the knock-out, so nearly the full three seconds are still to
    // run.
    f.Frames(60 * 3 + 5);
    EXPECT_FLOAT_EQ(f.world.time().timeScale(), 1.0f);
}

TEST(GamePlayManagerMatch, QuitDuringSlowMotionGrantsNothing) {
    MatchFixture f;
    const int gold = UserDataManager::instance()->GetGold();
    f.Begin(MatchFixture::Duel(GameMode::Mode_Battle, 1));
    f.KnockOut(1);  // decides the match: the slow-motion finish runs
    ASSERT_TRUE(f.match->slowMotionRunning());
    f.battle->SetActive(false);  // the player leaves the battle
    // Checked before another frame runs: deactivating the battle has to restore the time scale at
    // once, as the world's clock outlives the battle.
    EXPECT_FLOAT_EQ(f.world.time().timeScale(), 1.0f);
    // Leaves time for anything still pending from the finish to fire. No result, end screen,
    // EndGame call or gold may come of it.
    f.Frames(60 * 20);
    EXPECT_EQ(f.end->results, 0);
    EXPECT_EQ(f.end->shows, 0);
    EXPECT_EQ(std::count(f.display->calls.begin(), f.display->calls.end(), "EndGame"), 0);
    EXPECT_EQ(UserDataManager::instance()->GetGold(), gold);
}

TEST(GamePlayManagerMatch, QuitDuringAReviveOfferIgnoresItsAnswer) {
    MatchFixture f;
    f.ads->answer = 1;
    f.Begin(MatchFixture::Duel(GameMode::Mode_Battle, 1));
    f.KnockOut(0);
    f.StepUntil([&] { return !f.display->reviveOffers.empty(); });
    f.battle->SetActive(false);
    f.revive->OnRevive();  // the video is watched after the battle was left
    f.Frames(60 * 10);
    EXPECT_EQ(f.end->results, 0);
    // An accepted revive puts the match back into play, so any other state shows that the late
    // answer was dropped.
    EXPECT_NE(f.match->GetCurrentGameState(), State::play);
}

TEST(GamePlayManagerRevive, WatchedVideoReplaysTheRoundAtThreeQuarterHP) {
    MatchFixture f;
    f.ads->answer = 1;
    f.Begin(MatchFixture::Duel(GameMode::Mode_Battle, 2));
    f.Red()->Attacked(nullptr, 10, PlayHitInfo{});
    // Red is hurt before the knock-out so that the later check can tell keeping its HP from being
    // refilled.
    const float redHP = f.Red()->CurrentHP();
    f.KnockOut(0);
    ASSERT_TRUE(f.StepUntil([&] { return !f.display->reviveOffers.empty(); }));
    // The first offer of a match carries 0 and is answered with a video. The second carries 1 and
    // asks for gems.
    EXPECT_EQ(f.display->reviveOffers, std::vector<int>{0});
    f.revive->OnRevive();
    EXPECT_EQ(f.ads->requests, std::vector<AdsType>{AdsType::gameReviveBattle});
    // No frame is stepped after OnRevive, so the return to play happens within the call when the
    // video is answered at once.
    EXPECT_EQ(f.match->GetCurrentGameState(), State::play);
    EXPECT_FLOAT_EQ(f.Blue()->CurrentHP(), f.Blue()->InitHP() * 0.75f);
    EXPECT_FLOAT_EQ(f.Red()->CurrentHP(), redHP);
    EXPECT_EQ(f.match->redScore(), 0);
    EXPECT_FALSE(f.revive->gameObject().activeSelf());
}

TEST(GamePlayManagerRevive, SkippedVideoLetsTheGaugeRunOutAndScoresTheRound) {
    MatchFixture f;
    f.ads->answer = 0;
    f.Begin(MatchFixture::Duel(GameMode::Mode_Battle, 2));
    f.KnockOut(0);
    ASSERT_TRUE(f.StepUntil([&] { return !f.display->reviveOffers.empty(); }));
    // Half a second drains part of the gauge. A fill below 1 after the failed video then means
    // that it went on rather than starting again.
    f.Frames(30);
    f.revive->OnRevive();
    EXPECT_TRUE(f.revive->countdownRunning());  // the failed video lets the gauge go on
    EXPECT_LT(f.revive->gaugeFill(), 1.0f);
    ASSERT_TRUE(f.StepUntil([&] { return f.match->redScore() == 1; }, 60 * 5));
    ASSERT_TRUE(f.StepToState(State::play));
    // A scored round starts the next one at full HP, unlike a revive, which gives three quarters.
    EXPECT_FLOAT_EQ(f.Blue()->CurrentHP(), f.Blue()->InitHP());
}

TEST(GamePlayManagerRevive, SecondOfferAsksForGemsAndTooFewRestartTheGauge) {
    MatchFixture f;
    f.ads->answer = 1;
    UserDataManager* data = UserDataManager::instance();
    // Empties the balance whatever it was before, so the gem offer cannot be paid.
    data->UseGem(data->GetGem());  // nothing to pay with
    f.Begin(MatchFixture::Duel(GameMode::Mode_Battle, 2));
    f.KnockOut(0);
    ASSERT_TRUE(f.StepUntil([&] { return f.display->reviveOffers.size() == 1; }));
    f.revive->OnRevive();  // the video revives
    ASSERT_EQ(f.match->GetCurrentGameState(), State::play);

    f.KnockOut(0);
    ASSERT_TRUE(f.StepUntil([&] { return f.display->reviveOffers.size() == 2; }));
    EXPECT_EQ(f.display->reviveOffers[1], 1);
    EXPECT_TRUE(f.shell->gemsShown);
    f.Frames(60 * 2);
    EXPECT_LT(f.revive->gaugeFill(), 0.4f);
    f.revive->OnRevive();
    EXPECT_EQ(f.shell->notices, std::vector<int>{UIPopup_Revive::kTooFewGemsWord});
    f.Frames(2);
    EXPECT_GT(f.revive->gaugeFill(), 0.98f);  // starts again from full
    // The gauge had lost more than 0.6 in its first two seconds. At that rate, without the
    // restart, it would be empty by the end of these two and red would have its point.
    f.Frames(60 * 2);
    EXPECT_EQ(f.match->redScore(), 0);  // the restarted gauge still runs
    ASSERT_TRUE(f.StepUntil([&] { return f.match->redScore() == 1; }, 60 * 3));
    EXPECT_FALSE(f.shell->gemsShown);

    // A third lost round of the match is scored without an offer.
    ASSERT_TRUE(f.StepToState(State::play));
    f.KnockOut(0);
    ASSERT_TRUE(f.StepUntil([&] { return f.match->redScore() == 2; }, 60 * 5));
    // Red reached its second point with the count still at two, so the third knock-out brought no
    // offer.
    EXPECT_EQ(f.display->reviveOffers.size(), 2u);
}

TEST(GamePlayManagerRevive, PaidRevivesSpendTheGemsAndShowTheSpend) {
    MatchFixture f;
    UserDataManager* data = UserDataManager::instance();
    data->AddGem(25);
    const int gems = data->GetGem();
    // The price is read from the configuration, so the expected balance follows it when it
    // changes.
    const int price = GameConfig::instance()->GetReviveNeedGem();
    f.ads->answer = 1;
    f.Begin(MatchFixture::Duel(GameMode::Mode_Battle, 2));
    f.KnockOut(0);
    f.StepUntil([&] { return f.display->reviveOffers.size() == 1; });
    f.revive->OnRevive();
    f.KnockOut(0);
    f.StepUntil([&] { return f.display->reviveOffers.size() == 2; });
    f.revive->OnRevive();
    // Two revives but one price: the first was paid with a video, the second with gems. The single
    // entry in gemDeltas confirms it.
    EXPECT_EQ(data->GetGem(), gems - price);
    EXPECT_EQ(f.shell->gemDeltas, std::vector<int>{-price});
    EXPECT_EQ(f.match->GetCurrentGameState(), State::play);
    EXPECT_EQ(f.match->redScore(), 0);
}

TEST(GamePlayManagerRevive, OfflineOrLocalDuelGetsNoOffer) {
    for (GameMode mode : {GameMode::Mode_Battle, GameMode::Mode_1on1}) {
        MatchFixture f;
        // Each pass has one reason to refuse the offer: the normal battle is offline, while the
        // local duel has a network and is refused for its mode.
        f.network->reachable = mode != GameMode::Mode_Battle;
        f.Begin(MatchFixture::Duel(mode, 2));
        f.KnockOut(0);
        ASSERT_TRUE(f.StepUntil([&] { return f.match->redScore() == 1; }, 60 * 5));
        EXPECT_TRUE(f.display->reviveOffers.empty());
    }
}

TEST(GamePlayManagerRelay, TagMatchBringsInTheNextRedModelWhileBlueKeepsItsHP) {
    MatchFixture f;
    auto info = MatchFixture::Duel(GameMode::Mode_TagMatch, 0, 1, 2);
    info->characterListRed[0].push_back(info->characterListRed[0][0]);
    // The second red model began as a copy of the first. Its own numbers make the change of model
    // a real one.
    info->characterListRed[0][1].characterNo = info->characterListRed[0][1].weaponNo = 3;
    f.Begin(info);
    f.Blue()->Attacked(nullptr, 5, PlayHitInfo{});
    const float blueHP = f.Blue()->CurrentHP();
    f.KnockOut(1);
    ASSERT_TRUE(f.StepToState(State::play));
    // One model is used up and the second is fighting. It comes in at full HP, while blue carries
    // its damage over.
    EXPECT_EQ(f.Red()->GetUseCharacterCount(), 1);
    EXPECT_FLOAT_EQ(f.Red()->CurrentHP(), f.Red()->InitHP());
    EXPECT_FLOAT_EQ(f.Blue()->CurrentHP(), blueHP);
    f.KnockOut(1);  // the last red model
    ASSERT_TRUE(f.StepUntil([&] { return f.end->shows == 1; }, 60 * 12));
    EXPECT_EQ(f.display->endGames.size(), 1u);
}

TEST(GamePlayManagerPickUp, ReleasedOnceWhenTheSidesDriftFortyPointsApartAndHeals) {
    MatchFixture f;
    auto info = MatchFixture::Duel(GameMode::Mode_Battle, 2);
    info->AIEnemy = false;  // nobody else changes the HP
    f.Begin(info);
    const float full = f.Red()->InitHP();
    // 100 % against 61 % is a gap of 39, one point too small.
    f.Red()->Attacked(nullptr, full * 0.39f, PlayHitInfo{});  // 61 %
    f.Frames(2);
    EXPECT_FALSE(f.match->itemDeployed());
    f.Red()->Attacked(nullptr, full * 0.01f, PlayHitInfo{});  // 60 %: a gap of exactly 40
    f.Frames(1);
    ASSERT_TRUE(f.match->itemDeployed());
    ASSERT_EQ(f.match->releasedItems().size(), 1u);
    eng::GameObject* item = f.match->releasedItems()[0].get();
    // The gap is now close to 100, which would release another item if the round had not already
    // had its one.
    f.Red()->SetHP(0.1f);
    f.Frames(1);
    EXPECT_EQ(f.match->releasedItems().size(), 1u);  // one per round

    // The red fighter, held still, is touching it.
    f.Red()->gameObject().GetComponent<eng::Rigidbody>()->SetConstraints(eng::Rigidbody::Constraints::FreezePosition);
    const float before = f.Red()->CurrentHP();
    ASSERT_TRUE(item->activeSelf());
    f.Blue()->gameObject().SetPosition({-4, 8, 0});  // out of the way
    // Placing the item on the fighter lets the physics step report the touch, so here the pick-up
    // runs through the real trigger.
    item->SetPosition(f.Red()->gameObject().position());
    ASSERT_TRUE(f.StepUntil([&] { return !item->activeSelf(); }, 30));
    // The heal is 30 % of the full HP and stops at full. Starting from almost nothing, the whole
    // 30 % arrives.
    EXPECT_FLOAT_EQ(f.Red()->CurrentHP(), std::min(f.Red()->InitHP(), before + f.Red()->InitHP() * 0.3f));
}

TEST(GamePlayManagerMatch, AReportThatNeverAnswersDelaysTheResultByThreeSecondsOnly) {
    for (bool silent : {false, true}) {
        MatchFixture f;
        f.end->reportNeverAnswers = silent;
        f.Begin(MatchFixture::Duel(GameMode::Mode_Battle, 1));
        f.KnockOut(1);
        ASSERT_TRUE(f.StepUntil([&] { return f.end->shows == 1; }, 60 * 30));
        // Frames between the result and the end screen, as seconds. An answered report gives 2, a
        // silent one 2 plus the 3 seconds of waiting, and the tolerance of 0.05 allows three
        // frames.
        const double seconds = double(f.end->showFrame - f.end->resultFrame) / 60.0;
        EXPECT_NEAR(seconds, silent ? 5.0 : 2.0, 0.05) << (silent ? "silent server" : "answered");
        EXPECT_EQ(f.display->calls.back(), "GameEnd");
    }
}

TEST(GamePlayManagerBars, BlueBarCapsAtFullAndShowsTheLeagueBonusApart) {
    MatchFixture f;
    auto info = MatchFixture::Duel(GameMode::Mode_Battle, 2);
    info->AIEnemy = false;
    f.Begin(info);
    // The bonus is a percentage of the full HP: 20 puts blue at 120 %. A hit of 10 % leaves 110 %,
    // so the main bar stays at 100 and the bonus bar falls to 10 of 20, which is 50.
    f.Blue()->AddBonusHP(20);
    EXPECT_FLOAT_EQ(f.display->blueHP, 100.0f);
    EXPECT_FLOAT_EQ(f.display->blueBonus, 100.0f);
    f.Blue()->Attacked(nullptr, f.Blue()->InitHP() * 0.1f, PlayHitInfo{});  // half the bonus gone
    EXPECT_FLOAT_EQ(f.display->blueHP, 100.0f);
    EXPECT_NEAR(f.display->blueBonus, 50.0f, 1e-3f);
    // Red has no bonus, so its loss shows on the main bar at once.
    f.Red()->Attacked(nullptr, f.Red()->InitHP() * 0.25f, PlayHitInfo{});
    EXPECT_NEAR(f.display->redHP, 75.0f, 1e-3f);
}

TEST(GamePlayManagerRelay, WorldTourRefillsBothSidesAndKeepsItsStage) {
    MatchFixture f;
    auto info = MatchFixture::Duel(GameMode::Mode_WorldTour, 0, 1, 2);
    info->stageNo = 3;
    info->characterListRed[0].push_back(info->characterListRed[0][0]);
    f.Begin(info);
    GameStage* stage = SC_StageManager::instance()->selectedStage();
    EXPECT_EQ(stage->gameObject().name(), "Stage03_Temple");
    f.Blue()->Attacked(nullptr, 5, PlayHitInfo{});
    f.KnockOut(1);
    ASSERT_TRUE(f.StepToState(State::play));
    // Blue was hurt before the knock-out, so full HP here means a refill. In a tag match the same
    // damage would stay.
    EXPECT_FLOAT_EQ(f.Blue()->CurrentHP(), f.Blue()->InitHP());
    EXPECT_EQ(f.Red()->GetUseCharacterCount(), 1);
    // The same object, not just the same name: bringing in the next opponent must not select
    // another stage.
    EXPECT_EQ(SC_StageManager::instance()->selectedStage(), stage);
}

TEST(GamePlayManagerMatch, ASetUpWithoutARoundCountEndsAtTheFirstPoint) {
    MatchFixture f;
    f.network->reachable = false;
    // The round count of 0 must not end the match before a blow is struck, nor keep it going after
    // the first point.
    f.Begin(MatchFixture::Duel(GameMode::Mode_Battle, 0));
    f.KnockOut(1);
    ASSERT_TRUE(f.StepUntil([&] { return f.end->shows == 1; }, 60 * 12));
    EXPECT_EQ(f.match->blueScore(), 1);
}
