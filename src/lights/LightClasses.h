// Registration of the vehicles' lamp loops and pedal-panel lamps, one function per group of
// behaviours.
#pragma once

namespace game {

void RegisterBusLightClasses();
void RegisterVehicleLightClasses();

}  // namespace game
