// The dragged on-screen steering wheel, worked every frame: the player turns the wheel image
// round its centre, it returns to centre when let go, and its turn steers the front wheels,
// the steering column, the front wheel models and the cabin steering wheel. The Horizontal
// axis (keys, gamepad stick) turns it too while no pointer holds it.
#pragma once

#include <string>

#include "game/Game.h"

namespace game {

class KDHsteering : public Behaviour {
public:
    bool Wheelbeingheld = false;
    ObjectRef Wheel;
    float WheelAngle = 0;      // degrees, clockwise positive, within +-MaxSteerAngle
    float LastWheelAngle = 0;  // pointer angle at the last pointer event
    Vec3 center;               // screen pixels of the wheel's centre (z unused)
    float MaxSteerAngle = 400;
    float ReleasedSpeed = 300;  // degrees per second back to centre
    float Output = 0;           // -1..1
    WheelRef WheelFL, WheelFR, SteeringCollider;
    ObjectRef FL, FR, Steer;
    float Sensitive = 0;      // choice 1, 2 or 3
    float maxSteerAngle = 0;  // road-wheel factor
    std::string keyAxis = "Horizontal";
    float keySpeed = 600;  // degrees per second under the key axis, twice the return speed

    void Start() override;
    void Update() override;
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

    static void Describe(ClassInfo<KDHsteering>& c);
};

}  // namespace game
