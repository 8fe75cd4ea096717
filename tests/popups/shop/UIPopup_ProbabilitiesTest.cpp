#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/TableManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "popups/EconomyFixture.h"
#include "popups/shop/UIPopup_Probabilities.h"

namespace {

class Probabilities : public EconomyFixture {
protected:
    static constexpr const char* kPopup = "UIManager/UIPopupManager/Pop_Probabilities";
    eng::GameObject* Object() const { return popups->gameObject().FindChild("Pop_Probabilities"); }
    UIPopup_Probabilities* Popup() const { return Object()->GetComponent<UIPopup_Probabilities>(); }
    std::string Text(const std::string& path) const {
        eng::GameObject* g = Object()->FindChild(path);
        auto* text = g ? g->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
};

// Reached from the shop as a player would: every chest the shop sells gets its heading, its
// first line reads from the reward table, the long list scrolls, and the back key closes only it.
TEST_F(Probabilities, TheShopOpensTheChancesOfEveryChestItSells) {
    ASSERT_TRUE(Run("press UIManager/UIMain/Main_ChestShop\npress UIManager/UIPopupManager/Popup_ChestShop/ButtonProbabilities"));
    ASSERT_TRUE(popups->IsOpen(Object()));
    ASSERT_TRUE(Run("shot shots/probabilities.png"));

    std::vector<int> sold;
    for (const auto& [no, offer] : TableManager::instance()->ChestShopProductList)
        if (offer.Category == 1 && offer.ItemType == GameItemType::chest) sold.push_back(offer.Item);
    EXPECT_EQ(Popup()->chests(), sold);

    // Chest 1 of the shipped table: character cards weigh 30 of 108.
    EXPECT_EQ(Text("List/Content/Chest0/Name"), "Wooden Chest");
    EXPECT_EQ(Text("List/Content/Line1/Name"), "Character cards");
    EXPECT_EQ(Text("List/Content/Line1/Amount"), "x2");
    EXPECT_EQ(Text("List/Content/Line1/Chance"), "27.8%");

    auto* scroll = Object()->FindChild("List")->GetComponent<eng::ScrollRect>();
    EXPECT_GT(scroll->content()->rect().height, scroll->viewport()->rect().height);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4);  // opens at the top

    ASSERT_TRUE(Run("key back"));
    EXPECT_FALSE(popups->IsOpen(Object()));
    EXPECT_TRUE(popups->IsOpen(popups->gameObject().FindChild("Popup_ChestShop")));
    ASSERT_TRUE(Run("press UIManager/UIPopupManager/Popup_ChestShop/ButtonProbabilities\npress " +
                    std::string(kPopup) + "/Close"));
    EXPECT_FALSE(popups->IsOpen(Object()));
}

}  // namespace
