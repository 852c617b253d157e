// An on-screen stick: a pointer dragged inside it gives a horizontal and a vertical value in
// -1..1. While no pointer holds it, it follows the named input axes, so the keyboard and a
// gamepad stick move whatever the on-screen stick moves.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/Ui.h"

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
    // A pointer at `p` on the stick's screen rect `r` (pixels from the bottom left): its
    // offset from the rect's centre over half the rect's size, what Hold takes.
    static Vec2 OffsetIn(const ScreenRect& r, Vec2 p) {
        return {r.w > 0 ? (p.x - r.center().x) / (r.w / 2) : 0,
                r.h > 0 ? (p.y - r.center().y) / (r.h / 2) : 0};
    }

private:
    bool held_ = false;
    Vec2 value_;
};

}  // namespace engine
