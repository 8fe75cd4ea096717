/*
 * Builds the small game tables that tests on this fixture start from. DefaultTables fills one
 * TableData through four helpers, which append to different lists and read nothing back, so their
 * order is free. The result becomes the initial value of the fixture's tables member; a test that
 * changes that member has to call InstallTables again before the table manager sees the change.
 */
#include "data/save/UserDataOpsFixture.h"

namespace {

// Characters 1 to 6; upgrade lists of three levels needing 2 and 4 cards; weapons the same with
// 1 and 3; skills 1 to 4 with 2 and 3.
void AddCollection(TableData& d) {
    for (int no = 1; no <= 6; ++no) {
        TableCharacterInfo c;
        c.No = no;
        c.WeaponNo = no;
        d.characterTable.push_back(c);
        for (int lv = 1; lv <= 3; ++lv) {
            TableCharacterUpgradeInfo u;
            u.No = no;
            u.Lv = lv;
            u.UpgradeAmount = lv == 1 ? 0 : (lv - 1) * 2;
            d.characterUpgradeTable.push_back(u);
            TableWeaponInfo w;
            w.WeaponNo = no;
            w.Lv = lv;
            // Gives 1 at level 2 and 3 at level 3. Level 1 needs its own case because the formula
            // would give -1 there.
            w.UpgradeAmount = lv == 1 ? 0 : lv * 2 - 3;
            d.weaponTable.push_back(w);
        }
    }
    for (int no = 1; no <= 4; ++no) {
        for (int lv = 1; lv <= 3; ++lv) {
            TableSkillInfo s;
            s.SkillNo = no;
            s.Lv = lv;
            s.UpgradeAmount = lv == 1 ? 0 : lv;
            d.skillTable.push_back(s);
        }
    }
}

void AddMissions(TableData& d) {
    // doBattle appears twice, as missions 2 and 4, so two rows share one mission type.
    const DailyMissionType steps[] = {DailyMissionType::openChest, DailyMissionType::doBattle,
                                      DailyMissionType::battleWin, DailyMissionType::doBattle};
    int no = 1;
    for (DailyMissionType type : steps) {
        TableDailyMissionInfo m;
        m.MissionNo = no++;
        m.Category = 0;
        m.MissionType = type;
        m.MissionTarget = 7;
        m.SuccessCondition = 2;
        d.dailyMissionTable.push_back(m);
    }
    TableDailyMissionInfo complete;
    // Number 100 and category 1 set this row apart from missions 1 to 4 of category 0; its type,
    // target and success condition keep their defaults.
    complete.MissionNo = 100;
    complete.Category = 1;
    d.dailyMissionTable.push_back(complete);
}

void AddAchievements(TableData& d) {
    struct Row {
        AchieveType type;
        int record;
        const char* key;
    };
    // The OpenChest rows differ in record and key alone, so a reported key tells which of 1, 10 or
    // 50 was meant.
    const Row rows[] = {{AchieveType::OpenChest, 1, "chest1"},   {AchieveType::OpenChest, 10, "chest10"},
                        {AchieveType::OpenChest, 50, "chest50"}, {AchieveType::CharacterLv, 2, "charLv2"},
                        {AchieveType::SkillLv, 2, "skillLv2"},   {AchieveType::doBattle3VS3Mode, 1, "never"}};
    for (const Row& r : rows) {
        TableAchievement a;
        a.AchieveType = r.type;
        a.Record = r.record;
        a.GoogleKey = r.key;
        d.achievementTable.push_back(a);
    }
}

// Card offers: character 1, weapon 2, skill 1, skill 4 (not owned), character 5 (not owned),
// a gold offer (never a card), and a chest offer of category 1.
void AddShop(TableData& d) {
    struct Row {
        int no, category;
        GameItemType type;
        int item;
    };
    // The card offers name items that AddCollection also creates, so skill 4 and character 5 are
    // known to the tables though the player lacks them.
    const Row rows[] = {{1, 2, GameItemType::character, 1}, {2, 2, GameItemType::weapon, 2},
                        {3, 2, GameItemType::skill, 1},     {4, 2, GameItemType::skill, 4},
                        {5, 2, GameItemType::character, 5}, {6, 2, GameItemType::gold, 1},
                        {7, 1, GameItemType::chest, 1}};
    for (const Row& r : rows) {
        TableChestShopInfo s;
        s.ProductNo = r.no;
        s.Category = r.category;
        s.ItemType = r.type;
        s.Item = r.item;
        d.chestShopTable.push_back(s);
    }
}

}  // namespace

TableData UserDataOpsFixture::DefaultTables() {
    TableData d;
    AddCollection(d);
    AddMissions(d);
    AddAchievements(d);
    AddShop(d);
    return d;
}
