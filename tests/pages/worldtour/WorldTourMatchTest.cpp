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

namespace {

using WorldTourMatch = ShellFixture;

TEST_F(WorldTourMatch, TheCitysBossRoundWonFromTheRoundListClearsTheCityAndIsStored) {
    UserDataManager* data = UserDataManager::instance();
    data->SetTutorialFinish();
    data->SetCurrentWorldTourRoundNo(5);  // the first city's boss round
    GameManager::instance()->SetLastPlayWorldRound(5);
    const int gems = data->GetGem();
    const std::string page = "UIManager/UIMain/Page_WorldTour";
    ASSERT_TRUE(Run("autoplay on\npress " + std::string(kMain) + "/Main_Button_Mode1/WorldTour\nframes 70\n"
                    "press " + page + "/WorldTourRoundList/Contents/Round5\n"
                    "press " + std::string(kSelect) + "/SelectInfo/ButtonSelect\n"
                    "press UIManager/UIMain/UILobbyLeft/Button_Start/Available\nuntil UIRoot_Play active 1"));
    auto* match = t.world.FindObjectOfType<GamePlayManager>();
    ASSERT_NE(match, nullptr);
    const std::string result = std::string(kPopups) + "/Popup_GameResult";
    auto shown = [&](const std::string& path) {
        eng::GameObject* g = t.world.Find(path);
        return g && g->activeInHierarchy();
    };
    // Bounded by six minutes of play, the longest a scripted match is waited for.
    for (int frame = 0; frame < 60 * 360 && !shown(result); ++frame) {
        for (PlayCharacter* f : match->blueEnabled())
            if (!f->IsDie()) f->SetHP(1);
        for (PlayCharacter* f : match->redEnabled())
            if (!f->IsDie() && f->CurrentHPRatio() > 20) f->SetHP(0.2f);
        if (frame % 20 == 0) match->Attack(0);  // the player taps the attack button too
        t.Frames(1);
    }
    ASSERT_TRUE(shown(result));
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

}  // namespace
