#pragma once
// Registers the match end, the test match scene's controller and its small scene components.
void RegisterMatchEndComponents();
