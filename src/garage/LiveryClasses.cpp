#include "garage/GarageClasses.h"
#include "platform/engine/Registry.h"

namespace game {

void RegisterLiveryClasses() {
    using engine::Registry::Register;
}

}  // namespace game
