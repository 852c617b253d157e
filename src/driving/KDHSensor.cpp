#include "driving/KDHSensor.h"

#include "driving/Steering.h"

namespace game {

namespace {
// Road-wheel factor by sensitivity choice 1, 2, 3.
constexpr float kFactors[3] = {40, 27, 17};
// The tilt gain was set for frames of this length. Scaling by the real frame time would make
// the steer angle (not a rate) depend on the frame rate and jump on a slow frame.
constexpr float kTuningFrame = 1.0f / 60.0f;
}  // namespace

void KDHSensor::Describe(ClassInfo<KDHSensor>& c) {
    c.Field("WheelFL", &KDHSensor::WheelFL)
        .Field("WheelFR", &KDHSensor::WheelFR)
        .Field("SteerCollider", &KDHSensor::SteerCollider)
        .Field("FL", &KDHSensor::FL)
        .Field("FR", &KDHSensor::FR)
        .Field("Steer", &KDHSensor::Steer)
        .Field("Sensitivity", &KDHSensor::Sensitivity)
        .Field("maxSteerAngle", &KDHSensor::maxSteerAngle);
}

void KDHSensor::Start() {
    maxSteerAngle = steer::BySensitivity(Sensitivity, kFactors, maxSteerAngle);
}

void KDHSensor::Update() {
    float a = engine::Input::Acceleration().x * kTuningFrame * 20;
    steer::SetAngles(WheelFL, WheelFR, SteerCollider, a * maxSteerAngle, a * maxSteerAngle * -10);
    steer::TurnModel(FR, WheelFR);
    steer::TurnModel(FL, WheelFL);
    steer::ColumnForm(Steer, SteerCollider);
}

}  // namespace game
