// A front-end fixture loaded from tests/fixtures/frontend, with the shared state as at process
// start, an empty store, the network up and the intercity scene list.
#pragma once

#include <string>

#include "../support/GameTest.h"
#include "platform/engine/Engine.h"
#include "platform/services/Platform.h"

namespace frontendtest {

class FrontendTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Network::SetReach(engine::Network::Reachability::ViaLocalAreaNetwork);
        engine::Engine::Get().SetEdition("intercity");
    }
    void TearDown() override {
        engine::Network::SetReach(engine::Network::Reachability::ViaLocalAreaNetwork);
        engine::Engine::Get().SetEdition("intercity");
        GameTest::TearDown();
    }
    // Loads the fixture as scene `index` and runs its first frame, which starts every behaviour.
    static void Load(const std::string& name, int index = 0) {
        engine::Engine::Get().LoadSceneFile(
            std::string(INTERCITY_TEST_FIXTURES) + "/frontend/" + name + ".json", index);
        Frame();
    }
    static engine::GameObject* Find(const std::string& path) {
        engine::GameObject* o = engine::Engine::Get().scene()->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    static bool Shown(const std::string& path) { return Find(path)->activeSelf(); }
    static int Quality() { return engine::Engine::Get().QualityLevel(); }
};

}  // namespace frontendtest
