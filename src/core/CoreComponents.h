#pragma once
// Registers every component type of the core library (its services, tweens, UI helpers and
// localisation) and, first, the engine's: everything core templates may name. The one
// registration of the core library; the app and every test call it or the game's. Idempotent.
void RegisterCoreComponents();
