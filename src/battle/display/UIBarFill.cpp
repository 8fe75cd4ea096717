/*
 * Copies a slider's normalized value into a fill image.
 */
#include "battle/display/UIBarFill.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

void UIBarFill::Awake() {
    slider = gameObject().GetComponent<eng::Slider>();
    // Only the children are searched, so an image on the slider's own object is not taken.
    for (auto& child : gameObject().children())
        if ((fill = child->GetComponentInChildren<eng::Image>(true))) break;
    Apply();
}

void UIBarFill::Apply() {
    if (slider && fill) fill->SetFillAmount(slider->normalizedValue());
}
