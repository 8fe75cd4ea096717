#pragma once
// Registers the components of the popups and the info widgets with the template loader.
void RegisterPopupComponents();
