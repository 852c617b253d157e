// Walking mode: the cabin's walk button sets the walker down at the bus door, the drive button
// brings the bus controls back (with or without a cabin panel in use), the pedal vehicles'
// walker steps out by the first vehicle in use, and the rain overlay shows only while walking.
#include <string>
#include <vector>

#include "CabinScene.h"
#include "driving/Keys.h"
#include "driving/ManScript.h"
#include "driving/People.h"
#include "game/DepartureCycleState.h"
#include "game/PedalScriptState.h"

namespace drivingtest {
namespace {

using engine::Vec3;
using game::Keys;
using game::ManScript;
using game::People;

// Presses the walker's buttons through `ManScript`, `People` and `Keys`, then reads the outcome
// from which objects are shown, which canvases are enabled and where the capsule stands. The
// fixture loads one scene and looks up both scripts before each test, and `Walking()` and
// `Driving()` name the two states the tests move between. The view numbers `Keys::Cam` and
// `PedalScriptState::CamType` are static, so they belong to no scene object and a test that
// depends on one sets or checks it first.
void ExpectNear(const Vec3& got, const Vec3& want, float tol = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, tol);
    EXPECT_NEAR(got.y, want.y, tol);
    EXPECT_NEAR(got.z, want.z, tol);
}

class WalkingTest : public CabinScene {
protected:
    void SetUp() override {
        CabinScene::SetUp();
        // The scene has to be loaded before the lookups, which search it for the scripts. A failed
        // assertion here keeps the test body from running with a null pointer.
        Load("walking.json");
        man = engine::FindObjectOfType<ManScript>();
        people = engine::FindObjectOfType<People>();
        ASSERT_NE(man, nullptr);
        ASSERT_NE(people, nullptr);
    }
    bool Enabled(const std::string& canvas) const {
        return Find(canvas)->GetComponent<engine::Canvas>()->enabled;
    }
    // Not the negation of `Driving()`: a half-switched scene, say both canvases enabled, fails
    // both.
    bool Walking() const {
        return Shown("Walker/Capsule") && Shown("Walker/ManCamera") &&
               Enabled("Walker/ManCanvas") && !Enabled("DriveCanvas");
    }
    bool Driving() const {
        return !Shown("Walker/Capsule") && !Shown("Walker/ManCamera") &&
               !Enabled("Walker/ManCanvas") && Enabled("DriveCanvas");
    }
    Vec3 Walker() const { return Find("Walker/Capsule")->position(); }
    // The objects the walker's one drive button calls.
    void DriveButton() {
        man->BusBtn();
        people->CarBtn();
    }

    ManScript* man = nullptr;
    People* people = nullptr;
};

TEST_F(WalkingTest, CabinWalkButtonSetsTheWalkerDownAtTheBusDoor) {
    // Checked first, so that the walking state below can only come from the button.
    ASSERT_TRUE(Driving());
    engine::FindObjectOfType<Keys>()->ManBtnPress();
    EXPECT_EQ(Keys::Cam, 10);
    EXPECT_TRUE(Walking());
    EXPECT_TRUE(Shown("Walker/ManController"));
    ExpectNear(Walker(), Find("Bus/ManPos")->position());
}

TEST_F(WalkingTest, WithTheFirstBusBodyHiddenTheWalkerStaysWhereItWasLeft) {
    Find("Bus/BusOne")->SetActive(false);
    // A copy taken before the press, since the press is what could move the capsule.
    Vec3 left = Walker();
    man->ManButton();
    EXPECT_TRUE(Walking());
    ExpectNear(Walker(), left);
}

TEST_F(WalkingTest, DriveButtonReturnsToTheBusWithOrWithoutACabinPanelInUse) {
    for (bool cabin : {true, false}) {
        SCOPED_TRACE(cabin ? "bus scene" : "no cabin panel in use");
        Find("Cabin")->SetActive(cabin);
        // Set on each pass because the first one ends with 1. With the cabin hidden the value must
        // still be 10 after the drive button, which shows that it was left alone.
        Keys::Cam = 10;
        man->ManButton();
        ASSERT_TRUE(Walking());
        DriveButton();
        EXPECT_TRUE(Driving());
        EXPECT_FALSE(Shown("Walker/ManController"));
        EXPECT_EQ(Keys::Cam, cabin ? 1 : 10);
        EXPECT_EQ(game::PedalScriptState::CamType, 1);
    }
}

TEST_F(WalkingTest, PedalVehicleWalkerStepsOutByTheFirstVehicleInUse) {
    const std::vector<std::string> vehicles = {"Bus", "Truck", "Tuk", "BusTwo", "Van"};
    struct Case {
        std::vector<std::string> shown;
        std::string exitBy;  // "" : the walker stays
    };
    // Where two vehicles are shown, the one earlier in `vehicles` is expected to win: with Tuk and
    // BusTwo in use the walker steps out at `Tuk/ManPos`.
    const Case cases[] = {
        {{"Truck", "Van"}, "Truck"}, {{"Tuk", "BusTwo"}, "Tuk"}, {{"BusTwo", "Van"}, "BusTwo"},
        {{"Bus", "Van"}, "Bus"},     {{"Van"}, "Van"},           {{}, ""},
    };
    Find("Cabin")->SetActive(false);
    for (const Case& c : cases) {
        SCOPED_TRACE("exit by " + (c.exitBy.empty() ? std::string("none") : c.exitBy));
        // Hides what the previous case showed; otherwise Truck from the first case would still be
        // in use in the second, where Tuk is expected.
        for (const std::string& v : vehicles) Find(v)->SetActive(false);
        for (const std::string& v : c.shown) Find(v)->SetActive(true);
        // A known spot away from the last exit, so the case with no vehicle can tell that the
        // walker was not moved.
        Find("Walker/Capsule")->SetPosition({-5, 0, -5});
        // Ends the walking left over from the previous case, so `Walking()` below tests this
        // press.
        DriveButton();

        people->ManBtn();
        EXPECT_EQ(game::PedalScriptState::CamType, 10);
        EXPECT_TRUE(Walking());
        EXPECT_TRUE(Shown("DriveCanvas/Cam1"));
        EXPECT_FALSE(Shown("DriveCanvas/Cam2"));
        ExpectNear(Walker(),
                   c.exitBy.empty() ? Vec3{-5, 0, -5} : Find(c.exitBy + "/ManPos")->position());
    }
}

TEST_F(WalkingTest, ASceneLoadedWhileWalkingStartsInTheVehicle) {
    people->ManBtn();
    // The 10 has to be in place before the second load, or the 1 expected after it would prove
    // nothing.
    ASSERT_EQ(game::PedalScriptState::CamType, 10);
    Load("walking.json");
    EXPECT_EQ(game::PedalScriptState::CamType, 1);
    // Any other view is the panel's own and carries over.
    game::PedalScriptState::CamType = 4;
    Load("walking.json");
    EXPECT_EQ(game::PedalScriptState::CamType, 4);
}

TEST_F(WalkingTest, RainOverlayShowsOnlyWhileWalkingInARainDeparture) {
    struct Departure {
        int autoDep, manualDep;
        bool rainy;
    };
    // Each row is automatic departure, manual departure, rain. The last two share automatic
    // departure 3 and differ only in the manual one, so 2 against 1 alone decides the rain there.
    const Departure departures[] = {{0, 0, false}, {4, 0, true}, {7, 0, true},
                                    {8, 0, false}, {3, 2, true}, {3, 1, false}};
    for (const Departure& d : departures) {
        SCOPED_TRACE("departure " + std::to_string(d.autoDep) + "/" + std::to_string(d.manualDep));
        game::DepartureCycleState::AutoDeparture = d.autoDep;
        game::DepartureCycleState::ManualDeparture = d.manualDep;
        // The overlay is read after a frame has run with the new departure. This first check
        // covers driving in the rain, as with 4/0, where it must stay hidden.
        Frame();
        EXPECT_FALSE(Shown("Walker/ManCanvas/CanvasRain"));
        man->ManButton();
        Frame();
        EXPECT_EQ(Shown("Walker/ManCanvas/CanvasRain"), d.rainy);
        DriveButton();
        Frame();
        EXPECT_FALSE(Shown("Walker/ManCanvas/CanvasRain"));
    }
}

TEST_F(WalkingTest, WalkerCameraFollowsTheHeadingAndStaysLevel) {
    man->ManButton();
    GameObject* walker = Find("Walker/Capsule");
    walker->SetEulerAngles({12, 250, -7});
    Frame();
    GameObject* camera = Find("Walker/ManCamera");
    ExpectNear(camera->position(), walker->position());
    // Only the heading of 250 carries over; the pitch of 12 and the roll of -7 must be gone. The
    // bound is in degrees and looser than the one for positions.
    ExpectNear(camera->eulerAngles(), {0, 250, 0}, 1e-2f);
}

TEST_F(WalkingTest, EyeButtonsPressedTwiceRestoreThePanelAndTheWatermark) {
    for (bool pedal : {false, true}) {
        SCOPED_TRACE(pedal ? "People" : "ManScript");
        // The first press hides the panel and shows the watermark, the second reverses both. The
        // pass for `ManScript` therefore ends as it began, and `People` starts from the same
        // state.
        for (bool panel : {false, true}) {
            pedal ? people->EyeBtn() : man->EyeBtn();
            EXPECT_EQ(Shown("DriveCanvas/Panel"), panel);
            EXPECT_EQ(Shown("DriveCanvas/WaterMark"), !panel);
        }
    }
}

}  // namespace
}  // namespace drivingtest
