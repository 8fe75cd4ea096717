#pragma once
// Registers every component type of the engine by type name (physics, animation, audio,
// rendering, UI), so templates and screens can name them. The one registration of the engine
// library: the app and every test call it (or the core's or game's, which call it). Idempotent.
namespace eng {

void RegisterEngineComponents();

}  // namespace eng
