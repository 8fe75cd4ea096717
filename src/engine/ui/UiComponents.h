#pragma once
// Registers the UI widgets by type name so templates and screens can use them.
namespace eng {

void RegisterUiComponents();

}  // namespace eng
