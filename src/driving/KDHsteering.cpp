/*
 * Keeps one angle, WheelAngle, that pointer events change while the wheel is held and Update
 * changes while it is free. Each frame Update turns that angle into Output and then into
 * road-wheel and column angles. Two fields differ only in case: MaxSteerAngle limits the dragged
 * wheel, maxSteerAngle is the road-wheel factor set in Start.
 */
#include "driving/KDHsteering.h"

#include "driving/Steering.h"

namespace game {

namespace {
// Road-wheel factor by sensitivity choice 1, 2, 3.
constexpr float kFactors[3] = {25, 16, 8};
}  // namespace

void KDHsteering::Describe(ClassInfo<KDHsteering>& c) {
    c.Field("Wheelbeingheld", &KDHsteering::Wheelbeingheld)
        .Field("Wheel", &KDHsteering::Wheel)
        .Field("WheelAngle", &KDHsteering::WheelAngle)
        .Field("LastWheelAngle", &KDHsteering::LastWheelAngle)
        .Field("center", &KDHsteering::center)
        .Field("MaxSteerAngle", &KDHsteering::MaxSteerAngle)
        .Field("ReleasedSpeed", &KDHsteering::ReleasedSpeed)
        .Field("Output", &KDHsteering::Output)
        .Field("WheelFL", &KDHsteering::WheelFL)
        .Field("WheelFR", &KDHsteering::WheelFR)
        .Field("SteeringCollider", &KDHsteering::SteeringCollider)
        .Field("FL", &KDHsteering::FL)
        .Field("FR", &KDHsteering::FR)
        .Field("Steer", &KDHsteering::Steer)
        .Field("Sensitive", &KDHsteering::Sensitive)
        .Field("maxSteerAngle", &KDHsteering::maxSteerAngle)
        .Field("keyAxis", &KDHsteering::keyAxis)
        .Field("keySpeed", &KDHsteering::keySpeed);
}

void KDHsteering::Start() {
    maxSteerAngle = steer::BySensitivity(Sensitive, kFactors, maxSteerAngle);
}

void KDHsteering::Update() {
    // Skipped while a pointer holds the wheel, or the return to centre would work against the
    // drag.
    if (!Wheelbeingheld)
        steer::Settle(Wheel, keyAxis, keySpeed, ReleasedSpeed, MaxSteerAngle,
                      engine::TheEngine().deltaTime(), WheelAngle);
    Wheel->SetLocalEulerAngles(Vec3{0, 0, -WheelAngle});
    Output = steer::OutputOf(WheelAngle, MaxSteerAngle);

    // Output 0.5 with factor 16 gives the road wheels 16 and the column -75; full Output doubles
    // both.
    steer::SetAngles(WheelFL, WheelFR, SteeringCollider, 2 * Output * maxSteerAngle,
                     2 * Output * -15 * 5);
    steer::TurnModel(FR, WheelFR);
    steer::TurnModel(FL, WheelFL);
    steer::ColumnForm(Steer, SteeringCollider);
}

void KDHsteering::OnPointerDown(const engine::PointerEvent& e) {
    steer::Press(Wheel, e.position, Wheelbeingheld, center, LastWheelAngle);
}

void KDHsteering::OnDrag(const engine::PointerEvent& e) {
    steer::Drag(e.position, center, WheelAngle, LastWheelAngle, MaxSteerAngle);
}

// The release position counts as a last drag step; after that Update settles the wheel.
void KDHsteering::OnPointerUp(const engine::PointerEvent& e) {
    steer::Drag(e.position, center, WheelAngle, LastWheelAngle, MaxSteerAngle);
    Wheelbeingheld = false;
}

}  // namespace game
