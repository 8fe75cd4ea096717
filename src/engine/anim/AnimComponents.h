#pragma once
// Registers the clip player by type name for templates and screens.
namespace eng {

void RegisterAnimComponents();

}  // namespace eng
