// The dragged on-screen steering wheel, worked every physics step: like the per-frame wheel,
// but with its own limit and constants, and only the cabin steering wheel model follows it.
// The Horizontal axis (keys, gamepad stick) turns it too while no pointer holds it.
#pragma once

#include <string>

#include "game/Game.h"

namespace game {

class Csteering : public Behaviour {
public:
    bool Wheelbeingheld = false;
    ObjectRef Wheel;
    float WheelAngle = 0;      // degrees, clockwise positive, within +-MaxSteerAngle
    float LastWheelAngle = 0;  // pointer angle at the last pointer event
    Vec3 center;               // screen pixels of the wheel's centre (z unused)
    float MaxSteerAngle = 4000;
    float ReleasedSpeed = 300;  // degrees per second back to centre
    float Output = 0;           // -1..1
    WheelRef WheelFL, WheelFR, SteeringCollider;
    ObjectRef Steer;
    std::string keyAxis = "Horizontal";
    float keySpeed = 600;  // degrees per second under the key axis, twice the return speed

    void FixedUpdate() override;
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

    static void Describe(ClassInfo<Csteering>& c);
};

}  // namespace game
