#include "garage/GarageClasses.h"

#include "platform/engine/Registry.h"

namespace game {

void RegisterGarageClasses() {
    using engine::Registry::Register;
}

}  // namespace game
