#include "driving/DrivingClasses.h"
#include "platform/engine/Registry.h"

namespace game {

void RegisterSteeringClasses() {
    using engine::Registry::Register;
}

}  // namespace game
