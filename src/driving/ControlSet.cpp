#include "driving/ControlSet.h"

#include "frontend/HomeScript.h"
#include "game/CarSelectState.h"
#include "game/SettingsState.h"

namespace game {

namespace {

using Member = ObjectRef ControlSet::*;

// One vehicle's control group.
struct Group {
    Member controller, wheel, arrowLeft, arrowRight, sensor;
};
// By vehicle code 1 to 5: bus, truck, tuk ("Taxi"), second bus ("TBus"), van.
const Group kGroups[5] = {
    {&ControlSet::BusController, &ControlSet::BusSteeringWheel, &ControlSet::BusArrowLeft,
     &ControlSet::BusArrowRight, &ControlSet::BusSensor},
    {&ControlSet::TruckController, &ControlSet::TruckSteeringWheel, &ControlSet::TruckArrowLeft,
     &ControlSet::TruckArrowRight, &ControlSet::TruckSensor},
    {&ControlSet::TaxiController, &ControlSet::TaxiSteeringWheel, &ControlSet::TaxiArrowLeft,
     &ControlSet::TaxiArrowRight, &ControlSet::TaxiSensor},
    {&ControlSet::TBusController, &ControlSet::TBusSteeringWheel, &ControlSet::TBusArrowLeft,
     &ControlSet::TBusArrowRight, &ControlSet::TBusSensor},
    {&ControlSet::VanController, &ControlSet::VanSteeringWheel, &ControlSet::VanArrowLeft,
     &ControlSet::VanArrowRight, &ControlSet::VanSensor},
};

// The steering input the main menu chose (HomeScript.SteerMode; 0 before any choice is the
// wheel), for a player who never opened the settings' control page: the menu is where this
// edition asks, and without it the truck, tuk and van would come up with no steering at all.
// A menu value out of range leaves 0, which shows no input.
int MenuChoice() {
    int mode = HomeScript::SteerMode;
    if (mode == 0) return 1;
    return mode >= 1 && mode <= 3 ? mode : 0;
}

}  // namespace

void ControlSet::Describe(ClassInfo<ControlSet>& c) {
    c.Field("CarType", &ControlSet::CarType)
        .Field("ControlTtype", &ControlSet::ControlTtype)
        .Field("BusWheel", &ControlSet::BusWheel)
        .Field("TruckWheel", &ControlSet::TruckWheel);
    c.Field("BusController", &ControlSet::BusController)
        .Field("BusSteeringWheel", &ControlSet::BusSteeringWheel)
        .Field("BusArrowLeft", &ControlSet::BusArrowLeft)
        .Field("BusArrowRight", &ControlSet::BusArrowRight)
        .Field("BusSensor", &ControlSet::BusSensor)
        .Field("TruckController", &ControlSet::TruckController)
        .Field("TruckSteeringWheel", &ControlSet::TruckSteeringWheel)
        .Field("TruckArrowLeft", &ControlSet::TruckArrowLeft)
        .Field("TruckArrowRight", &ControlSet::TruckArrowRight)
        .Field("TruckSensor", &ControlSet::TruckSensor)
        .Field("TaxiController", &ControlSet::TaxiController)
        .Field("TaxiSteeringWheel", &ControlSet::TaxiSteeringWheel)
        .Field("TaxiArrowLeft", &ControlSet::TaxiArrowLeft)
        .Field("TaxiArrowRight", &ControlSet::TaxiArrowRight)
        .Field("TaxiSensor", &ControlSet::TaxiSensor)
        .Field("TBusController", &ControlSet::TBusController)
        .Field("TBusSteeringWheel", &ControlSet::TBusSteeringWheel)
        .Field("TBusArrowLeft", &ControlSet::TBusArrowLeft)
        .Field("TBusArrowRight", &ControlSet::TBusArrowRight)
        .Field("TBusSensor", &ControlSet::TBusSensor)
        .Field("VanController", &ControlSet::VanController)
        .Field("VanSteeringWheel", &ControlSet::VanSteeringWheel)
        .Field("VanArrowLeft", &ControlSet::VanArrowLeft)
        .Field("VanArrowRight", &ControlSet::VanArrowRight)
        .Field("VanSensor", &ControlSet::VanSensor);
}

void ControlSet::Start() {
    CarType = CarSelectState::CarMode;
    ControlTtype = SettingsState::ControlType;
    // 0: the settings' control page was never used; take the main menu's choice (see above).
    if (ControlTtype == 0) ControlTtype = MenuChoice();

    if (CarType == 1 || CarType == 4) {
        BusWheel->SetActive(true);
        TruckWheel->SetActive(false);
    } else if (CarType == 2 || CarType == 5) {
        TruckWheel->SetActive(true);
        BusWheel->SetActive(false);
    }

    if (CarType < 1 || CarType > 5 || ControlTtype < 1 || ControlTtype > 3) return;
    for (int v = 0; v < 5; ++v) (this->*kGroups[v].controller)->SetActive(v == CarType - 1);
    const Group& g = kGroups[CarType - 1];
    (this->*g.wheel)->SetActive(ControlTtype == 1);
    (this->*g.arrowLeft)->SetActive(ControlTtype == 2);
    (this->*g.arrowRight)->SetActive(ControlTtype == 2);
    (this->*g.sensor)->SetActive(ControlTtype == 3);
}

}  // namespace game
