// Arrow-button steering, worked every frame: the arrow buttons pass their turn value through
// TurnInput, and it steers the front wheels, the steering column, the front wheel models and
// the cabin steering wheel.
#pragma once

#include "game/Game.h"

namespace game {

class KDHArrow : public Behaviour {
public:
    WheelRef WheelFL, WheelFR, SteerCollider;
    ObjectRef FL, FR, Steer;
    float maxSteerAngle = 0;  // road-wheel factor
    float MaxAngle = 15;      // column factor
    float Turn = 0;           // the arrow buttons' value; its sign is the direction
    float Sensitivity = 0;    // choice 1, 2 or 3

    void Start() override;
    void Update() override;
    void TurnInput(float input);

    static void Describe(ClassInfo<KDHArrow>& c);
};

}  // namespace game
