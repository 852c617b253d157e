/*
 * Ties three livery behaviours to the names the engine registry holds them under, each string
 * repeating its class name.
 */
#include "garage/BusOneLivery.h"
#include "garage/BusTwoLivery.h"
#include "garage/GarageClasses.h"
#include "garage/SkinPanel.h"
#include "platform/engine/Registry.h"

namespace game {

void RegisterLiveryClasses() {
    using engine::Registry::Register;
    Register<BusOneLivery>("BusOneLivery");
    Register<BusTwoLivery>("BusTwoLivery");
    Register<SkinPanel>("SkinPanel");
}

}  // namespace game
