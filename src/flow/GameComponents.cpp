/*
 * Runs the registration of each area of the game once per process, in one fixed order.
 */
#include "flow/GameComponents.h"

#include "battle/display/BattleDisplayComponents.h"
#include "battle/fighter/FighterBaseTypes.h"
#include "battle/fighter/PlayCharacterTypes.h"
#include "battle/match/BattleArenaComponents.h"
#include "battle/skills/SkillTypes.h"
#include "battle/testscene/MatchEndComponents.h"
#include "battle/weapons/WeaponTypes.h"
#include "core/CoreComponents.h"
#include "flow/shell/ShellComponents.h"
#include "lobby/training/TrainingComponents.h"
#include "online/ranking/RankingComponents.h"
#include "pages/PageComponents.h"
#include "platform/PlatformComponents.h"
#include "popups/PopupComponents.h"
#include "popups/missions/MissionsComponents.h"
#include "popups/settings/SettingsPopupComponents.h"

void RegisterGameComponents() {
    // The first call runs the lambda to initialise the static, and later calls skip it. No
    // registration below may call this function again, since re-entering a static's initialisation
    // is undefined. If one throws, the static stays unset and the next call starts the list from
    // the top.
    static const bool done = [] {
        RegisterCoreComponents();
        FighterBaseTypes::Register();
        WeaponTypes::Register();
        PlayCharacterTypes::Register();
        SkillTypes::Register();
        RegisterBattleArenaComponents();
        RegisterMatchEndComponents();
        RegisterBattleDisplayComponents();
        RegisterShellComponents();
        RegisterPopupComponents();
        RegisterPlatformComponents();
        RegisterRankingComponents();
        RegisterSettingsPopupComponents();
        RegisterMissionsComponents();
        RegisterPageComponents();
        RegisterTrainingComponents();
        // The value itself means nothing; it just gives the static something to hold.
        return true;
    }();
    (void)done;
}
