// The tutorial director over the real game screen: steps overtaken by the next event, targets
// that are not there, the back key under a lifted control, a first play started again after it
// was stopped, the free weapon upgrade after a lost match and the league introduction. The whole
// first play runs in tests/scripts/FirstPlayTutorial.script.
#include <string>
#include <vector>

#include "battle/fighter/PlayCharacter.h"
#include "battle/match/GamePlayManager.h"
#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/host/YesNoDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/store/PrefsStore.h"
#include "flow/GameManager.h"
#include "flow/shell/ShellFixture.h"
#include "flow/tutorial/TutorialProgress.h"
#include "flow/tutorial/UITutorialManager.h"
#include "lobby/UIPage.h"
#include "pages/worldtour/UIScrollView_WorldTourRound.h"

namespace {

constexpr const char* kLayer = "UIManager/UITutorial";
constexpr const char* kLifted = "UIManager/UITutorial/ButtonParent";
constexpr const char* kSelectInfo = "UIManager/UIMain/UILobbyRight/Side1/CharacterSelect/SelectInfo";

class TutorialTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        data = UserDataManager::instance();
        director = ui->GetUITutorialManager();
        ASSERT_NE(director, nullptr);
        game = GameManager::instance();
        eng::Prefs::Current().DeleteKey(TutorialProgress::kKey);
    }
    // The number of lifted controls and copies above the blocker (the pointers and the text box
    // always live there).
    int Held() const {
        int n = 0;
        eng::GameObject* parent = director->layerParent();
        for (int i = 0; i < parent->childCount(); ++i) {
            const std::string& name = parent->GetChild(i)->name();
            if (name != "Arrow01" && name != "Arrow02" && name != "Description") ++n;
        }
        return n;
    }
    static std::string Word(int code) {
        const TableManager* tables = TableManager::instance();
        const LanguageInfo* w = tables->GetLanguageWord(code, tables->DisplayLanguage());
        return w ? w->Text : "<none>";
    }
    bool Shown(const std::string& path) const {
        eng::GameObject* g = t.world.Find(path);
        return g && g->activeInHierarchy();
    }
    // A player past the first play, on the world tour's character select.
    void OnWorldTourSelect() {
        data->SetTutorialFinish();
        game->SetGameMode(GameMode::Mode_WorldTour);
        ui->ChangeLobbyPage(UIPage::page_WorldTourCharacterSelect);
        t.Frames(2);
    }
    // The given step over the given page, its pointer and text box come to rest.
    void ShowStep(UIPage page, int step) {
        ui->ChangeLobbyPage(page);
        t.Frames(2);
        director->ResumeTutorial(step);
        t.Frames(70);
    }

    UserDataManager* data = nullptr;
    UITutorialManager* director = nullptr;
    GameManager* game = nullptr;
};

// The texts and buttons under `root` that the tutorial's text box lies over, where they show
// (outside their scroll views' masks nothing shows).
std::vector<std::string> UnderTheTextBox(eng::World& world, const std::string& root) {
    std::vector<std::string> covered;
    eng::GameObject* box = world.Find("UIManager/UITutorial/ButtonParent/Description");
    eng::GameObject* top = world.Find(root);
    if (!box || !top || !box->activeInHierarchy()) return {"<no text box>"};
    const eng::Rect at = box->GetComponent<eng::RectTransform>()->WorldRect();
    auto overlaps = [](const eng::Rect& a, const eng::Rect& b) {
        return a.x < b.xMax() - 0.5f && b.x < a.xMax() - 0.5f && a.y < b.yMax() - 0.5f && b.y < a.yMax() - 0.5f;
    };
    auto check = [&](const eng::Component& part) {
        const eng::GameObject& g = part.gameObject();
        if (!part.isActiveAndEnabled() || !g.activeInHierarchy()) return;
        bool under = false;
        for (const eng::GameObject* p = &g; p && !under; p = p->parent()) under = p == top;
        if (!under) return;
        const eng::Rect r = g.GetComponent<eng::RectTransform>()->WorldRect();
        for (const eng::GameObject* p = g.parent(); p; p = p->parent())
            if (p->GetComponent<eng::RectMask>() && !overlaps(r, p->GetComponent<eng::RectTransform>()->WorldRect()))
                return;
        if (overlaps(r, at)) covered.push_back(g.name());
    };
    for (const eng::Text* text : world.FindObjectsOfType<eng::Text>())
        if (!text->text().empty() && text->color().a > 0.01f) check(*text);
    for (const eng::Button* button : world.FindObjectsOfType<eng::Button>()) check(*button);
    return covered;
}

struct TextBoxCase {
    int step;
    UIPage page;
};

// Each event enters its step at once: the step it overtakes sets nothing up any more, and what it
// had lifted is back in its place.
TEST_F(TutorialTest, TheNextEventCancelsAWaitingStepAndPutsItsControlBack) {
    OnWorldTourSelect();
    eng::GameObject* upgrade = t.world.Find(std::string(kSelectInfo) + "/ButtonUpgrade");
    ASSERT_NE(upgrade, nullptr);
    eng::GameObject* home = upgrade->parent();
    const int place = upgrade->GetSiblingIndex();

    // Overtaken during its wait: nothing of step 12 ever shows.
    director->ResumeTutorial(12);
    t.Frames(30);
    director->ReturnLobby2();
    t.Frames(90);
    EXPECT_EQ(director->currentStep(), 103);
    EXPECT_EQ(upgrade->parent(), home);
    EXPECT_EQ(director->descriptionText(), Word(9315));  // the text of step 103
    EXPECT_EQ(Held(), 0);  // the round list is not on this page: nothing to copy

    // Overtaken while its control is lifted: the control goes home at once, in its old place.
    director->ResumeTutorial(12);
    t.Frames(70);
    ASSERT_EQ(upgrade->parent(), director->layerParent());
    director->ReturnLobby();
    EXPECT_EQ(upgrade->parent(), home);
    EXPECT_EQ(upgrade->GetSiblingIndex(), place);
    EXPECT_EQ(Held(), 0);
    EXPECT_FALSE(Shown(std::string(kLayer) + "/ButtonParent/Arrow01"));
    // Taps on it no longer reach the director: it only does its own work.
    upgrade->GetComponent<eng::Button>()->Click();
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_CharacterUpgrade);
    EXPECT_EQ(director->currentStep(), 11);
}

struct MissingCase {
    int step;
    int after;  // the step after a tap on the blocker; 0: it waits for another screen's event
};

// Steps whose control or copied item is not on the screen (the main page shows none of them):
// nothing is made, the text still shows, and a tap on the screen goes on, or lets the screen
// beneath be tapped until its event comes.
TEST_F(TutorialTest, AStepWhoseTargetIsNotThereIsSkippedByATap) {
    const MissingCase cases[] = {{2, 3}, {3, 4}, {4, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 12}, {13, 14}, {101, 0},
                                 {102, 0}, {103, 104}, {105, 0}, {202, 203}};
    data->SetTutorialFinish();
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.step);
        director->ResumeTutorial(c.step);
        t.Frames(70);
        EXPECT_EQ(Held(), 0);
        EXPECT_TRUE(Shown(std::string(kLayer) + "/ButtonParent/Description"));
        EXPECT_NE(director->descriptionText(), "");
        EXPECT_TRUE(director->BlockerDim());
        ASSERT_TRUE(Run(std::string("press ") + kLayer + "/Blocker"));
        if (c.after != 0) {
            EXPECT_EQ(director->currentStep(), c.after);
        } else {
            EXPECT_EQ(director->currentStep(), c.step);
            EXPECT_FALSE(director->BlockerShown());
        }
    }
}

// The lost-match tutorial runs without the first play's flag; its lifted upgrade button is out of
// its page, so the back key must not change the page beneath it.
TEST_F(TutorialTest, TheBackKeyChangesNoPageUnderALiftedControl) {
    OnWorldTourSelect();
    game->StartTutorialGameFailState();
    director->StartGameFailTutorial();
    director->ResumeTutorial(104);
    t.Frames(70);
    ASSERT_TRUE(Shown(std::string(kLifted) + "/ButtonUpgrade"));
    ASSERT_TRUE(Run("key back"));
    EXPECT_EQ(ui->GetCurrentPage(), UIPage::page_WorldTourCharacterSelect);
    EXPECT_TRUE(Shown(std::string(kLifted) + "/ButtonUpgrade"));
    EXPECT_TRUE(eng::YesNoDialog::Open());  // only the quit question
    ASSERT_TRUE(Run("dialog no"));
}

struct ResumeCase {
    int saved;       // the stored resume step
    int round;       // the saved current world-tour round
    int step;        // the step the world tour's opening enters
    int roundAfter;  // the saved round afterwards
};

class TutorialResumeTest : public TutorialTest, public ::testing::WithParamInterface<ResumeCase> {};

// A first play stopped after its match goes on from the lobby's steps with the round it reached;
// one stopped before starts again at round 1. Either way the match and its free chest come once.
TEST_P(TutorialResumeTest, AFirstPlayStartedAgainGoesOnFromItsSavedProgress) {
    const ResumeCase c = GetParam();
    if (c.saved != 0) TutorialProgress::Save(c.saved);
    data->SetCurrentWorldTourRoundNo(c.round);
    game->SetGameMode(GameMode::Mode_WorldTour);
    ui->ChangeLobbyPage(UIPage::page_WorldTour);
    t.Frames(70);
    EXPECT_TRUE(game->IsTutorialState());
    EXPECT_EQ(director->currentStep(), c.step);
    EXPECT_EQ(data->GetCurrentWorldTourRoundNo(), c.roundAfter);
    EXPECT_EQ(Held(), c.step == 11 ? 1 : 0);  // step 11's copy of the reached round
}

INSTANTIATE_TEST_SUITE_P(Tutorial, TutorialResumeTest,
                         ::testing::Values(ResumeCase{0, 1, 1, 1}, ResumeCase{0, 2, 11, 2}, ResumeCase{11, 1, 11, 1},
                                           ResumeCase{11, 2, 11, 2}, ResumeCase{5, 1, 1, 1}, ResumeCase{0, 4, 11, 4}));

// The match's end is the point the first play goes on from; its end forgets it.
TEST_F(TutorialTest, TheFirstPlaysMatchEndIsKeptUntilTheTutorialEnds) {
    ui->ChangeLobbyPage(UIPage::page_WorldTour);
    t.Frames(2);
    ASSERT_TRUE(game->IsTutorialState());
    director->EndBattle();
    EXPECT_EQ(eng::Prefs::Current().GetInt(TutorialProgress::kKey, 0), UITutorialManager::kAfterMatchStep);
    const int gems = data->GetGem();
    director->ResumeTutorial(15);
    t.Frames(200);
    EXPECT_FALSE(game->IsTutorialState());
    EXPECT_TRUE(data->GetTutorialFinish());
    EXPECT_EQ(data->GetGem(), gems + 20);
    EXPECT_EQ(eng::Prefs::Current().GetInt(TutorialProgress::kKey, 0), 0);
    EXPECT_FALSE(Shown(kLayer));
}

}  // namespace

namespace {

// A world-tour match lost with every weapon at level 1 (the loss forced: the red side is kept
// whole and the blue side falls to the first hit) leads through the weapon cards it gives to a
// free weapon upgrade, and the tutorial ends on the upgrade's reveal.
TEST_F(TutorialTest, ALostWorldTourMatchLeadsToAFreeWeaponUpgrade) {
    data->SetTutorialFinish();
    data->UseGold(data->GetGold());
    ASSERT_EQ(data->GetAchieveRecord(AchieveType::WeaponLv), 1);
    const std::string main = kMain;
    ASSERT_TRUE(Run("autoplay on\npress " + main + "/Main_Button_Mode1/WorldTour\nframes 70\n"
                    "press UIManager/UIMain/Page_WorldTour/WorldTourRoundList/Contents/Round1\n"
                    "press " + std::string(kSelectInfo) + "/ButtonSelect\n"
                    "press UIManager/UIMain/UILobbyLeft/Button_Start/Available\nuntil UIRoot_Play active 1"));
    auto* match = t.world.FindObjectOfType<GamePlayManager>();
    ASSERT_NE(match, nullptr);
    const std::string result = std::string(kPopups) + "/Popup_GameResult";
    for (int frame = 0; frame < 60 * 120 && !Shown(result); ++frame) {
        for (PlayCharacter* f : match->redEnabled())
            if (!f->IsDie()) f->SetHP(1);
        for (PlayCharacter* f : match->blueEnabled())
            if (!f->IsDie() && f->CurrentHPRatio() > 1) f->SetHP(0.01f);
        t.Frames(1);
    }
    ASSERT_TRUE(Shown(result));
    EXPECT_TRUE(game->IsTutorialGameFailState());
    EXPECT_FALSE(game->IsTutorialState());

    // 101, 102: the result's chest opened without a video, its weapon cards picked.
    const std::string lifted = std::string("UIManager/UITutorial/ButtonParent/");
    ASSERT_TRUE(Run("until " + lifted + "buttonShowAds active 5\nshot shots/tutorial_step101_lost.png"));
    // The text box leaves the DEFEAT ribbon, the reward and the video's note readable.
    EXPECT_EQ(UnderTheTextBox(t.world, result), std::vector<std::string>{});
    ASSERT_TRUE(Run("press " + lifted + "buttonShowAds\nuntil " + lifted + "Slot0 active 8"));
    EXPECT_EQ(director->currentStep(), 102);
    ASSERT_TRUE(Run("press " + lifted + "Slot0\nuntil " + result + " inactive 8"));
    // 103 to 105: the round again, its fighter's upgrade view, the weapon's upgrade for no gold.
    ASSERT_TRUE(Run("until " + lifted + "Round1 active 8\npress " + lifted + "Round1\n"
                    "until " + lifted + "ButtonUpgrade active 3\npress " + lifted + "ButtonUpgrade\n"
                    "until " + lifted + "Upgrade active 3\nshot shots/tutorial_step105_free_upgrade.png"));
    const int characterNo = game->BattleCharacterNo();
    EXPECT_TRUE(Run("expect " + lifted + "Upgrade/Price text 0"));
    EXPECT_EQ(data->GetCharacterInfo(characterNo)->weaponLv, 1);
    ASSERT_TRUE(Run("press " + lifted + "Upgrade\nexpect UIManager/UIPopupManager/Pop_Upgrade active"));
    EXPECT_EQ(director->currentStep(), 105);  // only the reveal's end moves it on
    EXPECT_EQ(data->GetCharacterInfo(characterNo)->weaponLv, 2);
    EXPECT_EQ(data->GetGold(), 0);
    // 106: the reveal ends, the last word shows for 3 s, and the tutorial is over.
    ASSERT_TRUE(Run("until UIManager/UIPopupManager/Pop_Upgrade inactive 10"));
    EXPECT_EQ(director->currentStep(), 106);
    EXPECT_EQ(director->descriptionText(), Word(9318));
    ASSERT_TRUE(Run("until UIManager/UITutorial inactive 4"));
    EXPECT_FALSE(game->IsTutorialGameFailState());
    data->Load();
    EXPECT_TRUE(data->GetUserData().tutorialGameFailFinish);
    EXPECT_EQ(data->GetAchieveRecord(AchieveType::WeaponLv), 2);
}

}  // namespace

namespace {

// The league modes announced on the main page (a third fighter owned) bring the league
// introduction once: a tap on the screen, the league button lifted, a tap,
// and the last word, which stays 3 s over the dimmed screen whatever is tapped.
TEST_F(TutorialTest, TheLeagueAnnouncementShowsTheLeagueIntroductionOnce) {
    data->SetTutorialFinish();
    data->AddCharacterAmount(2, 0);
    data->AddCharacterAmount(3, 0);
    auto announce = [&] {
        game->CheckUnlockBattleModeNew();
        popups->OpenPopup_Setting();
        t.Frames(1);
        popups->ClosePopup(false);
        t.Frames(1);
    };
    announce();
    ASSERT_EQ(director->currentStep(), 201);
    const std::string layer = kLayer;
    ASSERT_TRUE(Run("wait 0.6\npress " + layer + "/Blocker\nwait 0.6"));
    EXPECT_EQ(director->currentStep(), 202);
    // The button does its own work too (it asks the league server, unreachable here) and goes
    // back to its place.
    ASSERT_TRUE(Run("press " + layer + "/ButtonParent/Enable"));
    EXPECT_TRUE(Shown(std::string(kMain) + "/Main_Button_Mode4/Enable"));
    EXPECT_EQ(director->currentStep(), 203);
    ASSERT_TRUE(Run("wait 1.1\npress " + layer + "/Blocker\nwait 0.6"));
    EXPECT_EQ(director->currentStep(), 204);
    EXPECT_EQ(director->descriptionText(), Word(9322));
    EXPECT_TRUE(director->BlockerDim());
    ASSERT_TRUE(Run("press " + layer + "/Blocker\nwait 1\npress " + layer + "/Blocker"));
    EXPECT_EQ(director->currentStep(), 204);
    ASSERT_TRUE(Run("wait 2.1"));
    EXPECT_FALSE(Shown(layer));
    data->Load();
    EXPECT_TRUE(data->GetUserData().tutorialGameModeNewFinish);

    ui->ChangeLobbyPage(UIPage::page_Main);
    t.Frames(1);
    announce();
    EXPECT_FALSE(Shown(layer));
}

}  // namespace

namespace {

// The first play's match stands still from the fighters' approach until the attack button is
// tapped, then runs on with only the two attack buttons above the blocker.
// The first play from the lobby to its frozen attack lesson.
const char* const kToAttackLesson =
    "autoplay on\npress UIManager/UIMain/UILobbyRight/Main/Main_Button_Mode1/WorldTour\n"
    "until UIManager/UITutorial/ButtonParent/Description active 2\npress UIManager/UITutorial/Blocker\n"
    "until UIManager/UITutorial/ButtonParent/Round1 active 2\npress UIManager/UITutorial/ButtonParent/Round1\n"
    "until UIManager/UITutorial/ButtonParent/ButtonSelect active 2\n"
    "press UIManager/UITutorial/ButtonParent/ButtonSelect\n"
    "until UIManager/UITutorial/ButtonParent/Available active 2\npress UIManager/UITutorial/ButtonParent/Available\n"
    "until UIManager/UITutorial/ButtonParent/AttackRed active 60";

TEST_F(TutorialTest, TheAttackLessonHoldsTheMatchUntilTheAttackButtonIsTapped) {
    const std::string lifted = kLifted;
    ASSERT_TRUE(Run(kToAttackLesson));
    EXPECT_EQ(director->currentStep(), 5);
    EXPECT_TRUE(game->IsAttackTutorialFinish());  // the approach is reported once
    auto* match = t.world.FindObjectOfType<GamePlayManager>();
    ASSERT_NE(match, nullptr);
    ASSERT_FALSE(match->blueEnabled().empty());
    EXPECT_EQ(t.world.time().timeScale(), 0.0f);
    const eng::Vec3 before = match->blueEnabled()[0]->gameObject().position();
    t.Frames(60);
    EXPECT_EQ(match->blueEnabled()[0]->gameObject().position().x, before.x);
    EXPECT_EQ(director->currentStep(), 5);  // the blocker is no way on
    ASSERT_TRUE(Run("press " + std::string(kLayer) + "/Blocker\npress " + lifted + "/AttackRed"));
    EXPECT_EQ(director->currentStep(), 6);
    EXPECT_EQ(t.world.time().timeScale(), 1.0f);
    EXPECT_TRUE(Shown(lifted + "/AttackRed") && Shown(lifted + "/AttackBlue"));
    EXPECT_FALSE(director->BlockerDim());
}

// The attack button shows its key: that key goes on with the lesson as a tap would. The skill's
// key does not: its button lies under the blocker.
TEST_F(TutorialTest, TheAttackLessonGoesOnWithTheKeyItsButtonShows) {
    const std::string lifted = kLifted;
    ASSERT_TRUE(Run(kToAttackLesson));
    ASSERT_EQ(director->currentStep(), 5);
    EXPECT_TRUE(Run("expect " + lifted + "/AttackRed/Key/Label text A"));
    ASSERT_TRUE(Run("key S\nframes 2"));
    EXPECT_EQ(director->currentStep(), 5);
    ASSERT_TRUE(Run("key A"));
    EXPECT_EQ(director->currentStep(), 6);
    EXPECT_EQ(t.world.time().timeScale(), 1.0f);
}

}  // namespace


namespace {

bool Overlaps(const eng::Rect& a, const eng::Rect& b) {
    return a.x < b.xMax() - 0.5f && b.x < a.xMax() - 0.5f && a.y < b.yMax() - 0.5f && b.y < a.yMax() - 0.5f;
}

bool Under(const eng::GameObject* g, const eng::GameObject* root) {
    for (; g; g = g->parent())
        if (g == root) return true;
    return false;
}

struct PointerCase {
    int step;
    UIPage page;
};

}  // namespace

// A pointer step as the player sees it: the held control (a round's copy covers the round item it
// stands for, so no number or star shows twice), and a pointer that covers neither it nor any
// text or small picture around it (the card's weapon over Pick, the weapon's name over Upgrade).
TEST_F(TutorialTest, APointerCoversNothingAroundItsControl) {
    const PointerCase cases[] = {{2, UIPage::page_WorldTour},
                                 {3, UIPage::page_WorldTourCharacterSelect},
                                 {12, UIPage::page_WorldTourCharacterSelect}};
    data->SetTutorialFinish();
    game->SetGameMode(GameMode::Mode_WorldTour);
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.step);
        ShowStep(c.page, c.step);
        eng::GameObject* layer = director->layerParent();
        eng::GameObject* held = nullptr;
        eng::GameObject* arrow = nullptr;
        for (int i = 0; i < layer->childCount(); ++i) {
            eng::GameObject* g = layer->GetChild(i);
            if (g->name() == "Arrow01" || g->name() == "Arrow02") {
                if (g->activeSelf()) arrow = g;
            } else if (g->name() != "Description") {
                held = g;
            }
        }
        ASSERT_NE(held, nullptr);
        ASSERT_NE(arrow, nullptr);
        const eng::Rect control = held->GetComponent<eng::RectTransform>()->WorldRect();
        const eng::Rect pointer = arrow->FindChild("Image")->GetComponent<eng::RectTransform>()->WorldRect();
        EXPECT_FALSE(Overlaps(pointer, control));
        if (c.step == 2) {
            auto* list = t.world.Find("UIManager/UIMain/Page_WorldTour/WorldTourRoundList")
                             ->GetComponent<UIScrollView_WorldTourRound>();
            const eng::Rect item = list->GetStartEnableRound()->GetComponent<eng::RectTransform>()->WorldRect();
            EXPECT_NEAR(control.width, item.width, 0.5f);
            EXPECT_NEAR(control.height, item.height, 0.5f);
            EXPECT_NEAR(control.x, item.x, 0.5f);
            EXPECT_NEAR(control.y, item.y, 0.5f);
        }
        auto check = [&](const eng::Component& part, float alpha) {
            const eng::GameObject& g = part.gameObject();
            if (!part.isActiveAndEnabled() || !g.activeInHierarchy() || alpha <= 0.01f) return;
            if (Under(&g, held) || Under(&g, layer)) return;
            const eng::Rect r = g.GetComponent<eng::RectTransform>()->WorldRect();
            if (r.width * r.height >= 4 * pointer.width * pointer.height) return;  // a panel behind
            EXPECT_FALSE(Overlaps(pointer, r)) << "the pointer covers " << g.name();
        };
        for (const eng::Text* text : t.world.FindObjectsOfType<eng::Text>())
            if (!text->text().empty()) check(*text, text->color().a);
        for (const eng::Image* image : t.world.FindObjectsOfType<eng::Image>()) check(*image, image->color().a);
        ASSERT_TRUE(Run(std::string("press ") + kLayer + "/Blocker"));
        director->ReturnLobby();
        t.Frames(2);
    }
}

// Every step's text box lies where the player reads nothing of the page under it: not over the
// round list, the fighter cards, the weapon's name or the skill cards, whatever it points at.
TEST_F(TutorialTest, TheTextBoxCoversNothingOfThePageUnderIt) {
    const TextBoxCase cases[] = {{1, UIPage::page_WorldTour},
                                 {2, UIPage::page_WorldTour},
                                 {3, UIPage::page_WorldTourCharacterSelect},
                                 {12, UIPage::page_WorldTourCharacterSelect},
                                 {13, UIPage::page_CharacterUpgrade},
                                 {104, UIPage::page_WorldTourCharacterSelect},
                                 {105, UIPage::page_CharacterUpgrade},
                                 {201, UIPage::page_Main},
                                 {202, UIPage::page_Main}};
    data->SetTutorialFinish();
    game->SetGameMode(GameMode::Mode_WorldTour);
    for (const TextBoxCase& c : cases) {
        SCOPED_TRACE(c.step);
        ShowStep(c.page, c.step);
        EXPECT_EQ(UnderTheTextBox(t.world, "UIManager/UIMain"), std::vector<std::string>{});
        director->ReturnLobby();
        t.Frames(2);
    }
}
