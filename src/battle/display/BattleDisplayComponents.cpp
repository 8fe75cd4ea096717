/*
 * Registers the components of the battle display, from bars and key handling to the ready popup
 * and result replay, under the names that templates use.
 */
#include "battle/display/BattleDisplayComponents.h"

#include "battle/display/GamePlayControls.h"
#include "battle/display/MatchPlayFlow.h"
#include "battle/display/UIBarFill.h"
#include "battle/display/UIPlay.h"
#include "battle/display/UIPlayBattleSkillInfo.h"
#include "battle/display/UIPlayHPUI.h"
#include "battle/display/UIPlayKeys.h"
#include "battle/display/UIPlayResultReplay.h"
#include "battle/display/UIPlay_PopupBattleReady.h"
#include "widgets/UIWorldTourCharacter.h"
#include "engine/scene/Templates.h"

// Has to run before a display template is instantiated.
void RegisterBattleDisplayComponents() {
    eng::ComponentRegistry::Register<UIPlay>("UIPlay");
    eng::ComponentRegistry::Register<UIPlayBattleSkillInfo>("UIPlayBattleSkillInfo");
    eng::ComponentRegistry::Register<UIPlayHPUI>("UIPlayHPUI");
    eng::ComponentRegistry::Register<UIPlay_PopupBattleReady>("UIPlay_PopupBattleReady");
    // This type's header comes from the widgets folder rather than battle/display, yet it is
    // registered here, so a program that uses it in templates without the battle display has to
    // register it some other way.
    eng::ComponentRegistry::Register<UIWorldTourCharacter>("UIWorldTourCharacter");
    eng::ComponentRegistry::Register<UIBarFill>("UIBarFill");
    eng::ComponentRegistry::Register<GamePlayControls>("GamePlayControls");
    eng::ComponentRegistry::Register<MatchPlayFlow>("MatchPlayFlow");
    eng::ComponentRegistry::Register<UIPlayKeys>("UIPlayKeys");
    eng::ComponentRegistry::Register<UIPlayResultReplay>("UIPlayResultReplay");
}
