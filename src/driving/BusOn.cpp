/*
 * Applies two shared choices to the scene once, in Start, through two tables of objects and flags.
 * The bus number picks which half of each kPairs row is shown, and the steering code picks one
 * kInputs row. Both numbers are copied first, so a choice changed after Start has no effect here.
 * A number the code does not know leaves the matching objects as the scene has them.
 */
#include "driving/BusOn.h"

#include "game/GarageScriptState.h"
#include "game/SettingsState.h"

namespace game {

namespace {

using Member = ObjectRef BusOn::*;

// The objects each bus has its own of: first bus, second bus.
struct Pair {
    // Pointers to members, so one constant table serves whichever BusOn instance Start runs on.
    Member first, second;
};
const Pair kPairs[] = {
    {&BusOn::HeadLights, &BusOn::HeadLights2},
    {&BusOn::BrakeLights, &BusOn::BrakeLights2},
    {&BusOn::SignalLeft, &BusOn::SignalLeft2},
    {&BusOn::SignalRight, &BusOn::SignalRight2},
    {&BusOn::RiverseLight, &BusOn::RiverseLight2},
    {&BusOn::DoorOpen, &BusOn::DoorOpen2},
    {&BusOn::DoorClose, &BusOn::DoorClose2},
    {&BusOn::Lights, &BusOn::Lights2},
    {&BusOn::DJ, &BusOn::DJ2},
};

// Steering input shown by start-menu code: wheel, left arrow, right arrow, tilt.
struct Inputs {
    int ctrl;
    bool wheel, arrows, sensor;
};
// These codes are numbered differently from BusAndControl::ControlMod: here 1 is the arrows, 2 the
// tilt and 3 the wheel.
const Inputs kInputs[] = {
    {1, false, true, false},
    {2, false, false, true},
    {3, true, false, false},
};

}  // namespace

void BusOn::Describe(ClassInfo<BusOn>& c) {
    c.Field("BusOne", &BusOn::BusOne)
        .Field("BusTwo", &BusOn::BusTwo)
        .Field("HeadLights", &BusOn::HeadLights)
        .Field("HeadLights2", &BusOn::HeadLights2)
        .Field("BrakeLights", &BusOn::BrakeLights)
        .Field("BrakeLights2", &BusOn::BrakeLights2)
        .Field("SignalLeft", &BusOn::SignalLeft)
        .Field("SignalLeft2", &BusOn::SignalLeft2)
        .Field("SignalRight", &BusOn::SignalRight)
        .Field("SignalRight2", &BusOn::SignalRight2)
        .Field("RiverseLight", &BusOn::RiverseLight)
        .Field("RiverseLight2", &BusOn::RiverseLight2)
        .Field("DoorOpen", &BusOn::DoorOpen)
        .Field("DoorOpen2", &BusOn::DoorOpen2)
        .Field("DoorClose", &BusOn::DoorClose)
        .Field("DoorClose2", &BusOn::DoorClose2)
        .Field("Lights", &BusOn::Lights)
        .Field("Lights2", &BusOn::Lights2)
        .Field("DJ", &BusOn::DJ)
        .Field("DJ2", &BusOn::DJ2)
        .Field("SteeringWheel", &BusOn::SteeringWheel)
        .Field("ArrowLeft", &BusOn::ArrowLeft)
        .Field("ArrowRight", &BusOn::ArrowRight)
        .Field("Sensor", &BusOn::Sensor)
        .Field("BusMods", &BusOn::BusMods)
        .Field("Ctrl", &BusOn::Ctrl);
}

void BusOn::Start() {
    Ctrl = StartMenuState::CT;
    BusMods = GarageScriptState::BusMod;

    // The first bus's body stays as the scene has it; only the second bus is switched.
    if (BusMods == 1 || BusMods == 2) {
        // With BusMods 2, second is true: BusTwo and HeadLights2 are shown and HeadLights is
        // hidden. With 1 it is the other way round.
        bool second = BusMods == 2;
        BusTwo->SetActive(second);
        for (const Pair& p : kPairs) {
            (this->*p.first)->SetActive(!second);
            (this->*p.second)->SetActive(second);
        }
    }

    for (const Inputs& in : kInputs) {
        // At most one row matches, and that row sets all four controls, so no input from another
        // scheme stays visible.
        if (in.ctrl != Ctrl) continue;
        SteeringWheel->SetActive(in.wheel);
        ArrowLeft->SetActive(in.arrows);
        ArrowRight->SetActive(in.arrows);
        Sensor->SetActive(in.sensor);
    }
}

}  // namespace game
