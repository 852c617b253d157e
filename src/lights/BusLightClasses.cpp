/*
 * Registers the BusLights behaviour under its name with the engine's registry.
 */
#include "lights/BusLights.h"
#include "lights/LightClasses.h"
#include "platform/engine/Registry.h"

namespace game {

void RegisterBusLightClasses() {
    using engine::Registry::Register;
    Register<BusLights>("BusLights");
}

}  // namespace game
