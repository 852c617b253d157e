// A fixture scene of tests/fixtures/lights loaded into the engine with the game's classes
// registered, the shared state as at process start and an empty store; and a check that walks
// a lamp loop through one whole period against its table.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/GameTest.h"
#include "app/GameClasses.h"
#include "game/Game.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Shared.h"

namespace lightstest {

using engine::Engine;
using engine::GameObject;

// One step of a loop as the table gives it: the lamps it shows ('1') and hides ('0'), in the
// order of the group, the operation that follows and after how long.
struct LoopStep {
    const char* op;
    const char* picture;
    const char* next;
    double delay;
};

class VehicleLightScene : public gametest::GameTest {
protected:
    // Loads the fixture and runs its first frame, which starts every behaviour.
    void Load(const std::string& fixture) {
        Engine::Get().LoadSceneFile(std::string(INTERCITY_TEST_FIXTURES) + "/lights/" + fixture, 2);
        Frame();
    }
    GameObject* Find(const std::string& path) const {
        GameObject* o = Engine::Get().scene()->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    bool Shown(const std::string& path) const { return Find(path)->activeSelf(); }
    // The lamps of `group` named `lamps`, as '1' for shown and '0' for hidden.
    std::string Picture(const std::string& group, const std::vector<std::string>& lamps) const {
        std::string p;
        for (const std::string& l : lamps) p += Shown(group + "/" + l) ? '1' : '0';
        return p;
    }
    // The timed calls waiting for the behaviour of class `cls` whose operation is one of `ops`.
    static std::vector<std::string> PendingOf(const std::string& cls,
                                              const std::vector<LoopStep>& ops) {
        std::vector<std::string> names;
        for (const engine::TimedCall& c : Engine::Get().scheduler().Snapshot()) {
            if (cls != c.target->TypeName()) continue;
            for (const LoopStep& s : ops)
                if (c.op->name == s.op) names.push_back(c.op->name);
        }
        return names;
    }

    // Walks the loop of `cls` that sets the lamps `lamps` of `group` through one whole period
    // and back to its first step. The scene has just started, so the first step has run. Each
    // step must show its picture for its whole time, with exactly one call of the loop waiting,
    // for the step the table names; the next step must come on the first frame its delay allows.
    void CheckLoop(const std::string& cls, const std::string& group,
                   const std::vector<std::string>& lamps, const std::vector<LoopStep>& table) {
        const double frame = Engine::kHeadlessFrame;
        for (size_t k = 0; k <= table.size(); ++k) {
            const LoopStep& step = table[k % table.size()];
            SCOPED_TRACE(cls + "." + step.op);
            std::vector<std::string> pending = PendingOf(cls, table);
            ASSERT_EQ(pending, std::vector<std::string>{step.next});
            double began = Engine::Get().time();
            int frames = 0;
            while (PendingOf(cls, table) == pending) {
                EXPECT_EQ(Picture(group, lamps), step.picture) << "frame " << frames;
                Frame();
                ASSERT_LT(++frames, 1000) << "the loop stopped";
            }
            double lasted = Engine::Get().time() - began;
            EXPECT_GE(lasted, step.delay - 1e-6);
            EXPECT_LT(lasted, step.delay + frame + 1e-6);
        }
    }
};

}  // namespace lightstest
