// On-screen sticks: the dead zone, the unit circle, and the input axes they follow while no
// pointer holds them.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/ui/Joystick.h"

namespace {

using namespace engine;

TEST(Joystick, DeadZoneReachAndFollowingTheAxes) {
    Input::Reset();
    Joystick j;
    j.deadZone = 0.2f;
    struct Case {
        Vec2 held;
        float x, y;
    };
    const Case cases[] = {
        {{0.1f, -0.15f}, 0, 0},  // inside the dead zone
        {{0.6f, 0}, 0.5f, 0},    // what is past the dead zone, stretched to 0..1
        {{3, 4},
         (0.6f - 0.2f) / 0.8f,  // dragged past the ring: clamped to the circle
         (0.8f - 0.2f) / 0.8f},
        {{-1, 0}, -1, 0},
    };
    for (const Case& c : cases) {
        j.Hold(c.held);
        EXPECT_NEAR(j.Horizontal(), c.x, 1e-5f);
        EXPECT_NEAR(j.Vertical(), c.y, 1e-5f);
    }
    Input::SetAxis("Horizontal", -0.6f);
    Input::SetAxis("Vertical", 1);
    EXPECT_NEAR(j.Horizontal(), -1, 1e-5f);  // still held: the axes don't count
    j.Let();
    EXPECT_FALSE(j.held());
    EXPECT_NEAR(j.Horizontal(), -0.5f, 1e-5f);
    EXPECT_NEAR(j.Vertical(), 1, 1e-5f);
    j.axisY = "";
    EXPECT_EQ(j.Vertical(), 0);
    Input::Reset();
}

}  // namespace
