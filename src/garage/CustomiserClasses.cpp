#include "garage/GarageClasses.h"
#include "platform/engine/Registry.h"

namespace game {

void RegisterCustomiserClasses() {
    using engine::Registry::Register;
}

}  // namespace game
