// The cabin presenter: the objects each control code shows, the view table, the mirrors and
// the rain on the glass; and the small followers of the cabin's look.
#include <string>

#include "CabinScene.h"
#include "driving/CarActions.h"
#include "driving/DriverDoor.h"
#include "driving/Keys.h"
#include "frontend/HomeScript.h"
#include "game/DepartureCycleState.h"

namespace drivingtest {
namespace {

using engine::Shared;
using game::CarActions;
using game::DepartureCycleState;
using game::HomeScript;
using game::Keys;

class CarActionsTest : public CabinScene {
protected:
    void LoadBus() { Load("cabin_presenter.json"); }
    bool Object(const std::string& name) const { return Shown("Bus/" + name); }
    // Sets the view code and lets the presenter see it.
    void View(int cam) {
        // The code is shared state that the presenter reads during a frame, so without the Frame
        // call the objects would still show the previous view.
        Keys::Cam = cam;
        Frame();
    }
};

TEST_F(CarActionsTest, EachCodeShowsOneOfItsObjects) {
    LoadBus();
    struct Case {
        // A reference, so that assigning through a table row changes the game's own shared value
        // although the table is const.
        Shared<int>& code;
        int value;
        const char* shown;
        const char* hidden;  // null: the single object is shown only for its own value
    };
    // The value that means "on" differs by code: LedMod, InLightMod and HedMod show their object
    // at 2, while OilBulb, GetPas, DropPas and Eng show theirs at 1. Each code's two values stand
    // together, so the second case has to undo what the first one showed.
    const Case cases[] = {
        {Keys::Deky, 2, "OpenDeky", "CloseDeky"},
        {Keys::Deky, 1, "CloseDeky", "OpenDeky"},
        {Keys::Wpr, 2, "RainDropAnimater", "RainDropNotAnimater"},
        {Keys::Wpr, 1, "RainDropNotAnimater", "RainDropAnimater"},
        {Keys::Hhand, 1, "DriverGearHand", "DriverHornHand"},
        {Keys::Hhand, 2, "DriverHornHand", "DriverGearHand"},
        {Keys::Dhand, 1, "DriverRightHand", "DriverSignalHand"},
        {Keys::Dhand, 2, "DriverSignalHand", "DriverRightHand"},
        {Keys::DoorMod, 1, "DoorClose", "DoorOpen"},
        {Keys::DoorMod, 2, "DoorOpen", "DoorClose"},
        {Keys::LedMod, 2, "LED", nullptr},
        {Keys::LedMod, 1, nullptr, "LED"},
        {Keys::InLightMod, 2, "InLight", nullptr},
        {Keys::InLightMod, 1, nullptr, "InLight"},
        {Keys::HedMod, 2, "HeadLights", nullptr},
        {Keys::HedMod, 1, nullptr, "HeadLights"},
        {Keys::DriverDoorMod, 1, "DriverDoorOpen", "DriverDoorClose"},
        {Keys::DriverDoorMod, 2, "DriverDoorClose", "DriverDoorOpen"},
        {Keys::ShutterMod, 1, "OpenShutter", "CloseShutter"},
        {Keys::ShutterMod, 2, "CloseShutter", "OpenShutter"},
        {Keys::OilBulb, 1, "OilIndicator", nullptr},
        {Keys::OilBulb, 2, nullptr, "OilIndicator"},
        {Keys::GetPas, 1, "GetPassengers", nullptr},
        {Keys::GetPas, 2, nullptr, "GetPassengers"},
        {Keys::DropPas, 1, "DropPassengers", nullptr},
        {Keys::DropPas, 2, nullptr, "DropPassengers"},
        {Keys::Eng, 1, "Particle", nullptr},
        {Keys::Eng, 2, nullptr, "Particle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.name() + " = " + std::to_string(c.value));
        c.code = c.value;
        Frame();
        if (c.shown) {
            EXPECT_TRUE(Object(c.shown));
        }
        if (c.hidden) {
            EXPECT_FALSE(Object(c.hidden));
        }
    }
}

TEST_F(CarActionsTest, IndicatorCodesPickTheSignalsAndNeverSetLeavesThem) {
    // The fixture shows both signals and hides the off lamp.
    LoadBus();
    struct Case {
        int blinkerMod;
        bool left, right, off;
    };
    // 0 has to come first, since it can be recognised only while the fixture's own lamp states are
    // untouched. After it 2 lights the left signal, 4 the right and 6 both, and the odd codes 1,
    // 3, 5 and 7 show the off lamp instead.
    const Case cases[] = {
        {0, true, true, false},  {2, true, false, false}, {1, false, false, true},
        {4, false, true, false}, {3, false, false, true}, {6, true, true, false},
        {5, false, false, true}, {7, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("BlinkerMod " + std::to_string(c.blinkerMod));
        Keys::BlinkerMod = c.blinkerMod;
        Frame();
        EXPECT_EQ(Object("LeftSignal"), c.left);
        EXPECT_EQ(Object("RightSignal"), c.right);
        EXPECT_EQ(Object("OffSignal"), c.off);
    }
}

TEST_F(CarActionsTest, EachViewShowsItsSetUpDriverAndCamera) {
    LoadBus();
    const char* setups[] = {"CameraZeero", "CameraOne", "CameraTwo",   "CameraThree", "CameraFour",
                            "CameraFive",  "CameraSix", "CameraEight", "CameraNine"};
    // The view code of the set-up at the same index in setups. The two lists must stay in step;
    // there is no set-up for view 7, so index 7 stands for view 8.
    const int setupView[] = {0, 1, 2, 3, 4, 5, 6, 8, 9};
    struct Case {
        int cam;
        bool anim, normal, mainCamera, followCamera;
    };
    const Case cases[] = {
        {0, false, false, true, false}, {1, true, false, true, false},
        {2, false, false, false, true}, {3, true, false, true, false},
        {4, false, true, true, false},  {5, false, true, false, true},
        {6, false, true, true, false},  {8, true, false, true, false},
        {9, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("view " + std::to_string(c.cam));
        View(c.cam);
        // Checks all nine set-ups in each view, so one left over from the previous view fails as
        // surely as a missing one.
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(Object(setups[i]), setupView[i] == c.cam) << setups[i];
        EXPECT_EQ(Object("AnimDriver"), c.anim);
        EXPECT_EQ(Object("NormalDriver"), c.normal);
        EXPECT_EQ(Object("MainCamera"), c.mainCamera);
        EXPECT_EQ(Object("FollowCamera"), c.followCamera);
    }
}

TEST_F(CarActionsTest, WalkingHidesTheCabinAndKeepsASideViewShown) {
    LoadBus();
    // View 8 comes first so that its set-up is showing when walking begins. Code 10 hides the
    // other set-ups, both drivers and both cameras but leaves this one, which is why CameraEight
    // is missing from the list below.
    View(8);
    View(10);
    for (const char* o :
         {"MainCamera", "FollowCamera", "AnimDriver", "NormalDriver", "CameraZeero", "CameraOne",
          "CameraTwo", "CameraThree", "CameraFour", "CameraFive", "CameraSix", "CameraNine"})
        EXPECT_FALSE(Object(o)) << o;
    EXPECT_TRUE(Object("CameraEight"));
}

TEST_F(CarActionsTest, MirrorSwitchedOffStaysHiddenInEveryView) {
    // 2 is the setting that switches a mirror off. It is chosen before the scene loads, so it
    // already holds in the first frame.
    HomeScript::LeftMirrorType = 2;
    HomeScript::RightMirrortype = 1;
    LoadBus();
    // Views 1, 8 and 9 are the ones that bring up a mirror that is switched on, so these are where
    // an ignored setting would show.
    for (int cam : {1, 8, 9, 2, 3, 10}) {
        View(cam);
        EXPECT_FALSE(Object("LeftMirrorCamera")) << "view " << cam;
    }
}

TEST_F(CarActionsTest, MirrorOnComesUpInTheCabViewsAndStaysInTheOthers) {
    LoadBus();  // mirrors never chosen count as on; the fixture hides both
    View(2);
    EXPECT_FALSE(Object("LeftMirrorCamera"));
    EXPECT_FALSE(Object("RightMirrorCamera"));
    for (int cam : {1, 8, 9}) {
        View(2);
        // The mirror is hidden by hand, from a view that does not bring it up, so that the cab
        // view has to show it again. Otherwise it would still be on from the round before.
        Find("Bus/LeftMirrorCamera")->SetActive(false);
        View(cam);
        EXPECT_TRUE(Object("LeftMirrorCamera")) << "view " << cam;
    }
    // The loop above ends in view 9 with the mirrors up. These views neither show nor hide them:
    // view 2 left them hidden at the start of the test and must leave them shown now.
    for (int cam : {2, 3, 4, 5, 6}) {
        View(cam);
        EXPECT_TRUE(Object("LeftMirrorCamera")) << "view " << cam;
        EXPECT_TRUE(Object("RightMirrorCamera")) << "view " << cam;
    }
}

TEST_F(CarActionsTest, RainOnTheGlassOnlyInsideAndAFrameAfterTheView) {
    // With 2 here it rains without regard to AutoDeparture, which this part of the test does not
    // set.
    DepartureCycleState::ManualDeparture = 2;
    LoadBus();
    for (int cam : {2, 5}) {
        View(cam);
        // The second call is needed because the rain is judged by the view of the previous frame.
        // After one call the result would still belong to the view before.
        View(cam);
        EXPECT_FALSE(Object("RainGlass")) << "view " << cam;
    }
    View(1);
    EXPECT_FALSE(Object("RainGlass"));  // still judged by the view of the frame before
    Frame();
    EXPECT_TRUE(Object("RainGlass"));

    // With 1 here AutoDeparture decides instead: 4 and 7 are rainy, 3 is dry. The view is still 1,
    // so the departure is the one thing that changes.
    DepartureCycleState::ManualDeparture = 1;
    for (int rainy : {4, 7}) {
        DepartureCycleState::AutoDeparture = rainy;
        Frame();
        EXPECT_TRUE(Object("RainGlass")) << "departure " << rainy;
    }
    DepartureCycleState::AutoDeparture = 3;
    Frame();
    EXPECT_FALSE(Object("RainGlass"));
}

TEST_F(CarActionsTest, WhistleVolumeByEnginePitch) {
    LoadBus();
    auto* engineSound = Find("Bus/EngineSound")->GetComponent<engine::AudioSource>();
    auto* turbo = Find("Bus/Turbo")->GetComponent<engine::AudioSource>();
    struct Case {
        float pitch, volume;
    };
    // Both limits are exclusive: exactly 1.5 is still silent and exactly 1.7 still gives 0.3,
    // while 1.51 and 1.71 already take the next volume.
    const Case cases[] = {{1.0f, 0},    {1.5f, 0},     {1.51f, 0.3f},
                          {1.7f, 0.3f}, {1.71f, 0.4f}, {2, 0.4f}};
    for (const Case& c : cases) {
        engineSound->pitch = c.pitch;
        // No case expects -1, so a match proves that the volume was written during this run and is
        // not left from the case before.
        turbo->volume = -1;
        Run(0.04);  // at least one physics step
        EXPECT_FLOAT_EQ(turbo->volume, c.volume) << "pitch " << c.pitch;
    }
}

TEST_F(CarActionsTest, DriverDoorButtonSwapsTheDoorBothWays) {
    LoadBus();
    auto* door = engine::FindObjectOfType<game::DriverDoor>();
    ASSERT_NE(door, nullptr);
    door->Btn();
    EXPECT_TRUE(Object("OpenDriverDoor"));
    EXPECT_FALSE(Object("CloseDriverDoor"));
    // The second press has to undo the first, so the button depends on the door's current state
    // and not on a fixed direction.
    door->Btn();
    EXPECT_FALSE(Object("OpenDriverDoor"));
    EXPECT_TRUE(Object("CloseDriverDoor"));
}

TEST_F(CarActionsTest, TrailerTakesTheTrucksPositionButKeepsItsTurn) {
    LoadBus();
    // Load has already run a frame, so the trailer has been moved by now. Its turn of 30 degrees
    // must survive, because just the position is taken over.
    engine::Vec3 at = Find("Tailor")->position();
    EXPECT_NEAR(at.x, 3, 1e-4);
    EXPECT_NEAR(at.y, 0, 1e-4);
    EXPECT_NEAR(at.z, 40, 1e-4);
    EXPECT_NEAR(Find("Tailor")->eulerAngles().y, 30, 1e-3);
}

TEST_F(CarActionsTest, SmokeFollowsItsController) {
    LoadBus();
    EXPECT_TRUE(Object("Smoke"));
    // The object is switched off directly, and the smoke follows in the next frame rather than at
    // once.
    Find("Bus/Exhaust")->SetActive(false);
    Frame();
    EXPECT_FALSE(Object("Smoke"));
}

}  // namespace
}  // namespace drivingtest
