// The world-tour page driven as a player would: the round list, the panel, starting a round and
// coming back after a won round (the win itself written into the saved data, as the match end
// does, since the world-tour match is not started from this tree yet).
#include <string>

#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameManager.h"
#include "flow/shell/ShellFixture.h"
#include "pages/worldtour/UILeftWorldTour.h"
#include "pages/worldtour/UIScrollItem_WorldTourRound.h"
#include "pages/worldtour/UIScrollView_WorldTourRound.h"
#include "pages/worldtour/WorldTourPageHost.h"

namespace {

constexpr const char* kPage = "UIManager/UIMain/Page_WorldTour";

// An object of the screen by its full path, shown or not.
eng::GameObject* At(const eng::World& world, const std::string& path) {
    const size_t cut = path.find('/');
    eng::GameObject* root = world.Find(path.substr(0, cut));
    return root && cut != std::string::npos ? root->FindChild(path.substr(cut + 1)) : root;
}

class WorldTourPageTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // A new player's first world-tour visit starts the first-play tutorial, which picks the
        // round itself; this player is past it.
        UserDataManager::instance()->SetTutorialFinish();
        host = t.world.FindObjectOfType<WorldTourPageHost>(true);
        ASSERT_NE(host, nullptr);
        list = host->rounds();
        ASSERT_NE(list, nullptr);
    }
    void Open(int savedRound) {
        UserDataManager::instance()->SetCurrentWorldTourRoundNo(savedRound);
        GameManager::instance()->SetLastPlayWorldRound(savedRound);
        ui->ChangeLobbyPage(UIPage::page_WorldTour);
        t.Frames(3);
    }
    eng::GameObject* Child(int round, const char* name) const {
        return At(t.world, std::string(kPage) + "/WorldTourRoundList/Contents/Round" + std::to_string(round) + "/" + name);
    }
    bool Shown(int round, const char* name) const {
        eng::GameObject* g = Child(round, name);
        return g && g->activeSelf();
    }
    std::string Text(const std::string& path) const {
        eng::GameObject* g = At(t.world, std::string(kPage) + "/" + path);
        auto* text = g ? g->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }

    WorldTourPageHost* host = nullptr;
    UIScrollView_WorldTourRound* list = nullptr;
};

TEST_F(WorldTourPageTest, RoundStatesAroundTheSavedRound) {
    Open(5);
    ASSERT_EQ(list->items().size(), TableManager::instance()->WorldTourList.size());
    // Round 3 cleared normal, round 5 current boss, round 6 locked normal.
    EXPECT_TRUE(Shown(3, "Disable") && Shown(3, "IconCleared") && !Shown(3, "retryEnable"));
    EXPECT_TRUE(Shown(5, "Active") && Shown(5, "IconBoss") && !Shown(5, "IconCleared"));
    EXPECT_TRUE(Shown(6, "Disable") && Shown(6, "IconNormal") && !Shown(6, "Active"));
    // The list centred the last played round and the panel shows it.
    EXPECT_EQ(host->selectRoundNo(), 5);
    EXPECT_TRUE(Shown(5, "select"));
    EXPECT_EQ(Text("LeftWorldTour/Info/RewardAmount"), "8");
    EXPECT_EQ(Text("LeftWorldTour/Info/RewardChest/Amount"), "x5");
}

// The reward box shows the round's own card: round 5 offers character 3's cards, round 3 the
// cards of skill 2; the card model names them with their pictures.
TEST_F(WorldTourPageTest, TheRewardBoxShowsTheRoundsOwnCard) {
    struct Case {
        int round;
        const char* model;
        std::string icon;
    };
    TableManager* tables = TableManager::instance();
    const Case cases[] = {{5, "Goods_Card_Character", tables->GetCharacterUI(3)},
                          {3, "Goods_Card_Skill", tables->GetSkillUI(2)}};
    for (const Case& c : cases) {
        Open(c.round);
        const std::string goods = std::string(kPage) + "/LeftWorldTour/Info/RewardChest/Goods/" + c.model;
        eng::GameObject* icon = At(t.world, goods + "/Icon");
        ASSERT_NE(icon, nullptr) << c.round;
        ASSERT_FALSE(c.icon.empty());
        EXPECT_EQ(icon->GetComponent<eng::Image>()->sprite(), c.icon) << c.round;
        EXPECT_EQ(Text("LeftWorldTour/Info/RewardChest/Goods/" + std::string(c.model) + "/NameText").empty(), false);
    }
}

TEST_F(WorldTourPageTest, OnlyTheCurrentRoundOrAClearedBossRoundStarts) {
    Open(11);
    // Round 10 is a cleared boss round; round 9 a cleared normal one.
    list->SetRoundPosition(9, 0);
    t.Frames(3);
    ASSERT_EQ(host->selectRoundNo(), 9);
    ASSERT_TRUE(Run(std::string("press ") + kPage + "/WorldTourRoundList/Contents/Round9\nexpect " + kPage + " active"));
    list->SetRoundPosition(10, 0);
    t.Frames(3);
    ASSERT_TRUE(Run(std::string("press ") + kPage + "/WorldTourRoundList/Contents/Round10\nexpect UIManager/UIMain/UILobbyRight/Side1/CharacterSelect active"));
    EXPECT_EQ(GameManager::instance()->LastPlayWorldRound(), 10);
}

// Each tap of a step button moves the selection one round, however quickly they follow each
// other; a drag moves the list too, and letting go centres the round nearest the middle.
TEST_F(WorldTourPageTest, QuickStepsMoveOneRoundEachAndTheListCanBeDragged) {
    Open(6);
    ASSERT_TRUE(Run("wait 1.5"));
    const int start = list->selectIndex;
    ASSERT_GE(start, 2);
    const std::string round = std::string(kPage) + "/WorldTourRoundList/";
    ASSERT_TRUE(Run("press " + round + "Previous\npress " + round + "Previous\nwait 1.5"));
    EXPECT_EQ(list->selectIndex, start - 2);
    ASSERT_TRUE(Run("press " + round + "Next\npress " + round + "Next\npress " + round + "Next\nwait 1.5"));
    EXPECT_EQ(list->selectIndex, start + 1);
    // Two rounds' height upwards: the list follows the finger, two rounds further on.
    ASSERT_TRUE(Run("drag " + round + "Contents/Round" + std::to_string(start + 2) + " 0 240\nwait 1.5"));
    EXPECT_EQ(list->selectIndex, start + 3);
    eng::GameObject* centre = At(t.world, round + "Center");
    ASSERT_NE(centre, nullptr);
    EXPECT_NEAR(list->selectItem->position().y, centre->position().y, 1.0f);
}

TEST_F(WorldTourPageTest, CentredRoundStaysStartableAfterLeavingAndComingBack) {
    Open(2);
    ASSERT_TRUE(Shown(2, "select"));
    ui->ChangeLobbyPage(UIPage::page_CharacterSelect);
    t.Frames(1);
    ui->ChangeLobbyPage(UIPage::page_WorldTour);
    // Before any frame runs the redrawn list already shows the kept selection's frame.
    EXPECT_TRUE(Shown(2, "select"));
    t.Frames(3);
    ASSERT_TRUE(Run(std::string("press ") + kPage + "/WorldTourRoundList/Contents/Round2\nexpect UIManager/UIMain/UILobbyRight/Side1/CharacterSelect active"));
}

TEST_F(WorldTourPageTest, StartedRoundWonClearsTheCityAndMovesOn) {
    Open(5);
    ASSERT_TRUE(Run(std::string("press ") + kPage + "/WorldTourRoundList/Contents/Round5\nexpect UIManager/UIMain/UILobbyRight/Side1/CharacterSelect active"));
    // The won round as the match end records it: the saved round moves on and the city is checked.
    UserDataManager::instance()->SetCurrentWorldTourRoundNo(6);
    GameManager::instance()->SetLastPlayWorldRound(6);
    GameManager::instance()->SetIsCheckClearWorldTour(true);
    GameManager::instance()->SetPlayWin(true);
    ui->ChangeLobbyPage(UIPage::page_WorldTour);
    t.Frames(3);
    EXPECT_FALSE(GameManager::instance()->playWin());
    EXPECT_TRUE(At(t.world, std::string(kPage) + "/CityClear")->activeSelf());
    // The banner shows the round before the last played one, then moves on to it.
    EXPECT_EQ(host->selectRoundNo(), 5);
    t.Frames(60 * 2 + 5);
    EXPECT_FALSE(At(t.world, std::string(kPage) + "/CityClear")->activeSelf());
    EXPECT_EQ(host->selectRoundNo(), 6);
    EXPECT_TRUE(Shown(5, "retryEnable"));
    EXPECT_TRUE(Shown(6, "Active"));
}

TEST_F(WorldTourPageTest, CityCheck) {
    UILeftWorldTour* left = host->left();
    UserDataManager* data = UserDataManager::instance();
    data->SetCurrentWorldTourRoundNo(1);
    EXPECT_FALSE(left->UpdateWorldTourLocationState());
    data->SetCurrentWorldTourRoundNo(4);
    EXPECT_FALSE(left->UpdateWorldTourLocationState());
    data->SetCurrentWorldTourRoundNo(6);
    EXPECT_TRUE(left->UpdateWorldTourLocationState());
    data->SetCurrentWorldTourRoundNo(TableManager::instance()->GetMaxWorldTourRoundNo() + 1);
    EXPECT_TRUE(left->UpdateWorldTourLocationState());
}

TEST_F(WorldTourPageTest, RewardBoxByRoundState) {
    Open(3);
    UILeftWorldTour* left = host->left();
    // Current round 3: its first-clear skill cards.
    left->SetInfo(3);
    EXPECT_EQ(Text("LeftWorldTour/Info/RewardChest/Amount"), "x2");
    EXPECT_EQ(Text("LeftWorldTour/Info/RewardAmount"), "85");
    // Cleared round 2 has no replay card: no box, no gold.
    left->SetInfo(2);
    EXPECT_FALSE(At(t.world, std::string(kPage) + "/LeftWorldTour/Info/RewardChest")->activeSelf());
    EXPECT_EQ(Text("LeftWorldTour/Info/RewardAmount"), "0");
    // Locked boss round 5 shows its replay card and the full reward.
    left->SetInfo(5);
    EXPECT_EQ(Text("LeftWorldTour/Info/RewardChest/Amount"), "x2");
    EXPECT_EQ(Text("LeftWorldTour/Info/RewardAmount"), "8");
    // A first-clear chest shows its count without "x"; one opponent leaves two cards hidden.
    Open(1);
    left->SetInfo(1);
    EXPECT_EQ(Text("LeftWorldTour/Info/RewardChest/Amount"), "1");
    EXPECT_TRUE(At(t.world, std::string(kPage) + "/LeftWorldTour/Info/Enemies/Enemy0")->activeSelf());
    EXPECT_FALSE(At(t.world, std::string(kPage) + "/LeftWorldTour/Info/Enemies/Enemy1")->activeSelf());
}

}  // namespace
