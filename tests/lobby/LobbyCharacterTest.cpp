// The character-select stage's preview fighter: picking through the character list shows the
// character looked at on the stage, and the duel's select hides it.
#include <gtest/gtest.h>

#include <string>

#include "battle/fighter/NinjaList.h"
#include "core/UIMessageProcess.h"
#include "engine/scene/GameObject.h"
#include "flow/GameManager.h"
#include "flow/shell/ShellFixture.h"
#include "lobby/fighters/LobbyCharacter.h"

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
