#pragma once
// Registers the settings popups' components by their layout names.
void RegisterSettingsPopupComponents();
