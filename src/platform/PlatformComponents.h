#pragma once
// Registers the platform services' component types, so layouts (the banner and agreement
// screens) can name them. Called with the other registrations at start-up and by tests.
void RegisterPlatformComponents();
