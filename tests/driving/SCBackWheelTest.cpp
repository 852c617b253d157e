// The multi-axle vehicle's drive train: pedal codes into force and engine volume, the unbraked
// rear axle at half torque, and the fourteen wheel models on their axles.
#include "DriveScene.h"
#include "driving/SCBackWheel.h"
#include "game/PedalScriptState.h"

namespace {

using namespace drivetest;
using game::PedalScriptState;

// Each name serves twice: as a field of SCBackWheel and, with an M in front, as the child object
// that the field points at. Spun adds the same M to find a model again.
const char* kModels[] = {"FL",  "FR",    "OL",    "OR",  "TL",  "TR",  "ThL",
                         "ThR", "BackO", "BackT", "TOL", "TOR", "TTL", "TTR"};

// Builds the car as scene JSON. Both loops end each entry with a comma, so the fixed entries Vol
// and BrakeLamps must come after them to keep the JSON valid. The volume under test belongs to the
// AudioSource on the child Vol, not to the one on the car itself.
std::string Scene() {
    std::string children, fields;
    for (const char* w : {"WheelFL", "WheelFR", "ThreeL", "ThreeR", "BackOne", "BackTwo"}) {
        children +=
            std::string(R"({"name": ")") + w + R"(", "components": [{"type": "WheelCollider"}]},)";
        fields += std::string("\"") + w + "\": \"/Car/" + w + "\", ";
    }
    for (const char* m : kModels) {
        children += std::string(R"({"name": "M)") + m + R"("},)";
        fields += std::string("\"") + m + "\": \"/Car/M" + m + "\", ";
    }
    return R"({"objects": [{"name": "Car", "components": [
        {"type": "RigidBody", "mass": 9000}, {"type": "AudioSource"},
        {"type": "SCBackWheel", "fields": {)" +
           fields + R"("Vol": "/Car/Vol", "BrakeLights": "/Car/BrakeLamps",
            "RiverseLights": "/Car/ReverseLamps", "topSpeed": 30, "maxTorque": 600,
            "MaxBrakeTorque": 2000, "gearRatio": [10, 30]}}],
      "children": [)" +
           children + R"({"name": "BrakeLamps"}, {"name": "ReverseLamps"},
        {"name": "Vol", "components": [{"type": "AudioSource"}]}]}]})";
}

class SCBackWheelTest : public DriveScene {
protected:
    void SetUp() override {
        DriveScene::SetUp();
        Load(Scene());
        truck = Find("Car")->GetComponent<game::SCBackWheel>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use truck
        // without checking it.
        ASSERT_NE(truck, nullptr);
    }
    float Spun(const std::string& model) const { return SpunAboutX(*Find("Car/M" + model)); }
    game::SCBackWheel* truck = nullptr;
};

TEST_F(SCBackWheelTest, SceneStartSetsTheCentreOfMass) {
    EXPECT_EQ(Body()->centerOfMass(), (engine::Vec3{0, -0.5f, 0}));
}

// A sound code overrides the volume of the pedal code: Acceleration 1 alone gives 0.2, but with
// ENSound 4 it gives 0. Acceleration 3 sets the force and leaves the volume to ENSound, while 0
// and 5 leave both values alone.
TEST_F(SCBackWheelTest, PedalCodesSetTheForceAndTheEngineVolume) {
    struct Case {
        int acceleration, sound;
        float forward, volume;
    };
    // Forward 0.5 and volume 0.7 before each case show what a code leaves alone.
    const Case cases[] = {
        {1, 0, 1, 0.2f}, {2, 0, 0, 0.1f}, {3, 0, -1, 0.7f}, {3, 2, -1, 0.1f},   {3, 3, -1, 0.2f},
        {4, 4, 0, 0},    {1, 4, 1, 0},    {2, 3, 0, 0.2f},  {0, 1, 0.5f, 0.7f}, {5, 0, 0.5f, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "Acceleration " << c.acceleration << ", ENSound " << c.sound);
        PedalScriptState::Acceleration = c.acceleration;
        PedalScriptState::ENSound = c.sound;
        // One truck serves the whole table, so both values are put back for each case. Otherwise
        // {0, 1}, which writes neither, would still show the 0 and 0.2 left by {2, 3}.
        truck->Forward = 0.5f;
        Sound("Car/Vol")->volume = 0.7f;
        Frame();
        EXPECT_FLOAT_EQ(truck->Forward, c.forward);
        EXPECT_FLOAT_EQ(Sound("Car/Vol")->volume, c.volume);
    }
}

TEST_F(SCBackWheelTest, RearAxleGetsHalfTheTorqueAndNoBrake) {
    PedalScriptState::Acceleration = 1;
    PedalScriptState::Breaks = 1;
    PedalScriptState::RLightType = 2;
    Frame();
    EXPECT_TRUE(Find("Car/BrakeLamps")->activeSelf());
    EXPECT_TRUE(Find("Car/ReverseLamps")->activeSelf());
    for (const char* w : {"WheelFL", "WheelFR", "ThreeL", "ThreeR"}) {
        EXPECT_FLOAT_EQ(WheelAt(std::string("Car/") + w)->motorTorque, 600) << w;
        // Brake torque is scaled by the frame time, so a frame of 1/60 s gives 2000 / 60, about
        // 33.3, and not the full MaxBrakeTorque.
        EXPECT_FLOAT_EQ(WheelAt(std::string("Car/") + w)->brakeTorque,
                        2000 * Engine::kHeadlessFrame)
            << w;
    }
    for (const char* w : {"BackOne", "BackTwo"}) {
        EXPECT_FLOAT_EQ(WheelAt(std::string("Car/") + w)->motorTorque, 300) << w;
        EXPECT_FLOAT_EQ(WheelAt(std::string("Car/") + w)->brakeTorque, 0) << w;
    }

    // The two codes run in opposite directions: Breaks 1 lights its lamps and 2 puts them out,
    // while RLightType 2 lights its lamps and 1 puts them out. Acceleration is still 1, so the
    // zero torque below does not come from a released pedal.
    PedalScriptState::Breaks = 2;
    PedalScriptState::RLightType = 1;
    SetSpeed(30);  // at top speed the drive is cut on every axle
    Frame();
    EXPECT_FALSE(Find("Car/BrakeLamps")->activeSelf());
    EXPECT_FALSE(Find("Car/ReverseLamps")->activeSelf());
    for (const char* w : {"WheelFL", "WheelFR", "ThreeL", "ThreeR", "BackOne", "BackTwo"})
        EXPECT_FLOAT_EQ(WheelAt(std::string("Car/") + w)->motorTorque, 0) << w;
}

TEST_F(SCBackWheelTest, WheelModelsSpinWithTheirAxles) {
    // Distinct rpm per wheel (6 degrees a frame per 60 rpm) show which wheel drives each model.
    const std::pair<const char*, float> rpm[] = {{"WheelFL", 60},  {"WheelFR", 120},
                                                 {"ThreeL", 180},  {"ThreeR", 240},
                                                 {"BackOne", 300}, {"BackTwo", 360}};
    for (auto [w, r] : rpm) WheelAt(std::string("Car/") + w)->rpm = r;
    Frame();
    // ThreeL at 180 rpm gives 180 / 60 * 6 = 18 degrees, and ThreeR gives 24. No model follows
    // BackOne or BackTwo, which would show up as 30 and 36.
    const std::pair<const char*, float> spun[] = {
        {"FL", 6},   {"FR", 12},  {"OL", 18},  {"TL", 18},    {"ThL", 18},
        {"OR", 24},  {"TR", 24},  {"ThR", 24}, {"BackO", 18}, {"BackT", 18},
        {"TOL", 18}, {"TOR", 18}, {"TTL", 18}, {"TTR", 18}};
    for (auto [m, degrees] : spun) EXPECT_NEAR(Spun(m), degrees, 0.01f) << m;
}

}  // namespace
