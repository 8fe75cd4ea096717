#pragma once
// Registers the match end and the test match scene's controller for templates.
void RegisterMatchEndComponents();
