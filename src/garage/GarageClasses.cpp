/*
 * Hands four behaviour classes to the engine registry, each under a string spelled exactly like
 * its class, odd spellings included.
 */
#include "garage/GarageClasses.h"

#include "garage/BusOnegaraj.h"
#include "garage/CarajMenu.h"
#include "garage/GaragManager.h"
#include "garage/GarageScript.h"
#include "platform/engine/Registry.h"

namespace game {

void RegisterGarageClasses() {
    using engine::Registry::Register;
    Register<BusOnegaraj>("BusOnegaraj");
    Register<GaragManager>("GaragManager");
    Register<CarajMenu>("CarajMenu");
    Register<GarageScript>("GarageScript");
}

}  // namespace game
