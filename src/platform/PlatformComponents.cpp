/*
 * Enters the platform services in the component registry, each type under a text that repeats its
 * class name; a layout that names one of them depends on this having run first.
 */
#include "platform/PlatformComponents.h"

#include "engine/scene/Templates.h"
#include "platform/AdManager.h"
#include "platform/BannerManager.h"
#include "platform/GooglePlayGame.h"
#include "platform/NetworkReachability.h"
#include "platform/U8SDKCallback.h"
#include "platform/VideoAds.h"

void RegisterPlatformComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<BannerManager>("BannerManager");
    ComponentRegistry::Register<AdManager>("AdManager");
    ComponentRegistry::Register<VideoAds>("VideoAds");
    ComponentRegistry::Register<GooglePlayGame>("GooglePlayGame");
    ComponentRegistry::Register<NetworkReachability>("NetworkReachability");
    ComponentRegistry::Register<U8SDKCallback>("U8SDKCallback");
}
