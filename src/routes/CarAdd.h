// The vehicle placer of a region scene: shows the vehicle chosen in the carousel and puts it
// at the start marker that the start-position code names.
#pragma once

#include "game/Game.h"

namespace game {

class CarAdd : public Behaviour {
public:
    int VehicleMod = 0, VehicleType = 0;
    // The five drivable vehicles, for vehicle codes 1 to 5.
    ObjectRef Bus, Truck, Taxi, TBus, Van;
    // Position and orientation markers, for start codes 1 to 5.
    ObjectRef Town, Open, Close, Junction, JunctionTwo;

    void Start() override;

    static void Describe(ClassInfo<CarAdd>& c);
};

}  // namespace game
