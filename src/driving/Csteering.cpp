/*
 * Pointer events and physics steps meet in WheelAngle: drags change it while the wheel is held,
 * and each step turns it into steering. A press has to come before any drag, since drags are
 * measured from the centre and pointer angle it records.
 */
#include "driving/Csteering.h"

#include "driving/Steering.h"

namespace game {

void Csteering::Describe(ClassInfo<Csteering>& c) {
    c.Field("Wheelbeingheld", &Csteering::Wheelbeingheld)
        .Field("Wheel", &Csteering::Wheel)
        .Field("WheelAngle", &Csteering::WheelAngle)
        .Field("LastWheelAngle", &Csteering::LastWheelAngle)
        .Field("center", &Csteering::center)
        .Field("MaxSteerAngle", &Csteering::MaxSteerAngle)
        .Field("ReleasedSpeed", &Csteering::ReleasedSpeed)
        .Field("Output", &Csteering::Output)
        .Field("WheelFL", &Csteering::WheelFL)
        .Field("WheelFR", &Csteering::WheelFR)
        .Field("SteeringCollider", &Csteering::SteeringCollider)
        .Field("Steer", &Csteering::Steer)
        .Field("keyAxis", &Csteering::keyAxis)
        .Field("keySpeed", &Csteering::keySpeed);
}

void Csteering::FixedUpdate() {
    float step = engine::TheEngine().fixedDeltaTime();
    // Skipped while held, or the return to centre would work against the drag.
    if (!Wheelbeingheld)
        steer::Settle(Wheel, keyAxis, keySpeed, ReleasedSpeed, MaxSteerAngle, step, WheelAngle);
    // Negated because WheelAngle is clockwise positive.
    Wheel->SetLocalEulerAngles(Vec3{0, 0, -WheelAngle});
    Output = steer::OutputOf(WheelAngle, MaxSteerAngle);

    // Only the first angle scales with the step: Output 0.5 at 0.02 s gives 24, and the second is
    // 150.
    steer::SetAngles(WheelFL, WheelFR, SteeringCollider, 2 * Output * 1200 * step,
                     2 * Output * 15 * 10);
    steer::YawForm(Steer, SteeringCollider);
}

void Csteering::OnPointerDown(const engine::PointerEvent& e) {
    steer::Press(Wheel, e.position, Wheelbeingheld, center, LastWheelAngle);
}

void Csteering::OnDrag(const engine::PointerEvent& e) {
    steer::Drag(e.position, center, WheelAngle, LastWheelAngle, MaxSteerAngle);
}

void Csteering::OnPointerUp(const engine::PointerEvent& e) {
    // Takes in the last movement up to the release point before letting go.
    steer::Drag(e.position, center, WheelAngle, LastWheelAngle, MaxSteerAngle);
    Wheelbeingheld = false;
}

}  // namespace game
