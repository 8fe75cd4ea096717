#pragma once
// Registers the ranking boards' components by their layout names.
void RegisterRankingComponents();
