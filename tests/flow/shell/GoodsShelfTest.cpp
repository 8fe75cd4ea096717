// The match end asks the goods port for the models of the chests and cards it offers; the
// game screen's wiring must answer every name the tables give (and the card models the match
// end names itself), or the result shows an empty frame.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/ports/BattlePorts.h"
#include "ports/IGoodsModels.h"
#include "data/tables/CSVReader.h"
#include "engine/scene/GameObject.h"
#include "engine/util/Log.h"
#include "flow/shell/ShellFixture.h"

namespace {

using GoodsWiring = ShellFixture;

std::set<std::string> TableGoodsNames() {
    struct Column {
        const char* table;
        const char* column;
    };
    const Column columns[] = {{"Table_ChestList", "Goods"},           {"Table_ChestRewardList", "Goods"},
                              {"Table_ChestShopProductList", "Goods"}, {"Table_TagMatchRewardList", "Goods"},
                              {"Table_RotationAdRewardList", "Goods"}, {"Table_DailyMissionList", "Goods"},
                              {"Table_WorldTourList", "RewardGoods"}};
    std::set<std::string> names;
    for (const Column& c : columns) {
        const auto rows = CSVReader::ReadFile(std::string("Table/") + c.table);
        EXPECT_TRUE(rows) << c.table;
        if (!rows) continue;
        for (const auto& row : *rows)
            if (const CSVValue* v = row.Find(c.column); v && !v->AsText().empty()) names.insert(v->AsText());
    }
    // The card models a match end names for its card rewards.
    for (const char* card : {"Goods_Card_Character_01", "Goods_Card_Weapon_01", "Goods_Card_Skill_01"})
        names.insert(card);
    return names;
}

TEST_F(GoodsWiring, TheGameScreenAnswersAModelForEveryGoodsNameOfTheTables) {
    const std::set<std::string> names = TableGoodsNames();
    ASSERT_GE(names.size(), 10u);
    IGoodsModels* goods = BattlePorts::Goods();
    ASSERT_NE(goods, nullptr);
    eng::LogCapture log;
    for (const std::string& name : names) {
        eng::GameObject* model = goods->LoadGoods(name);
        ASSERT_NE(model, nullptr) << name;
        EXPECT_EQ(model->name(), name);
        EXPECT_EQ(goods->LoadGoods(name), model) << name << ": loaded once, like a resource";
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    // A name with no model answers null, said once.
    EXPECT_EQ(goods->LoadGoods("Goods_Nothing"), nullptr);
    EXPECT_EQ(goods->LoadGoods("Goods_Nothing"), nullptr);
    EXPECT_EQ(log.Count("GoodsShelf: no goods model Goods_Nothing"), 1);
}

}  // namespace
