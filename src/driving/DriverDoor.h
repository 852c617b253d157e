// A driver's door with an open and a closed model; its button swaps them.
#pragma once

#include "game/Game.h"

namespace game {

class DriverDoor : public Behaviour {
public:
    ObjectRef OpenDriverDoor, CloseDriverDoor;

    void Btn();

    static void Describe(ClassInfo<DriverDoor>& c);
};

}  // namespace game
