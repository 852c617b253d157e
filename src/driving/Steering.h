// What the steering inputs share: the dragged on-screen wheel's angle arithmetic, its return to
// centre (or its turn by a key axis), the sensitivity choice and the three ways the physics
// wheels' angles are shown on the wheel models and the cabin steering wheel.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include "game/Game.h"

namespace game::steer {

// Unsigned angle in degrees (0..180) between the screen's up direction and the vector from
// the wheel's centre to the pointer; 0 with the pointer on the centre.
inline float PointerAngle(const Vec3& center, engine::Vec2 pointer) {
    float dx = pointer.x - center.x, dy = pointer.y - center.y;
    float lengths = std::sqrt(dx * dx + dy * dy);  // the up direction's length is 1
    if (lengths < 1e-15f) return 0;
    return std::acos(std::clamp(dy / lengths, -1.0f, 1.0f)) * engine::kRad2Deg;
}

// The pointer's centre angle at a press.
inline void Press(const ObjectRef& wheel, engine::Vec2 pointer, bool& held, Vec3& center,
                  float& lastAngle) {
    held = true;
    const engine::Engine& e = engine::TheEngine();
    engine::Vec2 c = engine::Ui::RectOf(*wheel, e.screenWidth, e.screenHeight).center();
    center = Vec3{c.x, c.y, 0};
    lastAngle = PointerAngle(center, pointer);
}

// One drag step. The angle grows clockwise on the right half and shrinks on the left, so a
// pointer circling clockwise turns the wheel clockwise all the way round. Near the centre the
// angle jumps about, so there the wheel only takes the new angle as its reference.
inline void Drag(engine::Vec2 pointer, const Vec3& center, float& wheelAngle, float& lastAngle,
                 float maxAngle) {
    float angle = PointerAngle(center, pointer);
    float dx = pointer.x - center.x, dy = pointer.y - center.y;
    if (dx * dx + dy * dy >= 400) {
        float change = angle - lastAngle;
        wheelAngle += pointer.x > center.x ? change : -change;
    }
    float limit = std::fabs(maxAngle);  // a negative limit in the data must not invert the range
    wheelAngle = std::clamp(wheelAngle, -limit, limit);
    lastAngle = angle;
}

// The wheel's turn as a fraction of its limit; 0 for a wheel without a limit, so that no
// undefined angle reaches the physics wheels.
inline float OutputOf(float wheelAngle, float maxAngle) {
    return maxAngle != 0 ? wheelAngle / maxAngle : 0.0f;
}

// The released wheel for a frame or step of `dt` seconds: a held key axis turns it towards
// axis x the limit; with the axis at rest it returns to centre, snapping the last bit.
inline void Settle(const ObjectRef& wheel, const std::string& keyAxis, float keySpeed,
                   float releasedSpeed, float maxAngle, float dt, float& wheelAngle) {
    float axis = keyAxis.empty() ? 0.0f : engine::Input::GetAxis(keyAxis);
    if (axis != 0 && engine::Ui::Usable(*wheel)) {
        float target = std::clamp(axis, -1.0f, 1.0f) * maxAngle;
        float step = keySpeed * dt;
        if (std::fabs(target - wheelAngle) <= step)
            wheelAngle = target;
        else
            wheelAngle += target > wheelAngle ? step : -step;
        return;
    }
    if (wheelAngle == 0) return;
    float step = releasedSpeed * dt;
    if (step > std::fabs(wheelAngle))
        wheelAngle = 0;
    else
        wheelAngle -= wheelAngle > 0 ? step : -step;
}

// Sensitivity choice 1, 2 or 3 picks the road-wheel factor; any other choice keeps `current`.
inline float BySensitivity(float choice, const float (&factors)[3], float current) {
    for (int i = 0; i < 3; ++i)
        if (choice == static_cast<float>(i + 1)) return factors[i];
    return current;
}

// A front wheel model turned about its up axis by its physics wheel's steer angle.
inline void TurnModel(const ObjectRef& model, const WheelRef& wheel) {
    Vec3 e = model->localEulerAngles();
    model->SetLocalEulerAngles(Vec3{e.x, wheel->steerAngle - e.z, e.z});
}

// The cabin steering wheel of a model whose column runs along its Z axis.
inline void ColumnForm(const ObjectRef& steer, const WheelRef& column) {
    Vec3 e = steer->localEulerAngles();
    steer->SetLocalEulerAngles(Vec3{e.x, e.y, column->steerAngle - e.y});
}

// The cabin steering wheel of a model whose column runs along its Y axis.
inline void YawForm(const ObjectRef& steer, const WheelRef& column) {
    Vec3 e = steer->localEulerAngles();
    steer->SetLocalEulerAngles(Vec3{e.x, column->steerAngle - e.z, e.z});
}

// Both front wheels at one angle and the column at another.
inline void SetAngles(const WheelRef& fl, const WheelRef& fr, const WheelRef& column, float front,
                      float columnAngle) {
    fl->steerAngle = front;
    fr->steerAngle = front;
    column->steerAngle = columnAngle;
}

}  // namespace game::steer
