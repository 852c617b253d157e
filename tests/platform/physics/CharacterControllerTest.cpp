// The walking body on the simulation: it walks where it faces, stops at walls and slides along
// them, climbs low steps but not high ones, falls off edges, stands on and rides what is
// under it, turns with the mouse only while the right button is held, and stays put hidden.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/physics/Body.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsScene.h"

namespace {

using namespace engine;

// A floor at y = 0, the walker at the origin facing +Z, and what the case puts around it.
std::string Scene(const std::string& extra, const char* walkerAt = "[0, 0, 0]") {
    return R"({"objects": [
  {"name": "Floor", "components": [{"type": "Collider", "shape": "box", "size": [100, 1, 100],
                                   "center": [0, -0.5, 0]}]},
  {"name": "Walker", "position": )" +
           std::string(walkerAt) + R"(, "components": [
    {"type": "CharacterController", "radius": 0.35, "height": 1.8, "speed": 3.5,
     "stepHeight": 0.35},
    {"type": "Collider", "shape": "capsule", "radius": 0.35, "height": 1.8, "center": [0, 0.9, 0]}]})" +
           extra + "]}";
}

// A box collider by its lowest corner and size.
std::string Box(const char* name, Vec3 min, Vec3 size, const char* more = "") {
    Vec3 c = min + size * 0.5f;
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  R"(, {"name": "%s", "position": [%g, %g, %g], "components": [%s
                       {"type": "Collider", "shape": "box", "size": [%g, %g, %g]}]})",
                  name, c.x, c.y, c.z, more, size.x, size.y, size.z);
    return buf;
}

class Walking : public ::testing::Test {
protected:
    void SetUp() override { Engine::Get().Reset(); }
    void TearDown() override {
        if (scene) physics.SceneUnloading(*scene);
        Input::Reset();
    }
    void Load(const std::string& text) {
        if (scene) physics.SceneUnloading(*scene);
        scene = SceneLoader::LoadText(text, "walk.json", Engine::Get());
        physics.SceneLoaded(*scene);
        walker = scene->Find("Walker");
        controller = walker->GetComponent<CharacterController>();
    }
    void Seconds(float s) {
        for (int i = 0; i < int(s / Engine::kFixedStep + 0.5f); ++i) {
            physics.BeforeSteps(Engine::kFixedStep);
            physics.Step(Engine::kFixedStep);
        }
    }

    PhysicsScene physics;
    std::unique_ptr<engine::Scene> scene;
    GameObject* walker = nullptr;
    CharacterController* controller = nullptr;
};

TEST_F(Walking, WalksWhereItFacesAtItsSpeedOnTheFloor) {
    Load(Scene(""));
    Seconds(0.2f);  // settles on the floor
    EXPECT_TRUE(controller->isGrounded);
    walker->SetEulerAngles({0, 90, 0});  // facing +X
    Input::SetAxis("Vertical", 1);
    Seconds(1);
    EXPECT_NEAR(walker->position().x, 3.5f, 0.1f);
    EXPECT_NEAR(walker->position().z, 0, 0.01f);
    EXPECT_NEAR(walker->position().y, 0, 0.03f);
    EXPECT_NEAR(controller->velocity.x, 3.5f, 0.05f);
    EXPECT_TRUE(controller->isGrounded);
    // Left Shift runs.
    Input::SetKey("Left Shift", true);
    Seconds(1);
    EXPECT_NEAR(walker->position().x, 3.5f + 6, 0.2f);
}

TEST_F(Walking, WallsStopItAndItSlidesAlongThem) {
    // A wall across +Z whose face is at z = 2.
    Load(Scene(Box("Wall", {-20, 0, 2}, {40, 3, 1})));
    Input::SetAxis("Vertical", 1);
    Input::SetAxis("Horizontal", 1);  // into the wall at 45 degrees
    Seconds(3);
    EXPECT_NEAR(walker->position().z, 2 - 0.35f, 0.03f);
    // The part of the move along the wall goes on: speed * cos 45 for most of the time.
    EXPECT_GT(walker->position().x, 5.5f);
    EXPECT_NEAR(walker->position().y, 0, 0.03f);
}

TEST_F(Walking, ClimbsLowStepsButNotHighOnes) {
    struct Case {
        float step;
        bool climbs;
    };
    for (Case c : {Case{0.3f, true}, Case{1.0f, false}}) {
        SCOPED_TRACE(c.step);
        Load(Scene(Box("Step", {-5, 0, 1.5f}, {10, c.step, 10})));
        Input::SetAxis("Vertical", 1);
        Seconds(2);
        if (c.climbs) {
            EXPECT_NEAR(walker->position().y, c.step, 0.03f);
            EXPECT_NEAR(walker->position().z, 7, 0.3f);
            EXPECT_TRUE(controller->isGrounded);
        } else {
            EXPECT_NEAR(walker->position().y, 0, 0.03f);
            EXPECT_NEAR(walker->position().z, 1.5f - 0.35f, 0.03f);
        }
    }
}

TEST_F(Walking, FallsOffAnEdgeAndLands) {
    // On a 3 m high block that ends at z = 1.
    Load(Scene(Box("Block", {-5, 0, -5}, {10, 3, 6})));
    walker->SetPosition({0, 3, 0});
    Seconds(0.2f);
    EXPECT_NEAR(walker->position().y, 3, 0.03f);
    EXPECT_TRUE(controller->isGrounded);
    Input::SetAxis("Vertical", 1);
    Seconds(0.6f);  // over the edge after about 0.4 s
    EXPECT_FALSE(controller->isGrounded);
    EXPECT_LT(walker->position().y, 2.8f);
    EXPECT_LT(controller->velocity.y, -1);
    Input::SetAxis("Vertical", 0);
    Seconds(1.5f);
    EXPECT_NEAR(walker->position().y, 0, 0.03f);
    EXPECT_TRUE(controller->isGrounded);
}

TEST_F(Walking, StandsOnBodiesAndRidesThoseThatMove) {
    Load(Scene(
        Box("Crate", {-1, 0, 1}, {2, 0.3f, 2}, R"({"type": "RigidBody", "mass": 500},)") +
        Box("Lift", {-1, 0, -6}, {2, 0.2f, 2}, R"({"type": "RigidBody", "kinematic": true},)")));
    Input::SetAxis("Vertical", 1);
    Seconds(0.6f);  // up onto the crate, a dynamic body
    Input::SetAxis("Vertical", 0);
    Seconds(0.5f);
    EXPECT_NEAR(walker->position().y, 0.3f, 0.04f);
    EXPECT_TRUE(controller->isGrounded);

    // Placed on the moving platform, it travels with it; being placed is no speed.
    walker->SetPosition({0, 0.2f, -5});
    Seconds(0.02f);
    EXPECT_LT(controller->velocity.Length(), 1);
    Seconds(0.2f);
    RigidBody* lift = scene->Find("Lift")->GetComponent<RigidBody>();
    lift->SetVelocity({2, 0, 0});
    Seconds(1);
    EXPECT_NEAR(walker->position().x, 2, 0.1f);
    EXPECT_NEAR(walker->position().y, 0.2f, 0.04f);
}

TEST_F(Walking, TurnsWithTheMouseOnlyWhileTheRightButtonIsHeld) {
    Load(Scene(""));
    Input::SetAxis("Mouse X", 10);  // mouseTurn 2.5 degrees a unit
    Seconds(0.02f);
    EXPECT_NEAR(walker->eulerAngles().y, 0, 1e-3f);
    Input::SetMouseButton(1, true);
    Seconds(0.02f);
    EXPECT_NEAR(walker->eulerAngles().y, 25, 1e-2f);
}

TEST_F(Walking, HiddenItNeitherMovesNorCollides) {
    Load(Scene(Box("Wall", {-20, 0, 2}, {40, 3, 1})));
    Seconds(0.2f);
    walker->SetActive(false);
    Input::SetAxis("Vertical", 1);
    Seconds(1);
    EXPECT_NEAR(walker->position().z, 0, 1e-4f);
    EXPECT_EQ(controller->velocity, Vec3());
    // Shown again somewhere else (a door), it starts from there.
    walker->SetPosition({0, 0.5f, 5});
    walker->SetActive(true);
    Input::SetAxis("Vertical", 0);
    Seconds(0.5f);
    EXPECT_NEAR(walker->position().z, 5, 1e-3f);
    EXPECT_NEAR(walker->position().y, 0, 0.03f);
}

TEST_F(Walking, PlacedHalfInsideAWallItIsPushedOut) {
    Load(Scene(Box("Wall", {-20, 0, 2}, {40, 3, 1})));
    walker->SetPosition({0, 0, 1.9f});  // the capsule's front 0.25 m into the wall
    Seconds(0.1f);
    EXPECT_NEAR(walker->position().z, 2 - 0.35f, 0.03f);
    EXPECT_NEAR(walker->position().y, 0, 0.03f);
}

}  // namespace
