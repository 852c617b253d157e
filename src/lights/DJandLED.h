// The DJ set switched on and off with its music by an on-screen button, and the doors drawn
// open or closed as the pedal panel's door button says, every frame.
#pragma once

#include "game/Game.h"
#include "game/PedalScriptState.h"

namespace game {

class DJandLED : public Behaviour {
public:
    int DoorType = 0;  // PedalScript.Doors as read last
    ObjectRef DJOpen, DJClose;
    AudioRef DJMusic;
    ObjectRef OpenDoor, CloseDoor;

    void Start() override;
    void Update() override;

    // Button: switches the DJ set off if it is showing, on otherwise.
    void DJBtn();

    static void Describe(ClassInfo<DJandLED>& c);

private:
    void ShowDoors();
};

}  // namespace game
