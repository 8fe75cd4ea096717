#pragma once
// The skill kinds; the same numbers key the skill tables and the saved skills.
enum class SkillType {
    NONE = 0,
    CHAINHOOK = 1,
    FIRERING = 2,
    FART = 3,
    DOUBLEJUMP = 4,
    MINE = 5,
    DECOY = 6,
    FORCE = 7,
    AT_FIELD = 8,
    THORNS = 9,
};
