/*
 * Ties the lobby pages' component classes to the names under which the template loader finds them.
 * It covers the league pages as well as the world tour and the upgrade view, and has to run before
 * a template naming one of these components is loaded.
 */
#include "pages/PageComponents.h"

#include "engine/scene/Templates.h"
#include "pages/league/UIBattle_EnemyCharacter.h"
#include "pages/league/UIBattle_SelectCharacter.h"
#include "pages/league/UIPageBattleNew.h"
#include "pages/league/UIPageBattleSurvival.h"
#include "pages/upgrade/UICharacterUpgrade.h"
#include "pages/upgrade/UICharacterUpgradeInfo.h"
#include "pages/upgrade/UIScrollItem_Skill.h"
#include "pages/upgrade/UIScrollView_Skill.h"
#include "pages/upgrade/UISkillPart.h"
#include "pages/upgrade/UIWeaponUpgradePart.h"
#include "pages/upgrade/UpgradePageHost.h"
#include "pages/worldtour/UILeftWorldTour.h"
#include "pages/worldtour/UILocation.h"
#include "pages/worldtour/UIScrollItem_WorldTourRound.h"
#include "pages/worldtour/UIScrollView_WorldTourRound.h"
#include "pages/worldtour/WorldTourPageHost.h"
#include "widgets/UICharacter.h"

void RegisterPageComponents() {
    using eng::ComponentRegistry;
    // Each name is plain text that repeats the class name. Renaming a class does not change the
    // text, and the compiler does not compare the two; if the text changes, the templates that use
    // it have to change with it.
    ComponentRegistry::Register<UILocation>("UILocation");
    ComponentRegistry::Register<UICharacter>("UICharacter");
    ComponentRegistry::Register<UILeftWorldTour>("UILeftWorldTour");
    ComponentRegistry::Register<UIScrollItem_WorldTourRound>("UIScrollItem_WorldTourRound");
    ComponentRegistry::Register<UIScrollView_WorldTourRound>("UIScrollView_WorldTourRound");
    ComponentRegistry::Register<WorldTourPageHost>("WorldTourPageHost");
    ComponentRegistry::Register<UICharacterUpgrade>("UICharacterUpgrade");
    ComponentRegistry::Register<UICharacterUpgradeInfo>("UICharacterUpgradeInfo");
    ComponentRegistry::Register<UIWeaponUpgradePart>("UIWeaponUpgradePart");
    ComponentRegistry::Register<UISkillPart>("UISkillPart");
    ComponentRegistry::Register<UIScrollView_Skill>("UIScrollView_Skill");
    ComponentRegistry::Register<UIScrollItem_Skill>("UIScrollItem_Skill");
    ComponentRegistry::Register<UpgradePageHost>("UpgradePageHost");
    // The two fighter cards of the league pages are components of their own, so they need their
    // own entries beside the pages.
    ComponentRegistry::Register<UIBattle_SelectCharacter>("UIBattle_SelectCharacter");
    ComponentRegistry::Register<UIBattle_EnemyCharacter>("UIBattle_EnemyCharacter");
    // The relay and the three-against-three pages are one page told apart by their mode.
    ComponentRegistry::Register<UIPageBattleNew>("UIPageBattleNew");
    // This class has no header of its own in the list above; its declaration arrives through one
    // of the others.
    ComponentRegistry::Register<UIPageBattle3VS3>("UIPageBattle3VS3");
    ComponentRegistry::Register<UIPageBattleSurvival>("UIPageBattleSurvival");
}
