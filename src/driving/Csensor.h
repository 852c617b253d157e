// Tilt steering, worked every physics step: the phone's sideways tilt steers the front
// wheels and the steering column; only the cabin steering wheel model follows.
#pragma once

#include "game/Game.h"

namespace game {

class Csensor : public Behaviour {
public:
    WheelRef WheelFL, WheelFR, SteerCollider;
    ObjectRef Steer;

    void FixedUpdate() override;

    static void Describe(ClassInfo<Csensor>& c);
};

}  // namespace game
