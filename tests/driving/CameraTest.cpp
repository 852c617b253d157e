// The cameras: the pedal vehicles' view table and lamp mirror, the showcase loop, the two follow
// cameras, the glued camera, the drag-turned rigs, the orbit camera and the rig zoom.
#include <string>
#include <vector>

#include "CabinScene.h"
#include "driving/CameraChoose.h"
#include "driving/CaneraFollow.h"
#include "driving/PedalScript.h"
#include "game/PedalScriptState.h"
#include "platform/input/Input.h"
#include "platform/render/FollowRig.h"

namespace drivingtest {
namespace {

using engine::Vec3;
using game::CameraChoose;
using game::PedalScriptState;

// Compares component by component, so the tolerance bounds the error on each axis and not the
// distance between the points.
void ExpectNear(const Vec3& got, const Vec3& want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

// The object's forward points at `target`.
void ExpectLooksAt(const GameObject& o, const Vec3& target) {
    // Both sides are unit vectors, so the distance to the target plays no part. The target must
    // not lie at the object's own position, where there is no direction to compare.
    ExpectNear(o.forward(), (target - o.position()).Normalized());
}

class CameraTest : public CabinScene {
protected:
    void SetUp() override {
        CabinScene::SetUp();
        // The input state is static and belongs to no scene. Without a reset before and after, an
        // axis or a held button set by one test would still act in the next.
        engine::Input::Reset();
    }
    void TearDown() override {
        engine::Input::Reset();
        CabinScene::TearDown();
    }
    // Enough frames for at least one physics step.
    void Step() {
        Frame();
        Frame();
    }
};

class CameraChooseTest : public CameraTest {
protected:
    const std::vector<std::string> setUps = {"CameraOne",   "CameraTwo",  "CameraThree",
                                             "CameraFore",  "CameraFive", "CameraSix",
                                             "CameraSeven", "CameraEight"};
    bool View(const std::string& name) const { return Shown("Views/" + name); }
    // The one set-up shown, or "" when none or several are.
    std::string SetUpShown() const {
        std::string shown;
        for (const std::string& s : setUps)
            if (View(s)) {
                // A second visible set-up gives "", which equals no set-up's name. A test that
                // expects one name therefore also fails when the previous set-up was left showing.
                if (!shown.empty()) return "";
                shown = s;
            }
        return shown;
    }
};

TEST_F(CameraChooseTest, EachViewShowsItsSetUpDriverAndCamera) {
    struct Row {
        int cams;
        const char* setUp;
        bool driver;
        bool camera, camera2;
    };
    const Row table[] = {
        {1, "CameraOne", true, true, false},    {2, "CameraTwo", false, false, true},
        {3, "CameraThree", false, false, true}, {4, "CameraFore", true, false, true},
        {5, "CameraFive", true, false, true},   {6, "CameraSix", true, true, false},
        {7, "CameraSeven", true, true, false},  {8, "CameraEight", true, false, true},
    };
    Load("pedal_views.json");
    // The rows share one scene, so each row also checks that the view before it was cleared. Going
    // from 1 to 2, for example, must hide CameraOne and Driver and swap Camera for Camera2.
    for (const Row& r : table) {
        SCOPED_TRACE("view " + std::to_string(r.cams));
        PedalScriptState::CamType = r.cams;
        Step();
        EXPECT_EQ(CameraChoose::Cams, r.cams);
        EXPECT_EQ(SetUpShown(), r.setUp);
        EXPECT_EQ(View("Driver"), r.driver);
        EXPECT_EQ(View("Camera"), r.camera);
        EXPECT_EQ(View("Camera2"), r.camera2);
    }
    // A value outside the table is copied but changes no object.
    PedalScriptState::CamType = 9;
    Step();
    EXPECT_EQ(CameraChoose::Cams, 9);
    // The last row of the table was view 8, so its set-up, driver and camera are what must remain.
    EXPECT_EQ(SetUpShown(), "CameraEight");
    EXPECT_TRUE(View("Driver"));
    EXPECT_TRUE(View("Camera2"));
}

TEST_F(CameraChooseTest, AFreshSceneShowsViewTwoAndTheCameraButtonStepsToThree) {
    // One code below the range 1 to 8 and one above it.
    for (int camType : {0, 9}) {
        SCOPED_TRACE("CamType " + std::to_string(camType));
        Engine::Get().Reset();
        // Set before Load, because Load already runs the first frame, in which the behaviours
        // start and the opening view is chosen.
        PedalScriptState::CamType = camType;
        Load("pedal_views.json");
        EXPECT_EQ(CameraChoose::Cams, 2);
        EXPECT_EQ(SetUpShown(), "CameraTwo");
        EXPECT_TRUE(View("Camera2"));
        EXPECT_FALSE(View("Camera"));

        // The pedal panel's code is not touched, and view 2 stands while it is outside 1 to 8.
        Step();
        EXPECT_EQ(PedalScriptState::CamType, camType);
        EXPECT_EQ(SetUpShown(), "CameraTwo");

        // The button has to count on from the view on screen, 2, and not from the panel's code:
        // stepping from 0 or 9 would not lead to 3.
        engine::FindObjectOfType<game::PedalScript>()->CamBtn();
        Step();
        EXPECT_EQ(CameraChoose::Cams, 3);
        EXPECT_EQ(SetUpShown(), "CameraThree");
    }
}

TEST_F(CameraChooseTest, WalkingHidesEveryViewAndTheDriverButLeavesBothCameras) {
    // From a view drawn by each camera in turn.
    for (int from : {1, 2}) {
        SCOPED_TRACE("from view " + std::to_string(from));
        Engine::Get().Reset();
        PedalScriptState::CamType = from;
        Load("pedal_views.json");
        bool camera = View("Camera"), camera2 = View("Camera2");
        // Exactly one camera must be on here. Since view 1 uses Camera and view 2 uses Camera2,
        // the two rounds together show that walking neither switches a camera off nor switches one
        // on.
        ASSERT_NE(camera, camera2);
        // Code 10 lies outside the view table like 9, but it has an effect of its own: 9 leaves
        // the objects alone, while 10 hides the set-ups and the driver.
        PedalScriptState::CamType = 10;
        Step();
        EXPECT_EQ(CameraChoose::Cams, 10);
        for (const std::string& s : setUps) EXPECT_FALSE(View(s)) << s;
        EXPECT_FALSE(View("Driver"));
        EXPECT_EQ(View("Camera"), camera);
        EXPECT_EQ(View("Camera2"), camera2);
    }
}

TEST_F(CameraChooseTest, IndicatorLampsLightOnlyTheSideThePanelNames) {
    struct Case {
        int blinker;
        bool left, right;
    };
    // In this order: from the hazard lights or one side straight to the other side, the lamp
    // of the side left goes out; values outside 1 to 4 keep the lamps as they were.
    const Case sequence[] = {{4, true, true},  {2, true, false},  {3, false, true},
                             {2, true, false}, {1, false, false}, {5, false, false},
                             {4, true, true},  {0, true, true}};
    Load("pedal_views.json");
    // The lamps carry over from row to row in one scene, so the rows cannot be reordered freely. 5
    // comes after 1 and must leave both lamps dark; 0 comes after 4 and must leave both lit.
    for (const Case& c : sequence) {
        SCOPED_TRACE("LeftBlinker " + std::to_string(c.blinker));
        PedalScriptState::LeftBlinker = c.blinker;
        Step();
        EXPECT_EQ(View("LeftSignal"), c.left);
        EXPECT_EQ(View("RightSignal"), c.right);
    }
}

TEST_F(CameraChooseTest, CabinLampsAndWipersFollowThePanel) {
    Load("pedal_views.json");
    // 2 is the value that switches things on, and it comes first so that 1 has something lit to
    // put out. The two wiper objects are opposites: one of them is shown at any value tried here.
    for (int v : {2, 1, 0}) {
        SCOPED_TRACE("panel value " + std::to_string(v));
        PedalScriptState::LEDs = v;
        PedalScriptState::Wipers = v;
        PedalScriptState::HeadLights = v;
        PedalScriptState::InLight = v;
        Step();
        bool on = v == 2;
        EXPECT_EQ(View("Led"), on);
        EXPECT_EQ(View("HeadLight"), on);
        EXPECT_EQ(View("InLights"), on);
        EXPECT_EQ(View("RealWipers"), on);
        EXPECT_EQ(View("FakeWipers"), !on);
    }
}

TEST_F(CameraTest, ShowcaseCameraLoopsOverItsFourPointsLookingAtTheCar) {
    Load("cameras.json");
    // The first two points are repeated at the end to prove the loop. The samples fall at 1.5,
    // 4.5, 7.5 and 10.5 s, then at 13.5 s, past the 12 s that four stays take, where the camera
    // must be at One again.
    const std::vector<std::string> points = {"One", "Two", "Three", "Fore", "One", "Two"};
    GameObject* camera = Find("Show/Camera");
    Vec3 car = Find("Show/Car")->position();
    // Half-way through each 3 s stay.
    Run(1.5);
    for (const std::string& p : points) {
        SCOPED_TRACE(p);
        ExpectNear(camera->position(), Find("Show/" + p)->position());
        ExpectLooksAt(*camera, car);
        // A whole stay at a time keeps each sample in the middle of a stay, well away from the
        // moment the camera jumps.
        Run(3);
    }
}

TEST_F(CameraTest, FollowCameraTakesDepthAtOnceAndSideAndHeightAFrameLater) {
    Load("cameras.json");
    GameObject* rig = Find("Follow/Rig");
    ExpectNear(rig->position(), {1, 2, -6});
    // The numbers tell the two targets apart. The offset is (1, 2, -6): depth comes from Player, 5
    // - 6 = -1, and side and height come from PlayerTwo, 4 + 1 = 5 and 1 + 2 = 3. Player's 7s and
    // PlayerTwo's 9 must not show up in the result.
    Find("Follow/Player")->SetPosition({7, 7, 5});
    Find("Follow/PlayerTwo")->SetPosition({4, 1, 9});
    Frame();
    ExpectNear(rig->position(), {1, 2, -1});
    ExpectLooksAt(*rig, Find("Follow/Look")->position());
    Frame();
    ExpectNear(rig->position(), {5, 3, -1});
    ExpectLooksAt(*rig, Find("Follow/Look")->position());
}

TEST_F(CameraTest, ChaseCameraClosesItsShareOfTheGapAndSnapsWhenTheShareReachesOne) {
    const float step = Engine::kFixedStep;
    struct Case {
        float sSpeed;
        float share;  // of the gap closed in one physics step
    };
    // The share is sSpeed times the physics step, held between 0 and 1. 1 / step reaches 1
    // exactly, 200 would overshoot the goal without the upper limit, and -5 would drive the camera
    // away from it without the lower one.
    const Case cases[] = {{10, 10 * step}, {1 / step, 1}, {200, 1}, {-5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("sSpeed " + std::to_string(c.sSpeed));
        Engine::Get().Reset();
        Load("cameras.json");
        auto* chase = Find("Chase")->GetComponent<game::CaneraFollow>();
        chase->sSpeed = c.sSpeed;
        GameObject* camera = Find("Chase/Camera");
        GameObject* target = Find("Chase/Target");
        // Start and goal are read before any further physics step, because the expected position
        // is interpolated between them.
        Vec3 from = camera->position();
        Vec3 goal = target->position() + chase->dist;
        long long steps = Engine::Get().physicsSteps();
        while (Engine::Get().physicsSteps() == steps) Frame();
        // The expected share holds for a single step. Two steps in one frame would close more of
        // the gap: a share of 0.2 taken twice closes 0.36.
        ASSERT_EQ(Engine::Get().physicsSteps(), steps + 1);
        ExpectNear(camera->position(), engine::Lerp(from, goal, c.share));
        if (c.share > 0) ExpectLooksAt(*camera, target->position());
    }
}

TEST_F(CameraTest, GluedCameraTakesThePoseTheFrameLeftItsObjectIn) {
    Load("cameras.json");
    GameObject* player = Find("Inside/Player");
    GameObject* camera = Find("Inside/Camera");
    for (int i = 0; i < 3; ++i) {
        Frame();
        // Moving the object between frames gives the camera a new position to catch up with in
        // each round, on top of the turn made by the turntable.
        player->SetPosition(player->position() + Vec3{1, 0, 0});
        Frame();  // the turntable turns the object after the glue's place in scene order
        ExpectNear(camera->position(), player->position());
        ExpectNear(camera->eulerAngles(), player->eulerAngles(), 1e-2f);
    }
    // Guards the comparison above: had the object never turned, equal angles would prove nothing.
    EXPECT_GT(player->eulerAngles().y, 0.5f);
}

TEST_F(CameraTest, DragTurnedRigsKeepTheCameraOnTheirAnchorAndTurnAgainstTheDrag) {
    struct Rig {
        const char* root;
        const char* anchor;
    };
    for (const Rig& r : {Rig{"Indoor", "Bus"}, Rig{"Turn", "Box"}}) {
        SCOPED_TRACE(r.root);
        Engine::Get().Reset();
        Load("cameras.json");
        Step();
        std::string root = r.root;
        ExpectNear(Find(root + "/Cam")->position(), Find(root + "/" + r.anchor)->position());

        // 20 px to the right: 2 units of pointer movement, at 150 degrees per unit and second
        // over the last frame's time.
        engine::PointerEvent drag;
        // The vertical 5 px must have no effect, which is why the expected x and z angles are 0.
        drag.delta = {20, 5};
        Engine::Get().DeliverPointer(*Find(root), Engine::PointerPhase::Drag, drag);
        // No frame runs between the drag and this line, so deltaTime is still the one the rig
        // used. With a frame of 0.02 s the turn would be 6 degrees, and because it goes against
        // the drag the angle would read 354.
        float degrees = 2 * 150 * Engine::Get().deltaTime();
        ExpectNear(Find(root)->eulerAngles(), {0, 360 - degrees, 0}, 1e-2f);
    }
}

TEST_F(CameraTest, OrbitCameraSwingsRoundItsTargetOnlyWhileTheButtonIsHeld) {
    Load("cameras.json");
    GameObject* camera = Find("Orbit/Camera");
    Vec3 target = Find("Orbit/Target")->position();
    // The pointer moves with no button held, so the camera has to stay where it was loaded.
    engine::Input::SetAxis("Mouse X", 22.5f);
    Frame();
    ExpectNear(camera->position(), {2, 0, -7});

    // 22.5 units at 4 degrees each: a quarter turn, from behind the target to its left.
    engine::Input::SetMouseButton(0, true);
    engine::Input::SetAxis("Mouse X", 22.5f);
    Frame();
    // The target is at (2, 0, 3), 10 units in front of the starting position. After the quarter
    // turn the camera is 10 units to the target's left, 2 - 10 = -8, at the same distance and
    // facing along +X.
    ExpectNear(camera->position(), {-8, 0, 3});
    ExpectLooksAt(*camera, target);
    ExpectNear(camera->eulerAngles(), {0, 90, 0}, 1e-2f);
}

TEST_F(CameraTest, ScrollingForwardBringsOnlyTheFramingRigCloser) {
    Load("cameras.json");
    auto* framing = Find("Zoom/Framing")->GetComponent<engine::FollowRig>();
    auto* fixed = Find("Zoom/Fixed")->GetComponent<engine::FollowRig>();
    Frame();
    EXPECT_FLOAT_EQ(framing->cameraDistance, 12);
    // The distance changes by 10 for one unit of scroll, against its sign: 0.1 gives 12 - 1 = 11,
    // and the later -2 gives 11 + 20 = 31.
    engine::Input::SetAxis("Mouse ScrollWheel", 0.1f);
    Frame();
    EXPECT_FLOAT_EQ(framing->cameraDistance, 11);
    EXPECT_FLOAT_EQ(fixed->cameraDistance, 12);
    // Backwards, and without a limit.
    engine::Input::SetAxis("Mouse ScrollWheel", -2);
    Frame();
    EXPECT_FLOAT_EQ(framing->cameraDistance, 31);
}

}  // namespace
}  // namespace drivingtest
