/*
 * Checks that star rows light one star per character or weapon level past the first. The first
 * test runs a table of show functions. For each level it writes the level into the owned
 * character, shows the widget or popup, and counts the active stars under the named rows. The
 * second test counts the children of bare row templates, lit or not. Both take their upper bound
 * from the loaded tables, so a table that gains a level fails here until the layouts gain a star.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/save/UserDataManager.h"
#include "data/tables/TableManager.h"
#include "engine/scene/Templates.h"
#include "online/ranking/UIPop_RankUserCharacter.h"
#include "pages/league/UIBattle_EnemyCharacter.h"
#include "pages/upgrade/UIWeaponUpgradePart.h"
#include "pages/widgets/UICharacterInfo.h"
#include "pages/widgets/UICharacterInfo2.h"
#include "pages/widgets/UIWeaponInfo.h"
#include "popups/cards/UIRoulettItem.h"
#include "popups/result/ResultPopupFixture.h"
#include "widgets/UIWorldTourCharacter.h"

namespace {

using LevelStars = ResultPopupFixture;

// The highest character or weapon level the shipped tables hold.
int TopLevel() {
    // Counts rows instead of reading a level field: a list of 9 rows stands for 9 levels, and the
    // longest list wins. Empty tables give 0, which the first test's lower bound rejects.
    const TableManager* tables = TableManager::instance();
    size_t top = 0;
    for (const auto& [no, rows] : tables->CharacterUpgradeList) top = std::max(top, rows.size());
    for (const auto& [no, rows] : tables->WeaponList) top = std::max(top, rows.size());
    return static_cast<int>(top);
}

// Returns -1 for a missing root or holder, so that a wrong path cannot pass for a row with no lit
// star, which is the right answer at level 1. A star counts by its own active flag, so a row under
// a hidden parent is still counted.
int Lit(const eng::GameObject* root, const std::string& holder) {
    const eng::GameObject* row = root ? root->FindChild(holder) : nullptr;
    if (!row) return -1;
    int n = 0;
    for (const auto& star : row->children()) n += star->activeSelf() ? 1 : 0;
    return n;
}

// Every star row that shows a character's or a weapon's level, set through its own widget with
// the owned character 1 at the level: each lights one star per level past the first, up to the
// tables' top level.
TEST_F(LevelStars, EveryCharacterAndWeaponRowShowsTheTablesTopLevels) {
    const int top = TopLevel();
    // Levels 7 and 8 are tested by number below, so the tables have to reach them.
    ASSERT_GE(top, 8);
    // The show functions that ignore their level argument pass no level to the widget. For them
    // the level can only come from this owned character, which is why the loop writes through the
    // pointer.
    UserCharacterInfo* owned = UserDataManager::instance()->GetCharacterInfo(1);
    ASSERT_NE(owned, nullptr);
    eng::GameObject* root = &popups->gameObject();
    struct Kind {
        const char* name;
        std::function<eng::GameObject*(int lv)> show;  // the shown widget's root
        // Paths from the shown root; every one of them has to light the same number of stars.
        std::vector<std::string> rows;
    };
    // Each call makes a new instance under the popups root. Counting starts from the returned
    // instance, so those left from earlier levels do not disturb it.
    auto made = [&](const char* path) { return eng::Templates::Instantiate(t.world, path, root); };
    // Runs one frame after opening and returns whatever popup is then on top of the stack, so the
    // row paths of popup entries start at that popup.
    auto popup = [&](std::function<void()> open) {
        open();
        t.Frames(1);
        return popups->top();
    };
    const std::vector<Kind> kinds = {
        {"summary card",
         [&](int lv) {
             eng::GameObject* g = made("ui/widgets/CharacterCard");
             g->GetComponent<UIWorldTourCharacter>()->SetInfo(1, lv, lv, 0, 0);
             return g;
         },
         {"CharacterLv", "Weapon/WeaponLv"}},
        {"upgrade view character",
         [&](int) {
             eng::GameObject* g = made("ui/widgets/CharacterInfo");
             g->GetComponent<UICharacterInfo>()->SetCharacterInfo(1);
             return g;
         },
         {"StartTurnOn"}},
        {"league team slot character",
         [&](int) {
             eng::GameObject* g = made("ui/widgets/CharacterInfo2");
             g->GetComponent<UICharacterInfo2>()->SetInfo(1);
             return g;
         },
         {"StarTurnOn"}},
        {"upgrade view weapon",
         [&](int) {
             // The part sits on a child of the page, and it is initialised and given its character
             // before SetInfo fills it. Both the available and the unable block are checked,
             // whichever of them is on display.
             eng::GameObject* g = made("ui/pages/upgrade/CharacterUpgrade");
             auto* part = g->GetComponentInChildren<UIWeaponUpgradePart>(true);
             part->Init();
             part->SetCurrentCharacter(1);
             part->SetInfo();
             return g;
         },
         {"WeaponUpgrade/WeaponAvailable/Stars", "WeaponUpgrade/WeaponUnable/Stars"}},
        {"league team slot weapon",
         [&](int) {
             eng::GameObject* g = made("ui/widgets/WeaponInfo");
             g->GetComponent<UIWeaponInfo>()->SetInfo(1);
             return g;
         },
         {"starTurnOn"}},
        {"chest pick tile",
         [&](int) {
             eng::GameObject* g = made("ui/widgets/RewardTile");
             g->GetComponent<UIRoulettItem>()->SetInfoCharacter(1, 1, 2, true);
             return g;
         },
         {"Level/startTurnOn"}},
        {"league slot",
         [&](int lv) {
             eng::GameObject* g = made("ui/pages/league/EnemySlot");
             auto* slot = g->GetComponent<UIBattle_EnemyCharacter>();
             slot->SetCharacterInfo(1, lv);
             slot->SetWeaponInfo(1, lv);
             return g;
         },
         {"CharacterInfo/Stars", "WeaponInfo/Stars"}},
        {"ranking member",
         [&](int lv) {
             eng::GameObject* g = made("ui/online/ranking/RankUserCharacter");
             auto* member = g->GetComponent<UIPop_RankUserCharacter>();
             member->SetCharacterInfo(1, lv);
             member->SetWeaponInfo(1, lv);
             return g;
         },
         {"Character/Stars", "Weapon/Stars"}},
        {"upgrade popup character", [&](int) { return popup([&] { popups->OpenPopup_Upgrade(1, 1); }); },
         {"characterPart/characterLv"}},
        {"upgrade popup weapon", [&](int) { return popup([&] { popups->OpenPopup_Upgrade(2, 1); }); },
         {"weaponPart/weaponLv"}},
        {"card reveal",
         [&](int) {
             FindChestInfo card;
             card.ItemType = GameItemType::character;
             card.Item = 1;
             card.Amount = 2;
             return popup([&] { popups->OpenPopup_CardOpen(card, [] {}); });
         },
         {"Owner/characterLv", "Owner/Weapon/weaponLv"}},
    };
    // When the tables end at 8, that level simply runs twice.
    std::vector<int> levels{7, 8, top};
    for (const Kind& kind : kinds) {
        for (int lv : levels) {
            // Both levels are written before the show call, because a widget reads them while it
            // is being filled. At level 8 each row must then light 7 stars.
            owned->lv = lv;
            owned->weaponLv = lv;
            eng::GameObject* g = kind.show(lv);
            ASSERT_NE(g, nullptr) << kind.name;
            for (const std::string& row : kind.rows)
                EXPECT_EQ(Lit(g, row), lv - 1) << kind.name << " " << row << " at level " << lv;
            // Clears the popups this entry opened before the next one asks for the top of the
            // stack. The limit of four keeps the test from hanging if a popup refuses to close;
            // for plain widgets the stack is empty and the loop ends at once.
            for (int i = 0; i < 4 && popups->top(); ++i) popups->ClosePopup(false);
            t.Frames(1);
        }
    }
}

// The rows the battle screen and the lists build from the row templates hold a star for every
// level past the first of the tables' top level.
TEST_F(LevelStars, EveryRowTemplateHoldsAStarPerLevelPastTheFirst) {
    const int top = TopLevel();
    for (const char* path : {"ui/widgets/StarRow", "ui/widgets/StarRowLarge", "ui/widgets/CardStarRow",
                             "ui/widgets/RankStarRow"}) {
        eng::GameObject* row = eng::Templates::Instantiate(t.world, path, &popups->gameObject());
        ASSERT_NE(row, nullptr) << path;
        // Compares for equality, so a surplus star fails as well as a lacking one: a top level of
        // 10 needs exactly 9 children.
        EXPECT_EQ(static_cast<int>(row->children().size()), top - 1) << path;
    }
}

}  // namespace
