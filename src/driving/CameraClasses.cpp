#include "driving/DrivingClasses.h"
#include "platform/engine/Registry.h"

namespace game {

void RegisterCameraClasses() {
    using engine::Registry::Register;
}

}  // namespace game
