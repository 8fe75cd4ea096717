// A world-tour round started from the round list and played through the real match by the AI on
// the player's side, with the player tapping the attack button (the player's side kept whole and
// the boss's side kept low, so the round is won quickly), then the world-tour page it comes back to
// and the stored record.
#include <string>

#include "battle/fighter/PlayCharacter.h"
#include "battle/match/GamePlayManager.h"
#include "data/save/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "flow/GameManager.h"
#include "flow/shell/ShellFixture.h"
#include "data/types/AchieveType.h"

namespace {

class WorldTourMatch : public ShellFixture {
protected:
    static constexpr const char* kPage = "UIManager/UIMain/Page_WorldTour";
    bool Shown(const std::string& path) {
        eng::GameObject* g = t.world.Find(path);
        return g && g->activeInHierarchy();
    }
    // Picks the round on the list and wins it: the player's side kept whole, the other side low.
    ::testing::AssertionResult WinRound(int round) {
        const std::string page = kPage;
        if (auto r = Run("autoplay on\npress " + std::string(kMain) + "/Main_Button_Mode1/WorldTour\nframes 70\n"
                         "press " + page + "/WorldTourRoundList/Contents/Round" + std::to_string(round) + "\n"
                         "press " + std::string(kSelect) + "/SelectInfo/ButtonSelect\n"
                         "press UIManager/UIMain/UILobbyLeft/Button_Start/Available\nuntil UIRoot_Play active 1");
            !r)
            return r;
        auto* match = t.world.FindObjectOfType<GamePlayManager>();
        if (!match) return ::testing::AssertionFailure() << "no match";
        const std::string result = std::string(kPopups) + "/Popup_GameResult";
        // Bounded by six minutes of play, the longest a scripted match is waited for.
        for (int frame = 0; frame < 60 * 360 && !Shown(result); ++frame) {
            for (PlayCharacter* f : match->blueEnabled())
                if (!f->IsDie()) f->SetHP(1);
            for (PlayCharacter* f : match->redEnabled())
                if (!f->IsDie() && f->CurrentHPRatio() > 20) f->SetHP(0.2f);
            if (frame % 20 == 0) match->Attack(0);  // the player taps the attack button too
            t.Frames(1);
        }
        if (!Shown(result)) return ::testing::AssertionFailure() << "no result";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(WorldTourMatch, TheCitysBossRoundWonFromTheRoundListClearsTheCityAndIsStored) {
    UserDataManager* data = UserDataManager::instance();
    data->SetTutorialFinish();
    data->SetCurrentWorldTourRoundNo(5);  // the first city's boss round
    GameManager::instance()->SetLastPlayWorldRound(5);
    const int gems = data->GetGem();
    const std::string page = kPage;
    ASSERT_TRUE(WinRound(5));
    const std::string result = std::string(kPopups) + "/Popup_GameResult";
    ASSERT_TRUE(Run("expect " + result + "/win active\nwait 2\nkey back\nuntil " + page + " active 2"));
    EXPECT_TRUE(Run("expect " + page + "/CityClear active"));
    EXPECT_TRUE(Run("wait 4\nexpect " + page + "/CityClear inactive\n"
                    "expect " + page + "/WorldTourRoundList/Contents/Round6/Active active\n"
                    "expect " + page + "/WorldTourRoundList/Contents/Round5/retryEnable active"));

    data->Load();  // the record as the next start reads it
    EXPECT_EQ(data->GetCurrentWorldTourRoundNo(), 6);
    EXPECT_EQ(data->GetGem(), gems + 8);
    ASSERT_NE(data->GetCharacterInfo(3), nullptr);  // the boss round's character cards
}

// The fifth win asks for a rating; a first clear of a round that clears no city keeps the offer.
TEST_F(WorldTourMatch, AFifthWinThatFirstClearsAnOrdinaryRoundOffersTheRating) {
    UserDataManager* data = UserDataManager::instance();
    data->SetTutorialFinish();
    data->SetCurrentWorldTourRoundNo(3);
    GameManager::instance()->SetLastPlayWorldRound(3);
    data->UpdateAchievementRecord(AchieveType::BattleWin, 4);
    ASSERT_EQ(data->GetReviewState(), 0);
    ASSERT_TRUE(WinRound(3));
    ASSERT_TRUE(Run("wait 2\nkey back\nuntil " + std::string(kPage) + " active 2"));
    EXPECT_EQ(data->GetAchieveRecord(AchieveType::BattleWin), 5);
    EXPECT_EQ(data->GetCurrentWorldTourRoundNo(), 4);
    EXPECT_TRUE(Run("expect " + std::string(kPage) + "/CityClear inactive\nuntil " + std::string(kPopups) +
                    "/Popup_Rate active 1"));
}

}  // namespace
