/*
 * Registers the vehicles' lamp and party light behaviours with the engine, each under a string
 * equal to its class name.
 */
#include "lights/DJLights.h"
#include "lights/DJandLED.h"
#include "lights/LightClasses.h"
#include "lights/PartsLights.h"
#include "lights/PrtsLightsAnimation.h"
#include "lights/SimpleLights.h"
#include "lights/TataDjLights.h"
#include "lights/TataLights.h"
#include "lights/TruckLightings.h"
#include "lights/TruckLights.h"
#include "lights/VanDj.h"
#include "lights/VanLigts.h"
#include "platform/engine/Registry.h"

namespace game {

void RegisterVehicleLightClasses() {
    using engine::Registry::Register;
    // Truck, Tata bus and van lamps.
    Register<TruckLights>("TruckLights");
    Register<SimpleLights>("SimpleLights");
    Register<TruckLightings>("TruckLightings");
    Register<TataLights>("TataLights");
    Register<VanLigts>("VanLigts");
    // Party lights.
    Register<DJLights>("DJLights");
    Register<TataDjLights>("TataDjLights");
    Register<VanDj>("VanDj");
    // PrtsLightsAnimation and PartsLights are two separate classes, and the differing spelling is
    // part of each key, so neither string can be tidied up on its own.
    Register<PrtsLightsAnimation>("PrtsLightsAnimation");
    Register<PartsLights>("PartsLights");
    Register<DJandLED>("DJandLED");
}

}  // namespace game
