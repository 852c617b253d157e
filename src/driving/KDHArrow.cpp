/*
 * Stores the turn value in TurnInput and applies it in Update, so the last value keeps steering
 * until another arrives; a release has to send 0 to straighten the wheels.
 */
#include "driving/KDHArrow.h"

#include "driving/Steering.h"

namespace game {

namespace {
// Road-wheel factor by sensitivity choice 1, 2, 3.
constexpr float kFactors[3] = {10, 7, 3};
}  // namespace

void KDHArrow::Describe(ClassInfo<KDHArrow>& c) {
    c.Field("WheelFL", &KDHArrow::WheelFL)
        .Field("WheelFR", &KDHArrow::WheelFR)
        .Field("SteerCollider", &KDHArrow::SteerCollider)
        .Field("FL", &KDHArrow::FL)
        .Field("FR", &KDHArrow::FR)
        .Field("Steer", &KDHArrow::Steer)
        .Field("maxSteerAngle", &KDHArrow::maxSteerAngle)
        .Field("MaxAngle", &KDHArrow::MaxAngle)
        .Field("Turn", &KDHArrow::Turn)
        .Field("Sensitivity", &KDHArrow::Sensitivity);
    c.Op("TurnInput", &KDHArrow::TurnInput);
}

void KDHArrow::Start() {
    maxSteerAngle = steer::BySensitivity(Sensitivity, kFactors, maxSteerAngle);
}

void KDHArrow::Update() {
    // With Turn 1, a factor of 7 and MaxAngle 15, the road wheels get 7 and the column -150,
    // opposite in sign.
    steer::SetAngles(WheelFL, WheelFR, SteerCollider, Turn * maxSteerAngle, Turn * MaxAngle * -10);
    steer::TurnModel(FR, WheelFR);
    steer::TurnModel(FL, WheelFL);
    steer::ColumnForm(Steer, SteerCollider);
}

void KDHArrow::TurnInput(float input) {
    Turn = input;
}

}  // namespace game
