// The drive train and the denting on the physics simulation: the bus pulls away on the cabin
// throttle, backs up in reverse, holds on the brake, and a wall hit dents its body.
#include "DriveScene.h"
#include "driving/BackWheel.h"
#include "driving/CarDamage.h"
#include "driving/Keys.h"
#include "platform/physics/PhysicsScene.h"

namespace {

using namespace drivetest;
using game::Keys;

const char* kBus = R"({"type": "BackWheel", "fields": {
    "BrakeLights": "/Car/BrakeLamps", "RiverseLights": "/Car/ReverseLamps",
    "WheelBL": "/Car/WBL", "WheelBR": "/Car/WBR", "WheelFL": "/Car/WFL", "WheelFR": "/Car/WFR",
    "BL": "/Car/MBL", "BR": "/Car/MBR", "FL": "/Car/MFL", "FR": "/Car/MFR",
    "topSpeed": 30, "maxTorque": 600, "MaxBrakeTorque": 400000, "gearRatio": [10, 20, 40],
    "EN": "/Car/EN", "Turbo": "/Car/Turbo", "centerOfMass": [0, -0.3, 0]}})";
const char* kDamage =
    R"({"type": "CarDamage", "fields": {"MeshList": ["/Car/Shell"], "demolutionRange": 1.5}})";

class DrivingPhysicsTest : public DriveScene {
protected:
    void SetUp() override {
        DriveScene::SetUp();
        Engine::Get().SetPhysics(&physics);
    }
    void TearDown() override {
        DriveScene::TearDown();
        Engine::Get().SetPhysics(nullptr);
    }
    void Run(int frames) {
        for (int k = 0; k < frames; ++k) Frame();
    }
    engine::PhysicsScene physics;
};

TEST_F(DrivingPhysicsTest, ThrottleReverseAndBrakeMoveTheBus) {
    Load(FourWheeler(kBus));
    GameObject* car = Find("Car");
    Keys::Acc = 2;
    Keys::Brk = 2;
    Run(60);  // settle on the wheels
    float start = car->position().z;

    Keys::Acc = 1;
    Run(180);
    EXPECT_GT(car->position().z, start + 1);
    EXPECT_GT(WheelAt("Car/WBL")->rpm, 0);

    Keys::Acc = 2;
    Keys::Brk = 1;
    Run(240);
    EXPECT_LT(Body()->SpeedKmh(), 1);

    float stopped = car->position().z;
    Keys::Brk = 2;
    Keys::Acc = 3;
    Run(180);
    EXPECT_LT(car->position().z, stopped - 0.5f);
}

TEST_F(DrivingPhysicsTest, DrivingIntoAWallDentsTheFront) {
    std::string scene = FourWheeler(std::string(kBus) + ", " + kDamage);
    // A wall across the road ahead and a shell mesh over the body.
    scene.replace(
        scene.find(R"({"name": "Car")"), 0,
        R"({"name": "Wall", "position": [0, 1, 6], "components": [{"type": "Collider", "shape": "box", "size": [10, 2, 1]}]},
                    )");
    scene.replace(
        scene.find(R"({"name": "MFL"})"), 0,
        R"({"name": "Shell", "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": [1.8, 1, 4]}}]},
                    )");
    Load(scene);
    engine::Mesh* shell = Find("Car/Shell")->GetComponent<engine::MeshRenderer>()->mesh.get();
    std::vector<engine::Vec3> before = shell->vertices;
    Keys::Brk = 2;
    Keys::Acc = 1;
    Run(600);
    EXPECT_GT(Find("Car")->position().z, 3);  // up against the wall, not through it
    EXPECT_LT(Find("Car")->position().z, 4);
    EXPECT_NE(shell->vertices, before);
    engine::Input::SetKey("R", true);
    Frame();
    EXPECT_EQ(shell->vertices, before);
}

}  // namespace
