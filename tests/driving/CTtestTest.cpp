// The test vehicle: keyboard axes or tilt with on-screen pedals, rear-wheel drive, unscaled
// brake, and the front models turned to the steer angle.
#include "DriveScene.h"
#include "driving/CTtest.h"

namespace {

using namespace drivetest;

std::string Scene(int control) {
    return FourWheeler(R"({"type": "CTtest", "fields": {
        "WheelFL": "/Car/WFL", "WheelFR": "/Car/WFR", "WheelBL": "/Car/WBL", "WheelBR": "/Car/WBR",
        "FL": "/Car/MFL", "FR": "/Car/MFR", "BL": "/Car/MBL", "BR": "/Car/MBR",
        "UI": "/Car/UI", "gearRatio": [10, 20], "control": )" +
                       std::to_string(control) + "}}");
}

class CTtestTest : public DriveScene {
protected:
    game::CTtest* Start(int control) {
        Load(Scene(control));
        auto* car = Find("Car")->GetComponent<game::CTtest>();
        EXPECT_NE(car, nullptr);
        return car;
    }
};

TEST_F(CTtestTest, KeyboardAxesDriveTheRearWheelsAndSteerTheFront) {
    game::CTtest* car = Start(1);
    engine::Input::SetAxis("Vertical", 0.5f);
    engine::Input::SetAxis("Horizontal", 0.2f);
    engine::Input::SetAxis("Jump", 1);
    Frame();
    EXPECT_FALSE(Find("Car/UI")->activeSelf());
    EXPECT_FLOAT_EQ(car->Forward, 0.5f);
    EXPECT_FLOAT_EQ(WheelAt("Car/WBL")->motorTorque, 500);  // default maxTorque 1000
    EXPECT_FLOAT_EQ(WheelAt("Car/WBR")->motorTorque, 500);
    EXPECT_FLOAT_EQ(WheelAt("Car/WFL")->motorTorque, 0);
    for (const char* w : {"Car/WBL", "Car/WBR", "Car/WFL", "Car/WFR"})
        EXPECT_FLOAT_EQ(WheelAt(w)->brakeTorque, 2200) << w;  // not scaled by frame time
    EXPECT_FLOAT_EQ(WheelAt("Car/WFL")->steerAngle, 9);
    // The front models turn to the steer angle about their Y axis.
    for (const char* m : {"Car/MFL", "Car/MFR"})
        EXPECT_NEAR(Find(m)->localEulerAngles().y, 9, 1e-3f) << m;
}

TEST_F(CTtestTest, TouchModeTakesTiltAndThePedalControls) {
    game::CTtest* car = Start(2);
    engine::Input::SetAcceleration({0.5f, 0, 0});
    engine::Input::SetAxis("Vertical", 1);  // ignored in touch mode
    car->classInfo()->FindOp("ForwardInput")->call(*car, {engine::Value::Float(-1)});
    Frame();
    EXPECT_TRUE(Find("Car/UI")->activeSelf());
    EXPECT_FLOAT_EQ(car->Forward, -1);
    EXPECT_FLOAT_EQ(WheelAt("Car/WBL")->motorTorque, -1000);
    EXPECT_NEAR(WheelAt("Car/WFR")->steerAngle, 0.5f * Engine::kHeadlessFrame * 45 * 45, 1e-4f);

    // At top speed (default 10 km/h) the last torque stays.
    SetSpeed(12);
    Frame();
    car->ForwardInput(1);
    Frame();
    EXPECT_FLOAT_EQ(WheelAt("Car/WBL")->motorTorque, -1000);
}

}  // namespace
