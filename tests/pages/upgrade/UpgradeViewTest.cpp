// The upgrade view on the lobby's upgrade page: the character, weapon and skill upgrades bought
// with cards and gold and read back from the stored record, refused upgrades that spend nothing,
// and the equip rules of the skill list.
#include <cstdlib>
#include <string>

#include "core/UIMessageProcess.h"
#include "data/tables/TableManager.h"
#include "data/save/UserDataManager.h"
#include "engine/scene/GameObject.h"
#include "flow/GameManager.h"
#include "flow/shell/ShellFixture.h"
#include "pages/upgrade/UICharacterUpgrade.h"
#include "pages/upgrade/UICharacterUpgradeInfo.h"
#include "pages/upgrade/UIScrollItem_Skill.h"
#include "pages/upgrade/UIScrollView_Skill.h"
#include "pages/upgrade/UISkillPart.h"
#include "pages/upgrade/UIWeaponUpgradePart.h"
#include "pages/upgrade/UpgradePageHost.h"

namespace {

constexpr const char* kPage = "UIManager/UIMain/Page_CharacterUpgrade";

class UpgradeViewTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        data = UserDataManager::instance();
        host = t.world.FindObjectOfType<UpgradePageHost>(true);
        ASSERT_NE(host, nullptr);
        skills = host->upgrade()->skill()->skillList();
        ASSERT_NE(skills, nullptr);
        data->AddCharacterAmount(1, 0);
        data->AddCharacterAmount(2, 0);
    }
    void Open() {
        ui->ChangeLobbyPage(UIPage::page_CharacterUpgrade);
        t.Frames(2);
    }
    void SetGold(int gold) {
        data->UseGold(data->GetGold());
        data->AddGold(gold);
    }
    // Steps the skill list until the skill is centred.
    ::testing::AssertionResult Centre(int skillNo) {
        for (int i = 0; i < 12 && skills->GetCurrentSelectSkillIndex() != skillNo; ++i)
            if (auto r = Run(Press("CharacterUpgrade/Skill/SkillList/Next") + "frames 70\n"); !r) return r;
        if (skills->GetCurrentSelectSkillIndex() == skillNo) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "skill " << skillNo << " never centred";
    }
    // A skill of the table the player does not own, from `from` on.
    int Unowned(int from) const {
        for (int s = from; s <= 9; ++s)
            if (!data->GetSkillInfo(s)) return s;
        return 0;
    }
    std::string Press(const std::string& rest) const { return std::string("press ") + kPage + "/" + rest + "\n"; }
    // The stored record as the next start reads it.
    void Reload() { data->Load(); }

    UserDataManager* data = nullptr;
    UpgradePageHost* host = nullptr;
    UIScrollView_Skill* skills = nullptr;
};

TEST_F(UpgradeViewTest, CharacterLevelBoughtWithExactCardsAndGold) {
    data->GetCharacterInfo(1)->amount = 2;
    SetGold(20);
    Open();
    ASSERT_EQ(host->characterNo(), 1);
    ASSERT_TRUE(Run(Press("Left/UpgradeInfo/UpgradeEnable") + "expect UIManager/UIPopupManager/Pop_Upgrade active"));
    Reload();
    ASSERT_NE(data->GetCharacterInfo(1), nullptr);
    EXPECT_EQ(data->GetCharacterInfo(1)->lv, 2);
    EXPECT_EQ(data->GetCharacterInfo(1)->amount, 0);
    EXPECT_EQ(data->GetGold(), 0);
}

TEST_F(UpgradeViewTest, TooLittleGoldShowsTheNoticeAndSpendsNothing) {
    data->GetCharacterInfo(1)->amount = 2;
    SetGold(19);
    Open();
    ASSERT_TRUE(Run(Press("Left/UpgradeInfo/UpgradeEnable") + "expect UIManager/UIPopupManager/Pop_Notice/Notice text Not enough gold."));
    EXPECT_EQ(data->GetGold(), 19);
    EXPECT_EQ(data->GetCharacterInfo(1)->lv, 1);
    EXPECT_EQ(data->GetCharacterInfo(1)->amount, 2);
}

TEST_F(UpgradeViewTest, UpgradeRefusedByTheSavedCardsKeepsTheGold) {
    data->GetCharacterInfo(1)->amount = 2;
    data->GetCharacterInfo(1)->weaponAmount = 2;
    SetGold(500);
    Open();
    // The cards go elsewhere after the view was drawn: both buttons are still offered.
    data->GetCharacterInfo(1)->amount = 1;
    data->GetCharacterInfo(1)->weaponAmount = 1;
    host->info()->OnUpgrade();
    ASSERT_TRUE(Run(Press("CharacterUpgrade/WeaponUpgrade/WeaponAvailable/Upgrade")));
    EXPECT_EQ(data->GetGold(), 500);
    EXPECT_EQ(data->GetCharacterInfo(1)->lv, 1);
    EXPECT_EQ(data->GetCharacterInfo(1)->weaponLv, 1);
    EXPECT_FALSE(host->info()->upgradeEnable);
}

// The lost-match tutorial starts while every weapon is at level 1 and gives one weapon level for
// cards alone; the levels after it show their price, and that price is what a press takes.
TEST_F(UpgradeViewTest, WeaponLevelFreeInTheLostFirstGameTutorialThenBoughtAtThePriceShown) {
    const std::string price = std::string("expect ") + kPage + "/CharacterUpgrade/WeaponUpgrade/WeaponAvailable/Upgrade/Price text ";
    data->GetCharacterInfo(1)->weaponAmount = 6;
    SetGold(50);
    GameManager::instance()->StartTutorialGameFailState();  // as the lost match sets it
    Open();
    ASSERT_TRUE(Run(price + "0"));
    ASSERT_TRUE(Run(Press("CharacterUpgrade/WeaponUpgrade/WeaponAvailable/Upgrade") +
                    "expect UIManager/UIPopupManager/Pop_Upgrade active"));
    EXPECT_EQ(data->GetGold(), 50);
    popups->ClosePopup(false);
    t.Frames(1);
    // The tutorial still runs, but its gift is spent: the next level reads its price.
    ASSERT_TRUE(Run(price + "50"));
    ASSERT_TRUE(Run(Press("CharacterUpgrade/WeaponUpgrade/WeaponAvailable/Upgrade") +
                    "expect UIManager/UIPopupManager/Pop_Upgrade active"));
    Reload();
    EXPECT_EQ(data->GetCharacterInfo(1)->weaponLv, 3);
    EXPECT_EQ(data->GetCharacterInfo(1)->weaponAmount, 0);
    EXPECT_EQ(data->GetGold(), 0);
}

// A button drawn free while the tutorial ran takes nothing once the tutorial is over: the press
// draws the real price, and the next press pays it.
TEST_F(UpgradeViewTest, AFreeButtonLeftFromTheTutorialIsRedrawnBeforeAnythingIsTaken) {
    const std::string price = std::string("expect ") + kPage + "/CharacterUpgrade/WeaponUpgrade/WeaponAvailable/Upgrade/Price text ";
    data->GetCharacterInfo(1)->weaponAmount = 2;
    SetGold(20);
    GameManager::instance()->StartTutorialGameFailState();
    Open();
    ASSERT_TRUE(Run(price + "0"));
    GameManager::instance()->EndGameFailTutorial();
    ASSERT_TRUE(Run(Press("CharacterUpgrade/WeaponUpgrade/WeaponAvailable/Upgrade") + price + "20"));
    EXPECT_EQ(data->GetCharacterInfo(1)->weaponLv, 1);
    EXPECT_EQ(data->GetGold(), 20);
    ASSERT_TRUE(Run(Press("CharacterUpgrade/WeaponUpgrade/WeaponAvailable/Upgrade") +
                    "expect UIManager/UIPopupManager/Pop_Upgrade active"));
    EXPECT_EQ(data->GetCharacterInfo(1)->weaponLv, 2);
    EXPECT_EQ(data->GetGold(), 0);
}

TEST_F(UpgradeViewTest, SkillLevelBoughtFromTheList) {
    data->AddSkillAmount(3, 2);
    data->GetSkillInfo(3)->amount = 2;
    SetGold(50);
    Open();
    ASSERT_TRUE(Centre(3));
    ASSERT_TRUE(Run(Press("CharacterUpgrade/Skill/SkillList/Contents/Skill3/UpgradeAvailable") +
                    "expect UIManager/UIPopupManager/Pop_Upgrade active"));
    Reload();
    ASSERT_NE(data->GetSkillInfo(3), nullptr);
    EXPECT_EQ(data->GetSkillInfo(3)->lv, 2);
    EXPECT_EQ(data->GetSkillInfo(3)->amount, 0);
    EXPECT_EQ(data->GetGold(), 0);
}

// A tap on a training room's card opens the upgrade page of the fighter training there, not of
// the one the select list last centred: the page shows that fighter and its upgrade is bought
// for it.
TEST_F(UpgradeViewTest, ATrainingRoomsCardOpensTheUpgradeOfItsOwnFighter) {
    data->SetTutorialFinish();
    data->SetCurrentWorldTourRoundNo(1);
    data->SetLobbyTrainingCharacter(0, 2);
    data->GetCharacterInfo(2)->amount = 2;
    SetGold(20);
    UIMessage change;  // the select list centred the first fighter earlier
    change.messageID = UIMessageDefine::CharacterChange;
    change.param1 = 1;
    UIMessageProcess::instance()->ProcessMessage(change);
    while (popups->openCount() > 0) {  // the lobby's arrival popups
        popups->ClosePopup(false);
        t.Frames(1);
    }
    ui->ChangeLobbyPage(UIPage::page_Main);
    t.Frames(2);
    const std::string card = "UIManager/UIMain/StageList/Contents/Slot0";
    ASSERT_TRUE(Run("expect " + card + "/Equip active\npress " + card + "\nframes 2"));
    ASSERT_EQ(ui->GetCurrentPage(), UIPage::page_CharacterUpgradeFromTraining);
    EXPECT_EQ(host->characterNo(), 2);
    const LanguageInfo* name = TableManager::instance()->GetCharacterName(2);
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(Run(std::string("expect ") + kPage + "/Left/CharacterInfo/CharacterName text " + name->Text));
    if (const char* dir = std::getenv("TOBREL_SHOT_DIR")) {
        EXPECT_TRUE(Run("shot " + std::string(dir) + "/upgrade_from_training_room.png"));
    }
    ASSERT_TRUE(Run(Press("Left/UpgradeInfo/UpgradeEnable") + "expect UIManager/UIPopupManager/Pop_Upgrade active"));
    Reload();
    EXPECT_EQ(data->GetCharacterInfo(2)->lv, 2);
    EXPECT_EQ(data->GetCharacterInfo(1)->lv, 1);
    EXPECT_EQ(data->GetGold(), 0);
}

TEST_F(UpgradeViewTest, EquipWithNothingSelectedKeepsTheSkill) {
    data->AddSkillAmount(2, 0);
    data->AttachSkill(1, 2);
    ASSERT_EQ(skills->selectIndex, -1);  // the page has not been shown: nothing centred yet
    EXPECT_EQ(skills->GetCurrentSelectSkillIndex(), 1);
    skills->EquipSkill(1);
    EXPECT_EQ(data->GetCharacterInfo(1)->skill01, 2);
}

TEST_F(UpgradeViewTest, MovingASkillTakesItFromItsOwnerAndFlagsBothTeams) {
    data->AddSkillAmount(1, 0);
    data->AddSkillAmount(2, 0);
    data->AttachSkill(1, 1);  // X = 1 has A = 1
    data->AttachSkill(2, 2);  // Y = 2 has B = 2
    data->SetBattleModeCharacter(GameMode::Mode_BattleNew, 0, 1);
    data->SetBattleModeCharacter(GameMode::Mode_Battle3VS3, 0, 2);
    data->updateBattleModeNewData = data->updateBattleMode3VS3Data = false;
    UIMessage change;
    change.messageID = UIMessageDefine::CharacterChange;
    change.param1 = 2;
    UIMessageProcess::instance()->ProcessMessage(change);
    Open();
    ASSERT_EQ(host->characterNo(), 2);
    ASSERT_EQ(skills->GetCurrentSelectSkillIndex(), 1);  // skill 1, the first shown, is centred
    ASSERT_TRUE(Run(Press("CharacterUpgrade/Skill/buttonEquip")));
    EXPECT_TRUE(data->updateBattleModeNewData);   // the old owner's team
    EXPECT_TRUE(data->updateBattleMode3VS3Data);  // the new owner's team
    Reload();
    EXPECT_EQ(data->GetCharacterInfo(2)->skill01, 1);
    EXPECT_EQ(data->GetCharacterInfo(1)->skill01, 0);
    EXPECT_EQ(data->GetSkillAttachCharacter(2), -1);
}

TEST_F(UpgradeViewTest, SelectionKeptBySkillNumberWhenTheListGrows) {
    const int early = Unowned(2);
    const int late = Unowned(early + 1);
    ASSERT_GT(late, 0);
    data->AddSkillAmount(late, 0);
    Open();
    ASSERT_TRUE(Centre(late));
    ui->ChangeLobbyPage(UIPage::page_CharacterSelect);
    data->AddSkillAmount(early, 0);  // shown before the selected skill from now on
    ui->ChangeLobbyPage(UIPage::page_CharacterUpgrade);
    EXPECT_EQ(skills->GetCurrentSelectSkillIndex(), late);
}

}  // namespace

namespace {

// Pictures of the view with a player who owns skills, for people to look at: written only when
// TOBREL_SHOT_DIR names a folder.
TEST_F(UpgradeViewTest, PicturesOfAFilledView) {
    const char* dir = std::getenv("TOBREL_SHOT_DIR");
    if (!dir) GTEST_SKIP() << "TOBREL_SHOT_DIR is not set";
    data->GetCharacterInfo(1)->amount = 3;
    data->GetCharacterInfo(1)->weaponAmount = 1;
    for (int s : {1, 2, 4, 6}) data->AddSkillAmount(s, s);
    data->AttachSkill(2, 2);
    SetGold(500);
    Open();
    ASSERT_TRUE(Run("shot " + std::string(dir) + "/upgrade_view_skills.png\n" +
                    Press("CharacterUpgrade/Skill/SkillList/Next") + "frames 70\nshot " + std::string(dir) +
                    "/skill_list_second.png\n"));
}

}  // namespace
