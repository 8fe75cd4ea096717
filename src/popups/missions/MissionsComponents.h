#pragma once
// Registers the daily-mission, starter-goal and countdown-reward components by their layout names.
void RegisterMissionsComponents();
