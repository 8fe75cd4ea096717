/*
 * Ties four layout names to their component classes in the engine's registry. A name changed here
 * must change in the layouts too, or its component is no longer found.
 */
#include "popups/missions/MissionsComponents.h"

#include "engine/scene/Templates.h"
#include "popups/missions/UIMissionInfo.h"
#include "popups/missions/UIPopup_DailyMission.h"
#include "popups/missions/UIPopup_StarterPack.h"
#include "popups/missions/UIRotationAd.h"

void RegisterMissionsComponents() {
    eng::ComponentRegistry::Register<UIMissionInfo>("UIMissionInfo");
    eng::ComponentRegistry::Register<UIPopup_DailyMission>("UIPopup_DailyMission");
    eng::ComponentRegistry::Register<UIPopup_StarterPack>("UIPopup_StarterPack");
    eng::ComponentRegistry::Register<UIRotationAd>("UIRotationAd");
}
