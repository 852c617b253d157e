// When a driving scene starts: shows the cabin steering wheel object that fits the chosen
// vehicle, and that vehicle's control group with the chosen steering input (on-screen wheel,
// arrow pair or tilt), hiding the other groups and inputs.
#pragma once

#include "game/Game.h"

namespace game {

class ControlSet : public Behaviour {
public:
    int CarType = 0;       // copy of CarSelect.CarMode
    int ControlTtype = 0;  // the steering input: 1 wheel, 2 arrows, 3 tilt
    ObjectRef BusWheel, TruckWheel;
    ObjectRef BusController, BusSteeringWheel, BusArrowLeft, BusArrowRight, BusSensor;
    ObjectRef TruckController, TruckSteeringWheel, TruckArrowLeft, TruckArrowRight, TruckSensor;
    ObjectRef TaxiController, TaxiSteeringWheel, TaxiArrowLeft, TaxiArrowRight, TaxiSensor;
    ObjectRef TBusController, TBusSteeringWheel, TBusArrowLeft, TBusArrowRight, TBusSensor;
    ObjectRef VanController, VanSteeringWheel, VanArrowLeft, VanArrowRight, VanSensor;

    void Start() override;

    static void Describe(ClassInfo<ControlSet>& c);
};

}  // namespace game
