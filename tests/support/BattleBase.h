#pragma once
// Registers the component types that fighter, model and effect templates use (once per run).
void RegisterBattleBaseTypes();
