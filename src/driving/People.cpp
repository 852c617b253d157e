#include "driving/People.h"

#include "game/PedalScriptState.h"

namespace game {
namespace {

constexpr int kWalking = 10;
constexpr int kDriving = 1;

using Member = ObjectRef People::*;

// In the order the vehicles are tested: each with the point its walker steps out at.
struct Exit {
    Member vehicle;
    Member position;
};
const Exit kExits[] = {
    {&People::Bus, &People::BusPos}, {&People::Truck, &People::TruckPos},
    {&People::Tuk, &People::TukPos}, {&People::TBus, &People::TBuspos},
    {&People::Van, &People::VanPos},
};

}  // namespace

void People::Describe(ClassInfo<People>& c) {
    c.Field("ControlCanvas", &People::ControlCanvas)
        .Field("ManCanvas", &People::ManCanvas)
        .Field("Bus", &People::Bus)
        .Field("Truck", &People::Truck)
        .Field("Tuk", &People::Tuk)
        .Field("TBus", &People::TBus)
        .Field("Van", &People::Van)
        .Field("ManCameraFollower", &People::ManCameraFollower)
        .Field("Man", &People::Man)
        .Field("BusPos", &People::BusPos)
        .Field("TruckPos", &People::TruckPos)
        .Field("TukPos", &People::TukPos)
        .Field("TBuspos", &People::TBuspos)
        .Field("VanPos", &People::VanPos)
        .Field("Panel", &People::Panel)
        .Field("WaterMark", &People::WaterMark)
        .Field("Cam1", &People::Cam1)
        .Field("Cam2", &People::Cam2);
    c.Op("ManBtn", &People::ManBtn).Op("CarBtn", &People::CarBtn).Op("EyeBtn", &People::EyeBtn);
}

// The pedal panel keeps its codes across scene loads; walking mode kept that way would leave
// the vehicle with every view hidden, so it ends with the scene, as the bus's view 10 does.
void People::Start() {
    if (PedalScriptState::CamType == kWalking) PedalScriptState::CamType = kDriving;
}

void People::ManBtn() {
    PedalScriptState::CamType = kWalking;
    Cam1->SetActive(true);
    Cam2->SetActive(false);
    ControlCanvas->enabled = false;
    ManCanvas->enabled = true;
    Man->SetActive(true);
    ManCameraFollower->SetActive(true);
    // The first vehicle in use; with none the walker goes on from where it was left.
    for (const Exit& e : kExits)
        if ((this->*e.vehicle)->activeInHierarchy()) {
            Man->SetPosition((this->*e.position)->position());
            return;
        }
}

void People::CarBtn() {
    ControlCanvas->enabled = true;
    ManCanvas->enabled = false;
    Man->SetActive(false);
    ManCameraFollower->SetActive(false);
    PedalScriptState::CamType = kDriving;
}

void People::EyeBtn() {
    bool shown = Panel->activeSelf();
    Panel->SetActive(!shown);
    WaterMark->SetActive(shown);
}

}  // namespace game
