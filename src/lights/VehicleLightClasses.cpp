#include "lights/LightClasses.h"
#include "platform/engine/Registry.h"

namespace game {

void RegisterVehicleLightClasses() {
    using engine::Registry::Register;
}

}  // namespace game
