/*
 * Binds the core library's component classes to their type names: services, UI helpers, tweens,
 * the frame animation and localisation. RegisterCoreComponents calls it after the engine's own
 * registration and makes sure that its own call happens once.
 */
#include "core/CoreServiceComponents.h"

#include "core/FrameAni.h"
#include "core/InstancePool.h"
#include "core/LocalizeManager.h"
#include "core/Rotate.h"
#include "core/SoundActive.h"
#include "core/SoundManager.h"
#include "core/TweenCurveMeshColor.h"
#include "core/TweenCurvePosition.h"
#include "core/TweenCurveRotation.h"
#include "core/TweenCurveScale.h"
#include "core/TweenCurveSpriteColor.h"
#include "core/TweenCurveUIColor.h"
#include "core/TweenCurveUITextAlpha.h"
#include "core/UIAnimEvent.h"
#include "core/UIButtonEvent.h"
#include "core/UIConfig.h"
#include "core/UILocalize.h"
#include "core/UIMessageProcess.h"
#include "engine/scene/Templates.h"

// There is no guard against repeats here, so code that needs these types should go through
// RegisterCoreComponents. A new core component needs its include above and a line here.
void RegisterCoreServiceComponents() {
    using eng::ComponentRegistry;
    // The string is what data refers to, so changing one breaks the templates that use it, even
    // though the code still compiles.
    ComponentRegistry::Register<SoundManager>("SoundManager");
    ComponentRegistry::Register<SoundActive>("SoundActive");
    ComponentRegistry::Register<InstancePool>("InstancePool");
    ComponentRegistry::Register<Rotate>("Rotate");
    ComponentRegistry::Register<UIConfig>("UIConfig");
    ComponentRegistry::Register<UIAnimEvent>("UIAnimEvent");
    ComponentRegistry::Register<UIButtonEvent>("UIButtonEvent");
    ComponentRegistry::Register<UIMessageProcess>("UIMessageProcess");
    ComponentRegistry::Register<TweenCurvePosition>("TweenCurvePosition");
    ComponentRegistry::Register<TweenCurveScale>("TweenCurveScale");
    ComponentRegistry::Register<TweenCurveRotation>("TweenCurveRotation");
    ComponentRegistry::Register<TweenCurveUIColor>("TweenCurveUIColor");
    ComponentRegistry::Register<TweenCurveMeshColor>("TweenCurveMeshColor");
    ComponentRegistry::Register<TweenCurveSpriteColor>("TweenCurveSpriteColor");
    ComponentRegistry::Register<TweenCurveUITextAlpha>("TweenCurveUITextAlpha");
    // The registered name leaves out the PqTools namespace.
    ComponentRegistry::Register<PqTools::FrameAni>("FrameAni");
    ComponentRegistry::Register<LocalizeManager>("LocalizeManager");
    ComponentRegistry::Register<UILocalize>("UILocalize");
}
