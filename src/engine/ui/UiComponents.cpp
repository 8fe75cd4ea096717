/*
 * Fills the component registry with the UI widget types, pairing each class with the string that
 * stands for it. Those strings are separate from the C++ names, so renaming a class here does not
 * change the string, and content that names it keeps working.
 */
#include "engine/ui/UiComponents.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRoot.h"

namespace eng {

void RegisterUiComponents() {
    ComponentRegistry::Register<RectTransform>("RectTransform");
    ComponentRegistry::Register<UiRoot>("UiRoot");
    ComponentRegistry::Register<RectMask>("RectMask");
    ComponentRegistry::Register<Text>("Text");
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<InputField>("InputField");
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
}

}  // namespace eng
