// Follow cameras: where the rig puts its camera after the frame's work, how it lags, how close
// it may come, and the fixed body that keeps the offset it was placed at. Also the scene keys
// of the walker, its sticks and camera rects.
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/FollowRig.h"
#include "platform/render/Render.h"
#include "platform/ui/Joystick.h"

namespace enginetest {
namespace {

using namespace engine;

std::string RigScene(const std::string& rig, const char* rigPosition = "[0, 0, 0]") {
    return R"({"objects": [
  {"name": "Bus", "position": [10, 0, 0], "euler": [0, 90, 0],
   "components": [{"type": "Recorder"}], "children": [{"name": "Roof", "position": [0, 3, 0]}]},
  {"name": "Eye", "position": )" +
           std::string(rigPosition) + R"(, "components": [{"type": "Camera"}, )" + rig + R"(]}
]})";
}

void ExpectNear(const Vec3& a, const Vec3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

using FollowRigs = EngineFixture;

TEST_F(FollowRigs, FramingBodySitsBehindAndAboveAndLooksAtTheTarget) {
    Open(RigScene(R"({"type": "FollowRig", "follow": "Bus", "lookAt": "Bus/Roof",
                      "cameraDistance": 12, "height": 4, "damping": 0})"));
    // The bus moves during the frame's work; the rig frames where it ended up that frame.
    Recorder::onUpdate = [](Recorder& r) { r.owner()->Translate({0, 0, 1}); };
    Frames(1);
    GameObject& eye = ObjectAt("Eye");
    // Facing +X, one metre on: behind it is -X.
    ExpectNear(eye.position(), {11 - 12, 4, 0});
    Vec3 toRoof = (ObjectAt("Bus/Roof").position() - eye.position()).Normalized();
    ExpectNear(eye.forward(), toRoof);
}

TEST_F(FollowRigs, LagsByTheDampingTimeAndNeverComesCloserThanTheMinimum) {
    struct Case {
        const char* what;
        const char* rig;
        Vec3 after;  // where the eye is after the bus jumps 10 m and one frame passes
    };
    const float k = 1 - std::exp(-(1.0f / 60) / 0.4f);
    const Case cases[] = {
        {"damped",
         R"({"type": "FollowRig", "follow": "Bus", "cameraDistance": 12, "height": 4})",
         {-2 + 10 * k, 4, 0}},
        {"minimum",
         R"({"type": "FollowRig", "follow": "Bus", "cameraDistance": 0.5,
                        "height": 0, "damping": 0, "minDistance": 2})",
         {20 - 2, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(RigScene(c.rig));
        Frames(1);  // the first frame snaps into place
        ObjectAt("Bus").Translate({0, 0, 10});
        Frames(1);
        ExpectNear(ObjectAt("Eye").position(), c.after);
    }
}

TEST_F(FollowRigs, FixedBodyKeepsItsOffsetInTheTargetsFrame) {
    // Placed 5 m behind the bus (its -X) and 2 m up.
    Open(RigScene(R"({"type": "FollowRig", "body": "fixed", "follow": "Bus", "damping": 0})",
                  "[5, 2, 0]"));
    Frames(1);
    ExpectNear(ObjectAt("Eye").position(), {5, 2, 0});
    ObjectAt("Bus").SetEulerAngles({0, 180, 0});  // now facing -Z: behind is +Z
    Frames(1);
    ExpectNear(ObjectAt("Eye").position(), {10, 2, 5});
}

TEST_F(FollowRigs, HiddenRigStaysAndSnapsBackWhenShown) {
    Open(RigScene(R"({"type": "FollowRig", "follow": "Bus", "cameraDistance": 12, "height": 4})"));
    Frames(1);
    ObjectAt("Eye").SetActive(false);
    ObjectAt("Bus").Translate({0, 0, 30});
    Frames(3);
    ExpectNear(ObjectAt("Eye").position(), {-2, 4, 0});
    ObjectAt("Eye").SetActive(true);
    Frames(1);
    ExpectNear(ObjectAt("Eye").position(), {28, 4, 0});
}

TEST_F(FollowRigs, WalkerSticksAndMirrorRectsLoad) {
    Open(R"({"objects": [
  {"name": "Walker", "components": [{"type": "CharacterController", "radius": 0.3,
     "height": 1.7, "speed": 3, "runSpeed": 5, "turnSpeed": 120, "mouseTurn": 2, "stepHeight": 0.3,
     "gravity": 9, "moveStick": "/Canvas/Move", "lookStick": "/Canvas/Look"}]},
  {"name": "Mirror", "components": [{"type": "Camera", "depth": 5, "rect": [0, 0.7, 0.25, 0.3]}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Move", "rect": {"size": [200, 200]},
     "components": [{"type": "Joystick", "deadZone": 0.2, "axisX": "", "axisY": "Vertical"}]},
    {"name": "Look", "rect": {}, "components": [{"type": "Joystick"}]}]}
]})");
    auto* w = ObjectAt("Walker").GetComponent<CharacterController>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->moveStick, ObjectAt("Canvas/Move").GetComponent<Joystick>());
    EXPECT_EQ(w->lookStick, ObjectAt("Canvas/Look").GetComponent<Joystick>());
    EXPECT_FLOAT_EQ(w->stepHeight, 0.3f);
    EXPECT_FLOAT_EQ(w->mouseTurn, 2);
    EXPECT_EQ(w->moveStick->axisX, "");
    EXPECT_FLOAT_EQ(w->moveStick->deadZone, 0.2f);
    auto* mirror = ObjectAt("Mirror").GetComponent<Camera>();
    EXPECT_FALSE(mirror->FullScreen());
    EXPECT_FLOAT_EQ(mirror->rect.y, 0.7f);
    EXPECT_FLOAT_EQ(mirror->rect.w, 0.25f);
}

}  // namespace
}  // namespace enginetest
