// The services' fixture scenes (tests/fixtures/services) loaded into the engine with the game's
// classes registered, the advert stand-in at its defaults and every log line kept.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "../support/GameTest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/services/Platform.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/StandIns.h"

namespace servicetest {

using engine::Engine;
using engine::GameObject;
using engine::LogLevel;

class ServiceScene : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The shipped settings, read afresh, and the stand-in's answers at their defaults.
        engine::ServiceSettings::Forget();
        engine::ServiceSettings::Get();
        engine::Ads::Current() = engine::Ads::Answers{};
        engine::Application::Reset();
        listener_ = engine::Log::AddListener(
            [this](LogLevel level, const std::string& text) { lines.emplace_back(level, text); });
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener_);
        engine::Ads::Current() = engine::Ads::Answers{};
        GameTest::TearDown();
    }
    // Loads the fixture; its first frame starts every behaviour and, at its end, brings the
    // stand-in's first answers.
    void Load(const std::string& fixture) {
        Engine::Get().LoadSceneFile(std::string(INTERCITY_TEST_FIXTURES) + "/services/" + fixture,
                                    fixture == "menu.json" ? 0 : 2);
        lines.clear();  // the engine's own line about the load
        Frame();
    }
    GameObject* Find(const std::string& path) const {
        GameObject* o = Engine::Get().scene()->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // The lines logged since the last call, as "info: ..." and "error: ...".
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        for (auto& [level, text] : lines)
            out.push_back((level == LogLevel::Info ? "info: " : "error: ") + text);
        lines.clear();
        return out;
    }
    std::vector<std::pair<LogLevel, std::string>> lines;

private:
    int listener_ = -1;
};

}  // namespace servicetest
