// Arrow-button steering, worked every physics step: the arrow buttons pass their turn value
// through TurnInput; front wheels and steering column take the same angle, and only the
// cabin steering wheel model follows.
#pragma once

#include "game/Game.h"

namespace game {

class ArrowController : public Behaviour {
public:
    WheelRef WheelFL, WheelFR, SteerCollider;
    ObjectRef Steer;
    float maxSteerAngle = 1000;
    float MaxAngle = 1000;  // kept for the scene data; no step uses it
    float Turn = 0;         // the arrow buttons' value; its sign is the direction

    void FixedUpdate() override;
    void TurnInput(float input);

    static void Describe(ClassInfo<ArrowController>& c);
};

}  // namespace game
