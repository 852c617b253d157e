// A fixture scene of tests/fixtures/weather loaded into the engine with the game's classes
// registered, the shared state as at process start and an empty store.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../support/GameTest.h"
#include "app/GameClasses.h"
#include "game/Game.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Shared.h"

namespace weathertest {

using engine::Engine;
using engine::GameObject;

class WeatherScene : public gametest::GameTest {
protected:
    // Loads the fixture without running a frame, so a test can change the scene's look first.
    void Open(const std::string& fixture) {
        Engine::Get().LoadSceneFile(std::string(INTERCITY_TEST_FIXTURES) + "/weather/" + fixture,
                                    2);
    }
    // Loads the fixture and runs its first frame, which starts every behaviour.
    void Load(const std::string& fixture) {
        Open(fixture);
        Frame();
    }
    double Now() const { return Engine::Get().time(); }
    size_t Pending() const { return Engine::Get().scheduler().Pending(); }

    engine::Scene& S() const { return *Engine::Get().scene(); }
    engine::Environment& Env() const { return S().environment; }
    // "/A/B" or "A/B" from the scene's roots.
    GameObject* Find(const std::string& path) const {
        GameObject* o = S().Find(path[0] == '/' ? path.substr(1) : path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    bool Shown(const std::string& path) const { return Find(path)->activeSelf(); }
    engine::Material* Mat(const std::string& name) const {
        engine::Material* m = S().FindMaterial(name);
        EXPECT_NE(m, nullptr) << name;
        return m;
    }
    std::string SkyName() const { return Env().skybox ? Env().skybox->name : "(none)"; }
    engine::AudioSource& Audio(const std::string& path) const {
        return *Find(path)->GetComponent<engine::AudioSource>();
    }
    engine::Light& Light(const std::string& path) const {
        return *Find(path)->GetComponent<engine::Light>();
    }
    engine::MeshRenderer& Mesh(const std::string& path) const {
        return *Find(path)->GetComponent<engine::MeshRenderer>();
    }
    // The body at `body` drives into the trigger volume at `path`.
    void Enter(const std::string& path, const std::string& body = "/Bus") {
        Engine::Get().DeliverTrigger(*Find(path), *Find(body), true);
    }
};

}  // namespace weathertest
