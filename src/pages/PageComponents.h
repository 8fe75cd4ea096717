#pragma once
// Registers the lobby pages' components (world tour, upgrade view) with the template loader.
void RegisterPageComponents();
