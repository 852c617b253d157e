// The on-screen-pedal vehicle: the pushed-in throttle and brake, the wheel models on the rear
// wheels, and a top speed that freezes the last torque.
#include "DriveScene.h"
#include "driving/BackWheelTwo.h"

namespace {

using namespace drivetest;

// Speeds and torques are chosen for easy sums: half throttle of maxTorque 500 is 250, and speed 15
// lies halfway between the gear ratios 10 and 20.
const char* kBackWheelTwo = R"({"type": "BackWheelTwo", "fields": {
    "WheelBL": "/Car/WBL", "WheelBR": "/Car/WBR", "WheelFL": "/Car/WFL", "WheelFR": "/Car/WFR",
    "BL": "/Car/MBL", "BR": "/Car/MBR", "FL": "/Car/MFL", "FR": "/Car/MFR",
    "BLL": "/Car/Extra1", "BRR": "/Car/Extra2", "BrakeSound": "/Car/Vol",
    "topSpeed": 20, "maxTorque": 500, "MaxBrakeTorque": 1200, "gearRatio": [10, 20]}})";

class BackWheelTwoTest : public DriveScene {
protected:
    void SetUp() override {
        DriveScene::SetUp();
        Load(FourWheeler(kBackWheelTwo));
        car = Find("Car")->GetComponent<game::BackWheelTwo>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use car without
        // checking it again.
        ASSERT_NE(car, nullptr);
    }
    // Goes through the class's operation table, by name, as an on-screen pedal would. The name
    // must be a registered one, because the lookup's result is used at once.
    void Call(const char* op, float value) {
        car->classInfo()->FindOp(op)->call(*car, {engine::Value::Float(value)});
    }
    game::BackWheelTwo* car = nullptr;
};

TEST_F(BackWheelTwoTest, PushedInputsDriveAndBrakeAllFourWheels) {
    EXPECT_EQ(Body()->centerOfMass(), (engine::Vec3{0, -0.05f, 0.05f}));
    Call("ForwardInput", 0.5f);
    Call("BrakeInput", 1);
    Frame();
    for (const char* w : {"Car/WBL", "Car/WBR", "Car/WFL", "Car/WFR"}) {
        EXPECT_FLOAT_EQ(WheelAt(w)->motorTorque, 250) << w;
        EXPECT_FLOAT_EQ(WheelAt(w)->brakeTorque, 1200 * Engine::kHeadlessFrame) << w;
    }
}

TEST_F(BackWheelTwoTest, ModelsFollowTheRearWheelsAndTopSpeedKeepsTheLastTorque) {
    // 60 rpm is 360 degrees a second, so 6 degrees is a sixtieth of a second's turn. The front
    // wheels' rpm is not set, yet the front models must turn too: they take the rear wheel of
    // their side.
    WheelAt("Car/WBL")->rpm = 60;
    WheelAt("Car/WBR")->rpm = 120;
    car->ForwardInput(1);
    SetSpeed(15);
    Frame();
    for (const char* m : {"Car/MBL", "Car/MFL", "Car/Extra1"})
        EXPECT_NEAR(SpunAboutX(*Find(m)), 6, 0.01f) << m;
    for (const char* m : {"Car/MBR", "Car/MFR", "Car/Extra2"})
        EXPECT_NEAR(SpunAboutX(*Find(m)), 12, 0.01f) << m;
    EXPECT_NEAR(car->pitch, 1.5f, 1e-4f);

    // At topSpeed the reversed input must not reach the wheels: the torque stays at 1 × 500
    // instead of becoming -500, and the model stays at 6 degrees instead of turning on to 12.
    car->ForwardInput(-1);
    SetSpeed(20);
    Frame();
    EXPECT_FLOAT_EQ(WheelAt("Car/WBL")->motorTorque, 500);
    EXPECT_NEAR(SpunAboutX(*Find("Car/MBL")), 6, 0.01f);
    EXPECT_NEAR(car->pitch, 1.5f, 1e-4f);  // nothing further that frame
}

TEST_F(BackWheelTwoTest, BrakeSoundOperations) {
    auto* sound = Sound("Car/Vol");
    // Counting from here keeps a play during loading out of the result.
    unsigned plays = sound->playCount();
    car->BrakeAudioPlay();
    EXPECT_EQ(sound->playCount(), plays + 1);
    car->BrakeAudioStop();
    EXPECT_FALSE(sound->isPlaying());
}

}  // namespace
