#pragma once
// Registers the sound source by type name for templates and screens.
namespace eng {

void RegisterAudioComponents();

}  // namespace eng
