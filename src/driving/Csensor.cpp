/*
 * Sets the wheel angles from the tilt before YawForm is given the same collider.
 */
#include "driving/Csensor.h"

#include "driving/Steering.h"

namespace game {

void Csensor::Describe(ClassInfo<Csensor>& c) {
    c.Field("WheelFL", &Csensor::WheelFL)
        .Field("WheelFR", &Csensor::WheelFR)
        .Field("SteerCollider", &Csensor::SteerCollider)
        .Field("Steer", &Csensor::Steer);
}

void Csensor::FixedUpdate() {
    // With a 0.02 s step, a reading of 1 gives 0.02 * 30 * 120 = 72.
    float b = engine::Input::Acceleration().x * engine::TheEngine().fixedDeltaTime() * 30 * 120;
    steer::SetAngles(WheelFL, WheelFR, SteerCollider, b, b * 10);
    steer::YawForm(Steer, SteerCollider);
}

}  // namespace game
