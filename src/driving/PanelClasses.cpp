#include "driving/DrivingClasses.h"
#include "platform/engine/Registry.h"

namespace game {

void RegisterPanelClasses() {
    using engine::Registry::Register;
}

}  // namespace game
