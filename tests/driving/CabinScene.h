// A fixture scene of tests/fixtures/driving loaded into the engine with the game's classes
// registered, the shared state as at process start and an empty store.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../support/GameTest.h"
#include "app/GameClasses.h"
#include "game/Game.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Shared.h"

namespace drivingtest {

using engine::Engine;
using engine::GameObject;

class CabinScene : public gametest::GameTest {
protected:
    // Loads the fixture and runs its first frame, which starts every behaviour.
    void Load(const std::string& fixture) {
        Engine::Get().LoadSceneFile(std::string(INTERCITY_TEST_FIXTURES) + "/driving/" + fixture,
                                    2);
        Frame();
    }
    GameObject* Find(const std::string& path) const {
        GameObject* o = Engine::Get().scene()->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    bool Shown(const std::string& path) const { return Find(path)->activeSelf(); }
};

}  // namespace drivingtest
