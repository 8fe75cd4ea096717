/*
 * Ties the skill component classes to the string names under which the component registry knows
 * them. Templates can only create a component whose name is registered, so Register has to run
 * before they are instantiated.
 */
#include "battle/skills/SkillTypes.h"

#include "battle/skills/SkillATField.h"
#include "battle/skills/SkillChainHook.h"
#include "battle/skills/SkillDecoy.h"
#include "battle/skills/SkillDoubleJump.h"
#include "battle/skills/SkillFart.h"
#include "battle/skills/SkillFireRing.h"
#include "battle/skills/SkillForce.h"
#include "battle/skills/SkillMagnetic.h"
#include "battle/skills/SkillManager.h"
#include "battle/skills/SkillMine.h"
#include "battle/skills/SkillSound.h"
#include "battle/skills/SkillThorns.h"
#include "engine/scene/Templates.h"

void SkillTypes::Register() {
    using eng::ComponentRegistry;
    // The compiler can't check these strings against the class names: after a rename on one side
    // only, the old name would still be the registered one.
    ComponentRegistry::Register<SkillManager>("SkillManager");
    ComponentRegistry::Register<SkillSound>("SkillSound");
    ComponentRegistry::Register<SkillChainHook>("SkillChainHook");
    ComponentRegistry::Register<SkillFireRing>("SkillFireRing");
    ComponentRegistry::Register<SkillFart>("SkillFart");
    ComponentRegistry::Register<SkillDoubleJump>("SkillDoubleJump");
    ComponentRegistry::Register<SkillMine>("SkillMine");
    ComponentRegistry::Register<SkillDecoy>("SkillDecoy");
    ComponentRegistry::Register<SkillForce>("SkillForce");
    ComponentRegistry::Register<SkillATField>("SkillATField");
    ComponentRegistry::Register<SkillThorns>("SkillThorns");
    // Registration goes by name and not by SkillType, so SkillMagnetic has a place here without a
    // number in that enum.
    ComponentRegistry::Register<SkillMagnetic>("SkillMagnetic");
}
