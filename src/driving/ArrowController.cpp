/*
 * Turns a stored button value into wheel angles. TurnInput only records the value; each
 * FixedUpdate applies it until another arrives.
 */
#include "driving/ArrowController.h"

#include "driving/Steering.h"

namespace game {

void ArrowController::Describe(ClassInfo<ArrowController>& c) {
    c.Field("WheelFL", &ArrowController::WheelFL)
        .Field("WheelFR", &ArrowController::WheelFR)
        .Field("SteerCollider", &ArrowController::SteerCollider)
        .Field("Steer", &ArrowController::Steer)
        .Field("maxSteerAngle", &ArrowController::maxSteerAngle)
        .Field("MaxAngle", &ArrowController::MaxAngle)
        .Field("Turn", &ArrowController::Turn);
    c.Op("TurnInput", &ArrowController::TurnInput);
}

void ArrowController::FixedUpdate() {
    // Computed afresh, not accumulated: maxSteerAngle 1000 and Turn 1 with a 0.02 s step give 20.
    float angle = maxSteerAngle * Turn * engine::TheEngine().fixedDeltaTime();
    steer::SetAngles(WheelFL, WheelFR, SteerCollider, angle, angle);
    steer::YawForm(Steer, SteerCollider);
}

void ArrowController::TurnInput(float input) {
    Turn = input;
}

}  // namespace game
