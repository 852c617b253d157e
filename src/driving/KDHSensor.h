// Tilt steering, worked every frame: the phone's sideways tilt (on the desktop, the pretend
// tilt of the Horizontal axis) steers the front wheels, the steering column, the front wheel
// models and the cabin steering wheel.
#pragma once

#include "game/Game.h"

namespace game {

class KDHSensor : public Behaviour {
public:
    WheelRef WheelFL, WheelFR, SteerCollider;
    ObjectRef FL, FR, Steer;
    float Sensitivity = 0;    // choice 1, 2 or 3
    float maxSteerAngle = 0;  // road-wheel factor

    void Start() override;
    void Update() override;

    static void Describe(ClassInfo<KDHSensor>& c);
};

}  // namespace game
