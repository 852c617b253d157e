#include "platform/ui/Joystick.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"

namespace engine {
namespace {

// The dead zone is cut from the reach, and what is left is stretched back to 0..1, so a value
// just past the dead zone is small rather than jumping to the dead zone's size.
float DeadZoned(float v, float dead) {
    float a = std::fabs(v);
    if (a <= dead) return 0;
    if (dead >= 1) return 0;
    return std::copysign(std::min(1.0f, (a - dead) / (1 - dead)), v);
}

float AxisOrZero(const std::string& name) {
    return name.empty() ? 0.0f : std::clamp(Input::GetAxis(name), -1.0f, 1.0f);
}

}  // namespace

float Joystick::Horizontal() const {
    return DeadZoned(held_ ? value_.x : AxisOrZero(axisX), deadZone);
}

float Joystick::Vertical() const {
    return DeadZoned(held_ ? value_.y : AxisOrZero(axisY), deadZone);
}

void Joystick::Hold(Vec2 offset) {
    // The knob stays inside the ring: a drag past the edge reads as full deflection.
    float len = offset.Length();
    if (len > 1) offset = offset * (1.0f / len);
    value_ = offset;
    held_ = true;
}

void Joystick::Let() {
    held_ = false;
    value_ = {};
}

}  // namespace engine
