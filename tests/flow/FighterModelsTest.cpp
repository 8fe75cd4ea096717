// The fighter models the pages and popups pose: what the game's wiring installs gives a model
// of each character, and its clips give each look: standing, and the knock-out look (the hurt
// body lying down), never the standing pose for a fighter that fell.
#include <gtest/gtest.h>

#include "battle/fighter/NinjaList.h"
#include "engine/scene/GameObject.h"
#include "flow/shell/ShellFixture.h"
#include "ports/IFighterModels.h"
#include "widgets/UICharacter.h"

namespace {

using FighterModelsInPages = ShellFixture;

TEST_F(FighterModelsInPages, EachCharacterHasAModelAndAFallenOneLiesDown) {
    IFighterModels* models = FighterModels::Get();
    ASSERT_NE(models, nullptr);
    ASSERT_TRUE(NinjaList::IsInstance());
    const int count = NinjaList::instance()->TotalNinjaCount();
    ASSERT_GE(count, 10);
    EXPECT_EQ(models->GetFighter(0), nullptr);
    EXPECT_EQ(models->GetFighter(count + 1), nullptr);
    for (int no = 1; no <= count; ++no) {
        eng::GameObject* model = models->GetFighter(no);
        ASSERT_NE(model, nullptr) << no;
        EXPECT_TRUE(models->IsFighter(*model)) << no;
        eng::GameObject* body = model->FindChild("Body");
        eng::GameObject* hurt = model->FindChild("BodyHit");
        ASSERT_TRUE(body && hurt) << no;
        models->PlayClip(model, IFighterModels::kKnockedOut);
        t.Frames(40);
        EXPECT_FALSE(body->activeSelf()) << no;
        EXPECT_TRUE(hurt->activeSelf()) << no;
        EXPECT_NEAR(hurt->localRotation(), 90.0f, 0.5f) << no;
        models->PlayClip(model, IFighterModels::kStand);
        t.Frames(2);
        EXPECT_TRUE(body->activeSelf()) << no;
        EXPECT_FALSE(hurt->activeSelf()) << no;
        EXPECT_NEAR(hurt->localRotation(), 0.0f, 0.5f) << no;
        models->ReturnFighter(model);
    }
}

// A widget that holds a fighter as its first child plays its standing clip when shown.
TEST_F(FighterModelsInPages, AFighterWidgetShownAgainStandsAgain) {
    IFighterModels* models = FighterModels::Get();
    eng::GameObject* holder = t.world.CreateObject("Holder");
    holder->AddComponent<UICharacter>();
    eng::GameObject* model = models->GetFighter(2);
    ASSERT_NE(model, nullptr);
    model->SetParent(holder);
    models->PlayClip(model, IFighterModels::kKnockedOut);
    t.Frames(40);
    holder->SetActive(false);
    holder->SetActive(true);
    t.Frames(2);
    EXPECT_TRUE(model->FindChild("Body")->activeSelf());
    EXPECT_FALSE(model->FindChild("BodyHit")->activeSelf());
}

}  // namespace
