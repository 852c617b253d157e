// A fixture scene of tests/fixtures/vehicles loaded into the engine with the Bullet physics
// scene, the game's classes registered and the shared state as at process start.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/GameClasses.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Shared.h"
#include "platform/physics/PhysicsScene.h"

namespace vehicletest {

using engine::Engine;
using engine::GameObject;

class VehicleScene : public ::testing::Test {
protected:
    void SetUp() override {
        app::RegisterGameClasses();
        engine::SharedState::ResetAll();
        Engine::Get().Reset();
        Engine::Get().SetAssetsDir(INTERCITY_TEST_ASSETS);
        Engine::Get().SetPhysics(&physics);
    }
    void TearDown() override {
        Engine::Get().UnloadScene();
        Engine::Get().SetPhysics(nullptr);
    }
    // From time 0, so that the first frame runs starts but no physics step.
    void Load(const std::string& fixture) {
        Engine::Get().Reset();
        Engine::Get().LoadSceneFile(std::string(INTERCITY_TEST_FIXTURES) + "/vehicles/" + fixture,
                                    2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Get().Frame(Engine::kHeadlessFrame);
    }
    GameObject* Find(const std::string& path) const {
        GameObject* o = Engine::Get().scene()->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }

    engine::PhysicsScene physics;
};

inline void ExpectNear(const engine::Vec3& got, const engine::Vec3& want, float within) {
    EXPECT_NEAR(got.x, want.x, within);
    EXPECT_NEAR(got.y, want.y, within);
    EXPECT_NEAR(got.z, want.z, within);
}

// Euler angles compared as angles: -45 and 315 are the same turn.
inline void ExpectSameAngles(const engine::Vec3& got, const engine::Vec3& want, float within) {
    auto diff = [](float a, float b) { return std::remainder(a - b, 360.0f); };
    EXPECT_NEAR(diff(got.x, want.x), 0.0f, within) << got.x << " vs " << want.x;
    EXPECT_NEAR(diff(got.y, want.y), 0.0f, within) << got.y << " vs " << want.y;
    EXPECT_NEAR(diff(got.z, want.z), 0.0f, within) << got.z << " vs " << want.z;
}

}  // namespace vehicletest
