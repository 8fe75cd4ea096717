#pragma once
// Registers the screen shell's and the lobby's components by the names content gives them.
void RegisterShellComponents();
