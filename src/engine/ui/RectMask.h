#pragma once
// Clips its object's descendants to its rectangle: outside it they are neither drawn nor hit
// (a scroll view's viewport).
#include "engine/scene/Component.h"

namespace eng {

class RectMask : public Component {};

}  // namespace eng
