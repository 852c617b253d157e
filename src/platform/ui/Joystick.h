// An on-screen stick: a pointer dragged inside it gives a horizontal and a vertical value in
// -1..1. While no pointer holds it, it follows the named input axes, so the keyboard and a
// gamepad stick move whatever the on-screen stick moves.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace engine {

class Joystick : public Component {
public:
    static constexpr const char* kTypeName = "Joystick";
    const char* TypeName() const override { return kTypeName; }

    float deadZone = 0.1f;  // fraction of the stick's reach that reads as 0
    // Input axes followed while no pointer holds the stick ("" for none).
    std::string axisX = "Horizontal", axisY = "Vertical";

    float Horizontal() const;
    float Vertical() const;

    // Written by pointer drags (the offset from the stick's centre, -1..1 on each axis).
    void Hold(Vec2 offset);
    void Let();
    bool held() const { return held_; }

private:
    bool held_ = false;
    Vec2 value_;
};

}  // namespace engine
