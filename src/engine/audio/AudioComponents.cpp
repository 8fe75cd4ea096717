/*
 * Makes AudioSource known to ComponentRegistry, and must run before the name is looked up.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Templates.h"

namespace eng {

void RegisterAudioComponents() { ComponentRegistry::Register<AudioSource>("AudioSource"); }

}  // namespace eng
