// What the four drive trains share: the speed measure, the wheel-model spin and the gear table
// that drives the engine pitch.
#pragma once

#include <vector>

#include "game/Game.h"

namespace game::drive {

// The body's speed in km/h; 0 without a body.
inline float SpeedKmh(const engine::RigidBody* body) {
    return body ? body->velocity().Length() * 3.6f : 0.0f;
}

// Turns a wheel model about its own X axis by the physics wheel's rpm over one frame.
inline void Spin(const ObjectRef& model, const WheelRef& wheel) {
    float degrees = wheel->rpm / 60.0f * 360.0f * engine::TheEngine().deltaTime();
    model->Rotate(Vec3{degrees, 0, 0});
}

// The gear is the first threshold above the speed (a speed equal to a threshold is already in
// the next gear); the pitch climbs from 1 to 2 through each gear. Above the last threshold only
// the gear's lower bound moves and the pitch holds.
inline void Shift(const std::vector<int>& gearRatio, float speed, int& i, float& gearMinValue,
                  float& gearMaxValue, float& pitch) {
    int gear = 0;
    int count = static_cast<int>(gearRatio.size());
    while (gear < count && static_cast<float>(gearRatio[gear]) <= speed) ++gear;
    i = gear;
    gearMinValue = gear == 0 ? 0.0f : static_cast<float>(gearRatio[gear - 1]);
    if (gear == count) return;
    gearMaxValue = static_cast<float>(gearRatio[gear]);
    pitch = (speed - gearMinValue) / (gearMaxValue - gearMinValue) + 1.0f;
}

// The vehicle's own body, with an error for a scene that forgot it.
inline engine::RigidBody* OwnBody(Behaviour& b, const char* cls) {
    auto* body = b.gameObject().GetComponent<engine::RigidBody>();
    if (!body)
        engine::Log::Error(std::string(cls) + " on \"" + b.gameObject().name +
                           "\" has no RigidBody: the vehicle stands still");
    return body;
}

}  // namespace game::drive
