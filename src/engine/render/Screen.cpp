/*
 * Sets the logical screen's size, both sides together or neither.
 */
#include "engine/render/Screen.h"

namespace eng {

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) return;
    width_ = width;
    height_ = height;
}

}  // namespace eng
