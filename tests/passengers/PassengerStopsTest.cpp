// Boarding and alighting: the 15 s without controls and what the cabin shows meanwhile, with
// and without the bus in use; the end point fires only for the tag "Finish" and only once;
// the completion panel comes exactly 15 s after arrival.
#include <string>

#include "PassengerScene.h"
#include "driving/Keys.h"
#include "platform/ui/Ui.h"

namespace passengertest {
namespace {

using game::Keys;

class PassengerStopsTest : public PassengerScene {
protected:
    void SetUp() override {
        PassengerScene::SetUp();
        Load("stops.json");
        started = Engine::Get().time();
    }
    bool Controls() const { return Find("DriveCanvas")->GetComponent<engine::Canvas>()->enabled; }
    // The bus is not in use: its controls, and with them Keys, are hidden.
    void OtherVehicle() { Find("DriveCanvas/BusController")->SetActive(false); }
    void Enter(const std::string& body) {
        Engine::Get().DeliverTrigger(*Find("EndPoint"), *Find(body), true);
    }
    // Frames until `seconds` after `from`; `each` runs after every frame with the time since.
    template <class Each>
    void RunUntil(double from, double seconds, Each each) {
        while (Engine::Get().time() < from + seconds - 1e-9) {
            Frame();
            each(Engine::Get().time() - from);
        }
    }
    double started = 0;
};

TEST_F(PassengerStopsTest, BoardingTakesTheControlsFromFiveToTwentySeconds) {
    ASSERT_TRUE(Controls());
    ASSERT_EQ(Keys::Cam, 1);
    RunUntil(started, 21, [&](double t) {
        SCOPED_TRACE(t);
        // The steps fall due at 5 s and 20 s and run on the first frame that reaches them.
        bool boarding = t >= 5 - 1e-9 && t < 20 - 1e-9;
        ASSERT_EQ(Controls(), !boarding);
        ASSERT_EQ(Keys::GetPas, boarding ? 1 : t < 5 ? 0 : 2);
        ASSERT_EQ(Keys::DoorMod, boarding ? 2 : 1);
        ASSERT_EQ(Keys::Cam, boarding ? 8 : 1);
    });
}

TEST_F(PassengerStopsTest, WithAnotherVehicleBoardingOnlyTakesTheControls) {
    OtherVehicle();
    Run(10);
    EXPECT_FALSE(Controls());
    Run(11);
    EXPECT_TRUE(Controls());
    EXPECT_EQ(Keys::GetPas, 0);
    EXPECT_EQ(Keys::Cam, 1);
    EXPECT_EQ(Keys::DoorMod, 1);
}

TEST_F(PassengerStopsTest, ABodyWithoutTheFinishTagChangesNothing) {
    Run(21);  // boarding over
    Keys::Brk = 2;
    Enter("Stranger");
    Engine::Get().DeliverTrigger(*Find("Arrival"), *Find("Stranger"), true);
    Run(16);
    EXPECT_TRUE(Shown("EndPoint"));
    EXPECT_TRUE(Controls());
    EXPECT_FALSE(Shown("CompleteCanvas/Panel"));
    EXPECT_FALSE(Shown("CompleteCanvas/Picture"));
    EXPECT_EQ(Keys::Brk, 2);
    EXPECT_EQ(Keys::DropPas, 0);
    EXPECT_EQ(Due("TriggerAction", "ActionOk"), -1);
}

TEST_F(PassengerStopsTest, ThePanelShowsExactlyFifteenSecondsAfterArrival) {
    Run(21);
    Keys::Brk = 2;
    Enter("Car");
    const double arrived = Engine::Get().time();
    // At once: no controls, the end point gone, the brake on, alighting in the side view.
    EXPECT_FALSE(Controls());
    EXPECT_FALSE(Shown("EndPoint"));
    EXPECT_EQ(Keys::Brk, 1);
    EXPECT_EQ(Keys::DropPas, 1);
    EXPECT_EQ(Keys::DoorMod, 2);
    EXPECT_EQ(Keys::Cam, 8);
    EXPECT_NEAR(Due("TriggerAction", "ActionOk"), arrived + 15, 1e-5);
    EXPECT_NEAR(Due("TriggerAction", "BrakeTwo"), arrived + 2, 1e-5);

    // The brake let go meanwhile is applied again at 2 s.
    Keys::Brk = 2;
    RunUntil(arrived, 16, [&](double t) {
        SCOPED_TRACE(t);
        bool over = t >= 15 - 1e-9;
        ASSERT_EQ(Shown("CompleteCanvas/Panel"), over);
        ASSERT_EQ(Controls(), over);
        ASSERT_EQ(Keys::Brk, over ? 2 : t >= 2 - 1e-9 ? 1 : 2);
        ASSERT_EQ(Keys::DropPas, over ? 2 : 1);
        ASSERT_EQ(Keys::DoorMod, over ? 1 : 2);
        ASSERT_EQ(Keys::Cam, over ? 1 : 8);
        ASSERT_FALSE(Shown("EndPoint"));
    });
}

TEST_F(PassengerStopsTest, WithAnotherVehicleArrivalLeavesTheCabinAlone) {
    Run(21);
    OtherVehicle();
    Keys::Brk = 2;
    Enter("Car");
    Run(16);
    EXPECT_TRUE(Shown("CompleteCanvas/Panel"));
    EXPECT_TRUE(Controls());
    EXPECT_EQ(Keys::Brk, 2);
    EXPECT_EQ(Keys::DropPas, 0);
}

TEST_F(PassengerStopsTest, TheArrivalPictureShowsForTheFinishTagOnly) {
    Engine::Get().DeliverTrigger(*Find("Arrival"), *Find("Stranger"), true);
    EXPECT_FALSE(Shown("CompleteCanvas/Picture"));
    Engine::Get().DeliverTrigger(*Find("Arrival"), *Find("Car"), true);
    EXPECT_TRUE(Shown("CompleteCanvas/Picture"));
}

TEST_F(PassengerStopsTest, FlatSceneryFacesTheWayTheCameraInUseLooks) {
    for (bool first : {true, false}) {
        SCOPED_TRACE(first ? "Cam1 shown" : "Cam1 hidden");
        Find("Cam1")->SetActive(first);
        Frame();
        engine::Vec3 want = Find(first ? "Cam1" : "Cam2")->forward();
        engine::Vec3 got = Find("Board")->forward();
        EXPECT_NEAR(got.x, want.x, 1e-4);
        EXPECT_NEAR(got.y, want.y, 1e-4);
        EXPECT_NEAR(got.z, want.z, 1e-4);
    }
}

}  // namespace
}  // namespace passengertest
