// The bus's drive train: the cabin codes into drive force, brake, lamps and engine sound; the
// gear table into the engine pitch; the wheel models spinning with their wheels below top
// speed.
#include "DriveScene.h"
#include "driving/BackWheel.h"
#include "driving/Keys.h"

namespace {

using namespace drivetest;
using game::Keys;

const char* kBackWheel = R"({"type": "BackWheel", "fields": {
    "BrakeLights": "/Car/BrakeLamps", "RiverseLights": "/Car/ReverseLamps",
    "WheelBL": "/Car/WBL", "WheelBR": "/Car/WBR", "WheelFL": "/Car/WFL", "WheelFR": "/Car/WFR",
    "BL": "/Car/MBL", "BR": "/Car/MBR", "FL": "/Car/MFL", "FR": "/Car/MFR",
    "topSpeed": 40, "maxTorque": 800, "MaxBrakeTorque": 3000, "gearRatio": [10, 20, 40],
    "EN": "/Car/EN", "Turbo": "/Car/Turbo", "centerOfMass": [0, -0.4, 0.2]}})";

class BackWheelTest : public DriveScene {
protected:
    void SetUp() override {
        DriveScene::SetUp();
        Load(FourWheeler(kBackWheel));
        bus = Find("Car")->GetComponent<game::BackWheel>();
        ASSERT_NE(bus, nullptr);
    }
    game::BackWheel* bus = nullptr;
};

TEST_F(BackWheelTest, SceneStartSetsTheBodysCentreOfMass) {
    EXPECT_TRUE(Body()->hasCenterOfMass);
    EXPECT_EQ(Body()->centerOfMass(), (engine::Vec3{0, -0.4f, 0.2f}));
}

TEST_F(BackWheelTest, ThrottleCodesSetTheForceAndTheSelectedSoundsVolume) {
    struct Case {
        int acc, wisil;
        float forward, en, turbo;
    };
    // Forward starts at 0.5 in each case, so an unlisted code shows that it keeps the force.
    const Case cases[] = {
        {1, 1, 1, 0.4f, 0}, {1, 0, 1, 0, 0.4f},  {2, 1, 0, 0.2f, 0}, {6, 2, 0, 0, 0.2f},
        {6, 1, 0, 0.2f, 0}, {3, 0, -1, 0, 0.4f}, {5, 1, 0, 0, 0},    {5, 0, 0, 0, 0},
        {0, 1, 0.5f, 0, 0}, {4, 0, 0.5f, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Acc " << c.acc << ", Wisil " << c.wisil);
        Keys::Acc = c.acc;
        Keys::Wisil = c.wisil;
        bus->Forward = 0.5f;
        Frame();
        EXPECT_FLOAT_EQ(bus->Forward, c.forward);
        EXPECT_FLOAT_EQ(Sound("Car/EN")->volume, c.en);
        EXPECT_FLOAT_EQ(Sound("Car/Turbo")->volume, c.turbo);
        EXPECT_FLOAT_EQ(WheelAt("Car/WBL")->motorTorque, c.forward * 800);
        EXPECT_FLOAT_EQ(WheelAt("Car/WFR")->motorTorque, c.forward * 800);
    }
}

TEST_F(BackWheelTest, BrakeAndReverseCodesDriveTheLampsAndTheBrakeTorque) {
    struct Case {
        int brk, rl;
        bool brakeLamps, reverseLamps;
        float brake;
    };
    // Brake 0 changes nothing: the lamps and brake stay as the case before left them.
    const Case cases[] = {
        {1, 1, true, true, 1},  {0, 2, true, false, 1}, {2, 0, false, false, 0},
        {0, 1, false, true, 0}, {1, 2, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Brk " << c.brk << ", rl " << c.rl);
        Keys::Brk = c.brk;
        Keys::rl = c.rl;
        Frame();
        EXPECT_EQ(Find("Car/BrakeLamps")->activeSelf(), c.brakeLamps);
        EXPECT_EQ(Find("Car/ReverseLamps")->activeSelf(), c.reverseLamps);
        EXPECT_FLOAT_EQ(bus->Brake, c.brake);
        for (const char* w : {"Car/WBL", "Car/WBR", "Car/WFL", "Car/WFR"})
            EXPECT_FLOAT_EQ(WheelAt(w)->brakeTorque, 3000 * c.brake * Engine::kHeadlessFrame) << w;
    }
}

TEST_F(BackWheelTest, GearTableGivesThePitchAndTheSoundTakesItOneFrameLater) {
    struct Case {
        float kmh;
        int gear;
        float min, max, pitch;
    };
    // At the last threshold and above, only the lower bound moves; the pitch holds.
    const Case cases[] = {
        {0, 0, 0, 10, 1},       {5, 0, 0, 10, 1.5f},    {10, 1, 10, 20, 1},
        {15, 1, 10, 20, 1.5f},  {30, 2, 20, 40, 1.5f},  {39, 2, 20, 40, 1.95f},
        {40, 3, 40, 40, 1.95f}, {45, 3, 40, 40, 1.95f},
    };
    Keys::Acc = 1;
    Keys::Wisil = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kmh << " km/h");
        float before = bus->pitch;
        SetSpeed(c.kmh);
        Frame();
        EXPECT_NEAR(bus->CurrentSpeed, c.kmh, 1e-3f);
        EXPECT_EQ(bus->i, c.gear);
        EXPECT_FLOAT_EQ(bus->gearMinValue, c.min);
        EXPECT_FLOAT_EQ(bus->gearMaxValue, c.max);
        EXPECT_NEAR(bus->pitch, c.pitch, 1e-4f);
        // Below top speed the sound carries the pitch of the frame before.
        if (c.kmh < 40) {
            EXPECT_FLOAT_EQ(Sound("Car/EN")->pitch, before);
        }
    }
}

TEST_F(BackWheelTest, ModelsSpinWithTheRearWheelsOnlyBelowTopSpeed) {
    Keys::Acc = 1;
    WheelAt("Car/WBL")->rpm = 60;  // one turn a second: 6 degrees a frame
    WheelAt("Car/WBR")->rpm = -30;
    WheelAt("Car/WFL")->rpm = 500;  // the front models do not follow their own wheels
    auto spun = [&](const char* model) { return SpunAboutX(*Find(model)); };
    SetSpeed(20);
    Frame();
    EXPECT_NEAR(spun("Car/MBL"), 6, 0.01f);
    EXPECT_NEAR(spun("Car/MFL"), 6, 0.01f);
    EXPECT_NEAR(spun("Car/MBR"), -3, 0.01f);
    EXPECT_NEAR(spun("Car/MFR"), -3, 0.01f);

    SetSpeed(40);
    Frame();
    EXPECT_NEAR(spun("Car/MBL"), 6, 0.01f);
    EXPECT_FLOAT_EQ(WheelAt("Car/WBL")->motorTorque, 0);
    SetSpeed(39);
    Frame();
    EXPECT_NEAR(spun("Car/MBL"), 12, 0.01f);
    EXPECT_FLOAT_EQ(WheelAt("Car/WBL")->motorTorque, 800);
}

TEST_F(BackWheelTest, KeyboardAxisSteersTheFrontWheels) {
    engine::Input::SetAxis("Horizontal", -0.5f);
    Frame();
    EXPECT_FLOAT_EQ(WheelAt("Car/WFL")->steerAngle, -15);
    EXPECT_FLOAT_EQ(WheelAt("Car/WFR")->steerAngle, -15);
    EXPECT_FLOAT_EQ(WheelAt("Car/WBL")->steerAngle, 0);
}

TEST_F(BackWheelTest, SoundOperationsFollowTheChosenEngineSound) {
    auto* en = Sound("Car/EN");
    auto* turbo = Sound("Car/Turbo");
    for (int wisil : {0, 1, 2}) {
        SCOPED_TRACE(wisil);
        Keys::Wisil = wisil;
        Frame();
        bool plain = wisil == 1;
        // Without clips the sources cannot sound; a play still counts and a stop ends it.
        unsigned enPlays = en->playCount(), turboPlays = turbo->playCount();
        bus->ENplay();
        EXPECT_EQ(en->playCount() - enPlays, plain ? 1u : 0u);
        EXPECT_EQ(turbo->playCount() - turboPlays, plain ? 0u : 1u);
        bus->VolSet();
        EXPECT_FLOAT_EQ(en->volume, plain ? 0.1f : 0);
        EXPECT_FLOAT_EQ(turbo->volume, plain ? 0 : 0.1f);
        bus->EngStop();
        EXPECT_FLOAT_EQ(en->volume, 0);
        EXPECT_FLOAT_EQ(turbo->volume, 0);
        bus->ENStop();
        EXPECT_FALSE(en->isPlaying());
        EXPECT_FALSE(turbo->isPlaying());
    }
}

}  // namespace

namespace {

using namespace drivetest;

class DriveTrainWithoutBodyTest : public DriveScene {};

// A drive train on an object without a rigid body says so and keeps the vehicle still.
TEST_F(DriveTrainWithoutBodyTest, MissingBodyIsReportedAndReadsAsStanding) {
    std::vector<std::string> errors;
    int listener = engine::Log::AddListener([&](engine::LogLevel level, const std::string& text) {
        if (level == engine::LogLevel::Error) errors.push_back(text);
    });
    Load(R"({"objects": [{"name": "Shed", "components": [
        {"type": "BackWheel", "fields": {"gearRatio": [10]}}]}]})");
    engine::Log::RemoveListener(listener);
    auto* bus = Find("Shed")->GetComponent<game::BackWheel>();
    game::Keys::Acc = 1;
    Frame();
    EXPECT_FLOAT_EQ(bus->CurrentSpeed, 0);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find("BackWheel on \"Shed\" has no RigidBody"), std::string::npos)
        << errors.front();
}

}  // namespace
