// The scene's physics components on the simulation: a car on its wheels drives into a trigger
// volume, hidden bodies leave the world, and the game can place a body where it likes.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/SceneLoader.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsScene.h"

namespace {

using namespace engine;

// The counters are static so that a test can read them without holding the component. SetUp zeroes
// both counts, which would otherwise carry over from the test before.
struct Gate : Behaviour {
    static inline int enters = 0, exits = 0;
    static inline std::string lastTag;
    void OnTriggerEnter(GameObject& other) override {
        ++enters;
        lastTag = other.tag;
    }
    void OnTriggerExit(GameObject&) override { ++exits; }
    static void Describe(ClassInfo<Gate>&) {}
};

struct Driver : Behaviour {
    std::vector<Ref<WheelCollider>> Rear;
    float Torque = 0;
    // Steps only calls physics.Step, so the test calls this itself before each step to bring the
    // torque to the wheels.
    void FixedUpdate() override {
        for (auto& w : Rear) w->motorTorque = Torque;
    }
    static void Describe(ClassInfo<Driver>& c) {
        c.Field("Rear", &Driver::Rear).Field("Torque", &Driver::Torque);
    }
};

// The gate is 2 m deep around z = 25, so its near face is at z = 24. The car's box reaches 2 m
// ahead of its origin, so the enter is due with the origin near z = 22.
const char* kScene = R"({
  "objects": [
    {"name": "Ground", "components": [{"type": "Collider", "shape": "box", "size": [200, 1, 400], "center": [0, -0.5, 0]}]},
    {"name": "Car", "tag": "Finish", "position": [0, 1.2, 0], "components": [
        {"type": "RigidBody", "mass": 1200, "centerOfMass": [0, -0.3, 0]},
        {"type": "Collider", "shape": "box", "size": [1.8, 1, 4]},
        {"type": "Driver", "fields": {"Rear": ["Car/RL", "Car/RR"], "Torque": 900}}],
     "children": [
        {"name": "FL", "position": [-0.8, -0.4, 1.4], "components": [{"type": "WheelCollider", "radius": 0.35}]},
        {"name": "FR", "position": [0.8, -0.4, 1.4], "components": [{"type": "WheelCollider", "radius": 0.35}]},
        {"name": "RL", "position": [-0.8, -0.4, -1.4], "components": [{"type": "WheelCollider", "radius": 0.35}]},
        {"name": "RR", "position": [0.8, -0.4, -1.4], "components": [{"type": "WheelCollider", "radius": 0.35}]}]},
    {"name": "Gate", "position": [0, 1, 25], "components": [
        {"type": "Collider", "shape": "box", "size": [10, 4, 2], "trigger": true},
        {"type": "Gate"}]}
  ]
})";

class PhysicsSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture is built anew for each test, but the flag lives as long as the process, so
        // the types are registered once. That comes before LoadText because the scene text names
        // both of them.
        static bool registered = false;
        if (!registered) {
            Registry::Register<Gate>("Gate");
            Registry::Register<Driver>("Driver");
            registered = true;
        }
        Gate::enters = Gate::exits = 0;
        Engine::Get().Reset();
        Engine::Get().SetPhysics(&physics);
        scene = SceneLoader::LoadText(kScene, "car.json", Engine::Get());
        physics.SceneLoaded(*scene);
        car = scene->Find("Car");
    }
    // Physics lets go of the scene while its objects still exist, and the engine drops its pointer
    // before the fixture that owns physics is destroyed.
    void TearDown() override {
        physics.SceneUnloading(*scene);
        Engine::Get().SetPhysics(nullptr);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) physics.Step(Engine::kFixedStep);
    }

    // Members are destroyed in reverse order, so the scene goes first and physics outlives it.
    PhysicsScene physics;
    std::unique_ptr<Scene> scene;
    GameObject* car = nullptr;
};

TEST_F(PhysicsSceneTest, DrivenCarReachesTheGateOnce) {
    Driver* d = car->GetComponent<Driver>();
    for (int i = 0; i < 400 && Gate::enters == 0; ++i) {
        d->FixedUpdate();
        Steps(1);
    }
    EXPECT_EQ(Gate::enters, 1);
    EXPECT_EQ(Gate::lastTag, "Finish");
    EXPECT_GT(car->position().z, 20.0f);
    EXPECT_NEAR(car->position().x, 0.0f, 0.5f);
    auto* rl = scene->Find("Car/RL")->GetComponent<WheelCollider>();
    EXPECT_GT(rl->rpm, 0.0f);
    EXPECT_TRUE(rl->isGrounded);
    EXPECT_GT(car->GetComponent<RigidBody>()->SpeedKmh(), 5.0f);
    // The wheel's pose follows the car.
    EXPECT_NEAR(rl->worldPosition.z, car->position().z - 1.4f, 0.3f);
}

TEST_F(PhysicsSceneTest, HiddenBodyLeavesTheWorldAndComesBack) {
    Steps(50);
    Vec3 rest = car->position();
    car->SetActive(false);
    // The speed is given while the car is hidden. The 50 steps that follow must leave z alone, and
    // the motion shows only once the car is active again.
    car->GetComponent<RigidBody>()->SetVelocity({0, 0, 10});
    Steps(50);
    EXPECT_NEAR(car->position().z, rest.z, 1e-3f);
    car->SetActive(true);
    Steps(5);
    EXPECT_GT(car->position().z, rest.z);
}

TEST_F(PhysicsSceneTest, PlacingTheObjectMovesTheBody) {
    Steps(10);
    // Still above the ground, which spans 100 m to each side in x and 200 m in z, so the wheels
    // find a surface at the new place.
    car->SetPosition({30, 1.2f, -50});
    car->SetEulerAngles({0, 90, 0});
    Steps(30);
    EXPECT_NEAR(car->position().x, 30.0f, 0.2f);
    EXPECT_NEAR(car->position().z, -50.0f, 0.2f);
    EXPECT_NEAR(car->eulerAngles().y, 90.0f, 2.0f);
    EXPECT_LT(car->position().y, 1.2f);  // settled onto its wheels
}

}  // namespace
