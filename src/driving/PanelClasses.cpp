/*
 * Enters seven behaviour classes in the engine's registry, each under a string equal to its class
 * name. The string is separate from the type, so renaming a class does not change its registered
 * name.
 */
#include "driving/ButtonSetup.h"
#include "driving/CarActions.h"
#include "driving/DriverDoor.h"
#include "driving/DrivingClasses.h"
#include "driving/PedalScript.h"
#include "driving/Smoking.h"
#include "driving/Trailer.h"
#include "driving/TurboWhistle.h"
#include "platform/engine/Registry.h"

namespace game {

void RegisterPanelClasses() {
    using engine::Registry::Register;
    Register<PedalScript>("PedalScript");
    Register<ButtonSetup>("ButtonSetup");
    Register<CarActions>("CarActions");
    Register<TurboWhistle>("TurboWhistle");
    Register<DriverDoor>("DriverDoor");
    Register<Trailer>("Trailer");
    Register<Smoking>("Smoking");
}

}  // namespace game
