/*
 * Registers the ten front-end behaviours under their class names in one call. The main menu's own
 * class, HomeScript, is not among them.
 */
#include "frontend/FrontendClasses.h"

#include "frontend/CanvasSet.h"
#include "frontend/EditionSwitch.h"
#include "frontend/GraphicQuality.h"
#include "frontend/GraphicScene.h"
#include "frontend/LoadCanvasAd.h"
#include "frontend/LoadingImage.h"
#include "frontend/OpenPanelSet.h"
#include "frontend/ResumeMenu.h"
#include "frontend/Settings.h"
#include "frontend/StartMenu.h"
#include "platform/engine/Registry.h"

namespace game {

// A class added to the front end needs both its include above and a line here, with the string
// spelled like the class.
void RegisterFrontendClasses() {
    using engine::Registry::Register;
    Register<Settings>("Settings");
    Register<StartMenu>("StartMenu");
    Register<GraphicQuality>("GraphicQuality");
    Register<GraphicScene>("GraphicScene");
    Register<ResumeMenu>("ResumeMenu");
    Register<LoadCanvasAd>("LoadCanvasAd");
    Register<LoadingImage>("LoadingImage");
    Register<CanvasSet>("CanvasSet");
    Register<OpenPanelSet>("OpenPanelSet");
    Register<EditionSwitch>("EditionSwitch");
}

}  // namespace game
