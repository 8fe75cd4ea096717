/*
 * Registers the skill components under the type names that templates carry, so a skill object can
 * be created from data without code naming its class.
 */
#include "battle/SkillTypes.h"

#include "battle/SkillATField.h"
#include "battle/SkillChainHook.h"
#include "battle/SkillDecoy.h"
#include "battle/SkillDoubleJump.h"
#include "battle/SkillFart.h"
#include "battle/SkillFireRing.h"
#include "battle/SkillForce.h"
#include "battle/SkillMagnetic.h"
#include "battle/SkillManager.h"
#include "battle/SkillMine.h"
#include "battle/SkillSound.h"
#include "battle/SkillThorns.h"
#include "engine/scene/Templates.h"

// The manager and the sound component are registered beside the ten skills themselves. A new skill
// class needs its own line, since registering SkillManager does not bring the others in, and its
// string has to match the template's type exactly.
void SkillTypes::Register() {
    using eng::ComponentRegistry;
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
    ComponentRegistry::Register<SkillMagnetic>("SkillMagnetic");
}
