#pragma once
// Registers the cameras and sprite renderers by type name so templates and screens can use them.
namespace eng {

void RegisterRenderComponents();

}  // namespace eng
