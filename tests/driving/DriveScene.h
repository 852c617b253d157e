// A vehicle fixture for the drive-train tests: a body on four (or six) wheels with wheel
// models, lamps and engine sounds, written from JSON text and loaded into the engine. Without
// a physics scene the body's velocity and the wheels' rpm are plain values the test sets.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/GameClasses.h"
#include "game/Game.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Shared.h"
#include "platform/input/Input.h"

namespace drivetest {

using engine::Engine;
using engine::GameObject;

// Four physics wheels WFL, WFR, WBL, WBR, four models MFL, MFR, MBL, MBR, lamps and sounds,
// all children of "Car"; `behaviour` is the drive train's component JSON.
inline std::string FourWheeler(const std::string& behaviour) {
    return R"({"objects": [
      {"name": "Ground", "components": [{"type": "Collider", "shape": "box", "size": [200, 1, 400], "center": [0, -0.5, 0]}]},
      {"name": "Car", "position": [0, 1.2, 0], "components": [
        {"type": "RigidBody", "mass": 1200},
        {"type": "Collider", "shape": "box", "size": [1.8, 1, 4]},
        {"type": "AudioSource"},
        )" +
           behaviour + R"(],
       "children": [
        {"name": "WFL", "position": [-0.8, -0.4, 1.4], "components": [{"type": "WheelCollider", "radius": 0.35}]},
        {"name": "WFR", "position": [0.8, -0.4, 1.4], "components": [{"type": "WheelCollider", "radius": 0.35}]},
        {"name": "WBL", "position": [-0.8, -0.4, -1.4], "components": [{"type": "WheelCollider", "radius": 0.35}]},
        {"name": "WBR", "position": [0.8, -0.4, -1.4], "components": [{"type": "WheelCollider", "radius": 0.35}]},
        {"name": "MFL"}, {"name": "MFR"}, {"name": "MBL"}, {"name": "MBR"},
        {"name": "Extra1"}, {"name": "Extra2"},
        {"name": "BrakeLamps"}, {"name": "ReverseLamps"}, {"name": "UI"},
        {"name": "EN", "components": [{"type": "AudioSource"}]},
        {"name": "Turbo", "components": [{"type": "AudioSource"}]},
        {"name": "Vol", "components": [{"type": "AudioSource"}]}]}
    ]})";
}

// How far a model has turned about its own X axis, in degrees (nose down is positive).
inline float SpunAboutX(const GameObject& model) {
    engine::Vec3 z = model.localRotation() * engine::Vec3{0, 0, 1};
    return std::atan2(-z.y, z.z) * 180.0f / 3.14159265f;
}

class DriveScene : public ::testing::Test {
protected:
    void SetUp() override {
        app::RegisterGameClasses();
        engine::SharedState::ResetAll();
        engine::Input::Reset();
        Engine::Get().Reset();
        Engine::Get().SetAssetsDir(INTERCITY_TEST_ASSETS);
    }
    void TearDown() override {
        Engine::Get().UnloadScene();
        engine::Input::Reset();
    }
    // Loads the scene text and runs its first frame, which starts every behaviour.
    void Load(const std::string& json) {
        // One file per test and process: CTest runs the tests side by side.
        std::string file = ::testing::TempDir() + "drive_" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                           std::to_string(::getpid()) + ".json";
        std::ofstream(file) << json;
        Engine::Get().LoadSceneFile(file, 2);
        std::remove(file.c_str());
        Frame();
    }
    void Frame() { Engine::Get().Frame(Engine::kHeadlessFrame); }
    GameObject* Find(const std::string& path) const {
        GameObject* o = Engine::Get().scene()->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    template <class T>
    T* Component(const std::string& path) const {
        T* c = Find(path)->GetComponent<T>();
        EXPECT_NE(c, nullptr) << path;
        return c;
    }
    engine::WheelCollider* WheelAt(const std::string& path) const {
        return Component<engine::WheelCollider>(path);
    }
    engine::AudioSource* Sound(const std::string& path) const {
        return Component<engine::AudioSource>(path);
    }
    engine::RigidBody* Body() const { return Component<engine::RigidBody>("Car"); }
    // Sets the body's speed along its nose, in km/h.
    void SetSpeed(float kmh) { Body()->SetVelocity({0, 0, kmh / 3.6f}); }
};

}  // namespace drivetest
