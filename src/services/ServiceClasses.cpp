/*
 * Registers the service behaviours with the engine's registry, each under its exact class name.
 */
#include "services/ServiceClasses.h"

#include "platform/engine/Registry.h"
#include "services/FullScreenAd.h"
#include "services/GDPRScript.h"
#include "services/RenderTxtCs.h"
#include "services/ScreenShot.h"
#include "services/VideoAd.h"
#include "services/WebAdress.h"
#include "services/WebLinks.h"

namespace game {

void RegisterServiceClasses() {
    using engine::Registry::Register;
    Register<VideoAd>("VideoAd");
    Register<FullScreenAd>("FullScreenAd");
    Register<GDPRScript>("GDPRScript");
    Register<ScreenShot>("ScreenShot");
    // RenderTxtCs is registered here although it reads the driving keys and uses no platform
    // service. WebAdress keeps its spelling, since the string and the class name must stay alike.
    Register<RenderTxtCs>("RenderTxtCs");
    Register<WebAdress>("WebAdress");
    Register<WebLinks>("WebLinks");
}

}  // namespace game
