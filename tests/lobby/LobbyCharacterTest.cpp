// The character-select stage's preview fighter: picking through the character list shows the
// character looked at on the stage, and the duel's select hides it.
#include <gtest/gtest.h>

#include <string>

#include "battle/fighter/NinjaList.h"
#include "core/UIMessageProcess.h"
#include "engine/scene/GameObject.h"
#include "flow/GameManager.h"
#include "flow/shell/ShellFixture.h"
#include "data/save/UserDataManager.h"
#include "lobby/fighters/LobbyCharacter.h"
#include "pages/select/UIScrollView_Character.h"
#include "pages/widgets/UIScrollItem_Character.h"

namespace {

using LobbyPreview = ShellFixture;

// The stage is hidden outside the character selects: found with the hidden objects.
eng::GameObject* Preview(eng::World& world) {
    auto* fighter = world.FindObjectOfType<LobbyCharacter>(true);
    return fighter ? &fighter->gameObject() : nullptr;
}

TEST_F(LobbyPreview, TheLookedAtCharacterStandsOnTheStageAndOnlyThatOne) {
    eng::GameObject* preview = Preview(t.world);
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->activeSelf());
    auto* fighter = preview->GetComponent<LobbyCharacter>();
    ASSERT_NE(fighter, nullptr);
    ASSERT_TRUE(NinjaList::IsInstance());
    GameManager* game = GameManager::instance();
    game->SetLobbyCharacter(0, 3);
    ASSERT_TRUE(preview->activeSelf());
    ASSERT_EQ(fighter->ninjaList.size(), static_cast<size_t>(NinjaList::instance()->TotalNinjaCount()));
    EXPECT_EQ(fighter->PlayerModel.get(), fighter->ninjaList[2].get());
    EXPECT_TRUE(fighter->ninjaList[2]->activeSelf());
    game->SetLobbyCharacter(0, 1);
    EXPECT_FALSE(fighter->ninjaList[2]->activeSelf());
    EXPECT_TRUE(fighter->ninjaList[0]->activeSelf());
    // A number outside the registry leaves the preview as it was.
    for (int no : {0, NinjaList::instance()->TotalNinjaCount() + 1}) {
        game->SetLobbyCharacter(0, no);
        EXPECT_EQ(fighter->PlayerModel.get(), fighter->ninjaList[0].get()) << no;
    }
    t.Frames(30);  // it stands and bounces on the stage's floor, not falling through
    EXPECT_GT(preview->position().y, -1.8f);
    game->RemoveLobbyCharacter(0);
    EXPECT_FALSE(preview->activeSelf());
}

// As a player meets it: the character list's change of character reaches the stage.
TEST_F(LobbyPreview, TheCharacterListsChangeReachesTheStage) {
    ASSERT_TRUE(Run(std::string("press ") + kMain + "/Main_Button_Mode2/TagMatch"));
    t.Frames(5);
    UIMessage m;
    m.messageID = UIMessageDefine::CharacterChange;
    m.param1 = 2;
    UIMessageProcess::instance()->ProcessMessage(m);
    eng::GameObject* preview = Preview(t.world);
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->activeInHierarchy());
    auto* fighter = preview->GetComponent<LobbyCharacter>();
    EXPECT_EQ(fighter->PlayerModel.get(), fighter->ninjaList.size() > 1 ? fighter->ninjaList[1].get() : nullptr);
}

}  // namespace

namespace {

// The plain character list draws each owned character as its summary card: level stars, the
// weapon with its stars and the equipped skill; a character not owned shows its picture alone.
TEST_F(LobbyPreview, ThePlainListShowsEachOwnedCharacterAsItsSummaryCard) {
    UserDataManager* data = UserDataManager::instance();
    UserCharacterInfo* owned = data->GetCharacterInfo(1);
    ASSERT_NE(owned, nullptr);
    owned->lv = 3;
    owned->weaponLv = 2;
    ASSERT_TRUE(Run(std::string("press ") + kMain + "/Main_Button_Mode2/TagMatch"));
    t.Frames(5);
    UIScrollView_Character* list = nullptr;
    for (UIScrollView_Character* l : t.world.FindObjectsOfType<UIScrollView_Character>())
        if (l->gameObject().activeInHierarchy()) list = l;
    ASSERT_NE(list, nullptr);
    int checked = 0;
    for (UIScrollItem_CharacterBase* base : list->items()) {
        auto* item = dynamic_cast<UIScrollItem_Character*>(base);
        ASSERT_NE(item, nullptr);
        eng::GameObject* card = item->gameObject().FindChild("CharacterInfo");
        ASSERT_NE(card, nullptr);
        const int no = item->GetCharacterIndex();
        auto lit = [&](const char* holder) {
            int n = 0;
            for (const auto& star : card->FindChild(holder)->children()) n += star->activeSelf() ? 1 : 0;
            return n;
        };
        if (no == 1) {
            EXPECT_EQ(lit("CharacterLv"), 2);
            EXPECT_TRUE(card->FindChild("Weapon")->activeSelf());
            EXPECT_EQ(lit("Weapon/WeaponLv"), 1);
            ++checked;
        } else if (!data->GetCharacterInfo(no)) {
            EXPECT_EQ(lit("CharacterLv"), 0) << no;
            EXPECT_FALSE(card->FindChild("Weapon")->activeSelf()) << no;
            ++checked;
        }
    }
    EXPECT_GE(checked, 2);
}

}  // namespace
