// The speed dial reads twice the km/h and turns the needle between its two angles.
#include "DriveScene.h"
#include "driving/SpeedoMeter.h"

namespace {

using namespace drivetest;

// The arrow text is spliced in right after the last field, so it must bring its own leading comma.
// The needle starts at 5, 6, 7 so that a write to any axis can be seen.
std::string Scene(const std::string& arrow) {
    return R"({"objects": [
      {"name": "Car", "components": [{"type": "RigidBody"}]},
      {"name": "Needle", "euler": [5, 6, 7]},
      {"name": "Dial", "components": [{"type": "SpeedoMeter", "fields": {
        "Target": "/Car", "maxSpeed": 200, "minSpeedArrowAngle": -30, "maxSpeedArrowAngle": 210)" +
           arrow + "}}]}]}";
}

class SpeedoMeterTest : public DriveScene {};

TEST_F(SpeedoMeterTest, NeedleFollowsTwiceTheSpeedUpToFullScale) {
    struct Case {
        float kmh, dial, angle;
    };
    // The angle is -30 + 240 * dial / 200, so 25 km/h reads 50 and gives 30. At 150 km/h the
    // needle stays at 210 while Speed goes on to 300.
    const Case cases[] = {
        {0, 0, -30}, {25, 50, 30}, {50, 100, 90}, {100, 200, 210}, {150, 300, 210}};
    Load(Scene(R"(, "arrow": "/Needle")"));
    auto* dial = Find("Dial")->GetComponent<game::SpeedoMeter>();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kmh << " km/h");
        Body()->SetVelocity({0, 0, c.kmh / 3.6f});
        Frame();
        EXPECT_NEAR(dial->Speed, c.dial, 1e-3f);
        engine::Vec3 e = Find("Needle")->localEulerAngles();
        EXPECT_NEAR(e.x, c.angle, 1e-3f);
        EXPECT_EQ(e.y, 0);
        EXPECT_EQ(e.z, 0);
    }
}

TEST_F(SpeedoMeterTest, NoNeedleLeavesTheDialUntouched) {
    Load(Scene(""));
    Body()->SetVelocity({0, 0, 10});
    Frame();
    // Speed is worked out even without a needle: 10 m/s is 36 km/h, doubled to 72.
    EXPECT_NEAR(Find("Dial")->GetComponent<game::SpeedoMeter>()->Speed, 72, 1e-3f);
    engine::Vec3 e = Find("Needle")->localEulerAngles();
    EXPECT_NEAR(e.x, 5, 1e-3f);
    EXPECT_NEAR(e.y, 6, 1e-3f);
}

}  // namespace
