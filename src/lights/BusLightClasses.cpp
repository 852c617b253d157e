#include "lights/LightClasses.h"
#include "platform/engine/Registry.h"

namespace game {

void RegisterBusLightClasses() {
    using engine::Registry::Register;
}

}  // namespace game
