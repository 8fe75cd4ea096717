#pragma once
// Registers every component type of the game library (the battle's fighters, weapons, skills,
// arena, match end, test scene and display; later the lobby, pages and popups) and, first, the
// core's and the engine's: everything a template or screen may name. The one registration of
// the game library; the app and every test fixture call it. Idempotent.
void RegisterGameComponents();
