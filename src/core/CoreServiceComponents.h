#pragma once
// Registers the core services' components by type name for templates and screens.
void RegisterCoreServiceComponents();
