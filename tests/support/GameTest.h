// What every test of the game's behaviours starts from: the game's classes registered, the
// shared state as at process start, a fresh engine reading the game's assets and an empty
// store; and stepping frames of the scene a test loads.
#pragma once

#include <gtest/gtest.h>

#include "app/GameClasses.h"
#include "game/Game.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Shared.h"

namespace gametest {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::RegisterGameClasses();
        engine::SharedState::ResetAll();
        engine::Engine::Get().Reset();
        engine::Engine::Get().SetAssetsDir(INTERCITY_TEST_ASSETS);
        game::Prefs().Clear();
    }
    void TearDown() override {
        engine::Engine::Get().UnloadScene();
        game::Prefs().Clear();
    }
    static void Frame(float dt = engine::Engine::kHeadlessFrame) {
        engine::Engine::Get().Frame(dt);
    }
    // Frames until that much game time has passed.
    static void Run(double seconds, float dt = engine::Engine::kHeadlessFrame) {
        double end = engine::Engine::Get().time() + seconds;
        while (engine::Engine::Get().time() < end - 1e-6) Frame(dt);
    }
};

}  // namespace gametest
