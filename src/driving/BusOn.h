// When a driving scene starts with a bus: shows the lamps, doors and party lights of the bus
// bought in the garage (and the second bus's body), hiding the other bus's, and shows the
// steering input chosen in the start menu.
#pragma once

#include "game/Game.h"

namespace game {

class BusOn : public Behaviour {
public:
    ObjectRef BusOne, BusTwo;
    ObjectRef HeadLights, HeadLights2, BrakeLights, BrakeLights2, SignalLeft, SignalLeft2,
        SignalRight, SignalRight2, RiverseLight, RiverseLight2, DoorOpen, DoorOpen2, DoorClose,
        DoorClose2, Lights, Lights2, DJ, DJ2;
    ObjectRef SteeringWheel, ArrowLeft, ArrowRight, Sensor;
    int BusMods = 0;  // copy of GarageScript.BusMod
    int Ctrl = 0;     // copy of StartMenu.CT

    void Start() override;

    static void Describe(ClassInfo<BusOn>& c);
};

}  // namespace game
