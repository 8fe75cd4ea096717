#pragma once
// Registers the battle display's components by type name so the battle screen can use them.
void RegisterBattleDisplayComponents();
