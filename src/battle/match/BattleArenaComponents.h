#pragma once
// Registers the match controller's and the arena's component types for templates and screens.
void RegisterBattleArenaComponents();
