// The recycling list over many records: a few cells, each showing the record it is bound to,
// through scrolling both ways, the jump to a row and rows inserted in front.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/CoreServiceComponents.h"
#include "data/save/UserDataManager.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiRoot.h"
#include "online/ranking/RankingComponents.h"
#include "online/ranking/UIScrollItem_RankBattleModeItem.h"
#include "online/ranking/UIScrollView_RankBattleMode.h"
#include "support/TestWorld.h"

namespace {

// Rows of 64 and gaps of 6 in a view of 470: seven or eight cells cover it.
const char* kList = R"({"name": "List", "components": [
  {"type": "RectTransform", "sizeDelta": [900, 470]}, {"type": "Image", "color": [0, 0, 0, 1]},
  {"type": "ScrollRect", "content": "Content", "horizontal": false, "vertical": true, "inertia": false},
  {"type": "UIScrollView_RankBattleMode", "cellObject": "ui/online/ranking/RankBattleModeItem",
   "defaultCellSize": 64, "spacing": 6, "contentPadding": [10, 10, 0, 0]}],
  "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]})";

class BaseControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::RegisterRenderComponents();
        eng::RegisterUiComponents();
        RegisterCoreServiceComponents();
        RegisterRankingComponents();
        UserDataManager::instance()->Load();
        auto* root = t.world.CreateObject("UIRoot");
        root->AddComponent<eng::UiRoot>();
        list = eng::Templates::InstantiateJson(t.world, nlohmann::json::parse(kList), root)
                   ->GetComponent<UIScrollView_RankBattleMode>();
        t.Frames(1);
        for (int i = 0; i < 1000; ++i) rows.push_back(Row(i + 1));
        list->SetRankInfo(&rows);
        t.Frames(1);
    }
    static BattleModeRankUserInfo Row(int rank) {
        BattleModeRankUserInfo r;
        r.Rank = rank;
        return r;
    }
    // Every shown cell shows its own record, the cells run on consecutively, and the view is covered.
    void ExpectConsistent() {
        ASSERT_LE(list->cellCount(), 9);
        int prev = -2;
        for (const auto* cell : list->cells()) {
            if (prev != -2) {
                EXPECT_EQ(cell->dataIndex, prev + 1);
            }
            prev = cell->dataIndex;
            const bool inRange = cell->dataIndex >= 0 && cell->dataIndex < static_cast<int>(rows.size());
            EXPECT_EQ(cell->gameObject().activeSelf(), inRange);
            if (inRange) {
                EXPECT_EQ(dynamic_cast<const UIScrollItem_RankBattleModeItem*>(cell)->shown().Rank,
                          rows[static_cast<size_t>(cell->dataIndex)].Rank);
            }
        }
        const float y = list->scrollRect()->content()->anchoredPosition().y;
        // Covered up to the gap between rows at either edge.
        EXPECT_LE(-list->cells().front()->Top(), y + 6.01f);
        EXPECT_GE(-list->cells().back()->Bottom(), y + 470 - 6.01f);
    }

    TestWorld t;
    UIScrollView_RankBattleMode* list = nullptr;
    std::vector<BattleModeRankUserInfo> rows;
};

TEST_F(BaseControllerTest, AFewCellsShowAThousandRowsWhileScrollingBothWays) {
    ExpectConsistent();
    EXPECT_EQ(list->cells().front()->dataIndex, 0);
    for (float p : {0.75f, 0.5f, 0.0f, 0.3f, 1.0f, 0.999f}) {
        list->scrollRect()->SetNormalizedPosition({0, p});
        ExpectConsistent();
    }
}

TEST_F(BaseControllerTest, JumpsToARowAndKeepsTheRowsOnScreenAfterAFrontInsertion) {
    list->MovePosition(500);
    ExpectConsistent();
    EXPECT_EQ(list->cells().front()->dataIndex, 499);
    list->MovePosition(0);
    EXPECT_EQ(list->cells().front()->dataIndex, 0);
    list->MovePosition(5000);  // past the end: the last rows, the content's end in view
    ExpectConsistent();
    EXPECT_EQ(list->cells().back()->dataIndex >= 999, true);

    list->MovePosition(10);
    const auto* first = list->cells().front();
    const float before = first->gameObject().position().y;
    const int index = first->dataIndex;
    std::vector<BattleModeRankUserInfo> front{Row(-3), Row(-2), Row(-1)};
    rows.insert(rows.begin(), front.begin(), front.end());
    list->ResizeContent();
    list->UpdateIndexPrevPage(3);
    ExpectConsistent();
    EXPECT_EQ(first->dataIndex, index + 3);
    EXPECT_NEAR(first->gameObject().position().y, before, 0.01f);
}

}  // namespace
