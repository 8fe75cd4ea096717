#pragma once
// Registers the chest, shop and tag-match reward popups' components by their template names.
void RegisterEconomyPopupComponents();
