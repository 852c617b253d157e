// The passenger stops' fixture scene (tests/fixtures/passengers) loaded into the engine with
// the game's classes registered, the shared state as at process start and an empty store.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/GameTest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene.h"

namespace passengertest {

using engine::Engine;
using engine::GameObject;

class PassengerScene : public gametest::GameTest {
protected:
    // Loads the fixture and runs its first frame, which starts every behaviour.
    void Load(const std::string& fixture) {
        Engine::Get().LoadSceneFile(std::string(INTERCITY_TEST_FIXTURES) + "/passengers/" + fixture,
                                    3);
        Frame();
    }
    GameObject* Find(const std::string& path) const {
        GameObject* o = Engine::Get().scene()->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    bool Shown(const std::string& path) const { return Find(path)->activeSelf(); }
    // When the timed call `op` of a behaviour of class `cls` falls due; -1 if none waits.
    static double Due(const std::string& cls, const std::string& op) {
        for (const engine::TimedCall& c : Engine::Get().scheduler().Snapshot())
            if (cls == c.target->TypeName() && c.op->name == op) return c.due;
        return -1;
    }
};

}  // namespace passengertest
