// The transfer that takes its target from the scene: the scene and start it is given, only for
// the vehicle, and a clear refusal for a target that is not an eleven-town region or a start
// the bus placer does not know.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/GameTest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Shared.h"

namespace {

using engine::Engine;
using engine::GameObject;

// Drives a BusTransfer through a small scene written to disk for each case: a trigger box, a
// loading canvas that starts disabled, a tagged vehicle and a tagged walker. Open writes and loads
// that scene, Enter delivers a trigger event to the edge, and the tests then read the canvas, the
// pending load and the shared start code. The start code is looked up by name in the shared state,
// not in the scene. A log listener gathers errors, and Open clears them after its first frame, so
// a test sees just what entering the edge raised.
int BusType() {
    return engine::SharedState::Find("GarageScript.BusType")->Get().AsInt();
}

class BusTransferTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The process id keeps test processes running side by side out of each other's folder.
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("intercity_bus_transfer_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        std::string list;
        // Scenes 0 to 16 are listed, the refused numbers 0, 2 and 14 among them, so a refusal
        // cannot be put down to a number missing from the list.
        for (int i = 0; i <= 16; ++i)
            list += (i ? ", " : "") + std::string("\"") + std::to_string(i) + "\": \"empty.json\"";
        Write("editions.json", "{\"classic\": {" + list + "}}");
        Write("empty.json", "{\"objects\": []}");
        Engine::Get().SetAssetsDir(dir_.string());
        Engine::Get().SetEdition("classic");
        listener_ = engine::Log::AddListener([this](engine::LogLevel level, const std::string& t) {
            if (level == engine::LogLevel::Error) errors_.push_back(t);
        });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture does.
        engine::Log::RemoveListener(listener_);
        GameTest::TearDown();
        std::filesystem::remove_all(dir_);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
    }
    void Open(int scene, int placement) {
        Write("edge.json", R"({"objects": [
            {"name": "Edge", "components": [
                {"type": "Collider", "shape": "box", "size": [12, 4, 2], "trigger": true},
                {"type": "BusTransfer", "fields": {"Scene": )" +
                               std::to_string(scene) + R"(, "Placement": )" +
                               std::to_string(placement) + R"(,
                    "LoadingCanvas": "/LoadingCanvas"}}]},
            {"name": "LoadingCanvas", "components": [{"type": "Canvas", "enabled": false}]},
            {"name": "Bus", "tag": "Finish"},
            {"name": "Walker", "tag": "Player"}]})");
        // Loaded as scene 9, so that arriving at scene 10 shows as a change of index.
        Engine::Get().LoadSceneFile((dir_ / "edge.json").string(), 9);
        Frame();
        errors_.clear();
    }
    GameObject& Object(const char* name) const { return *Engine::Get().scene()->Find(name); }
    void Enter(const char* body) {
        Engine::Get().DeliverTrigger(Object("Edge"), Object(body), true);
    }
    bool CanvasEnabled() const {
        return Object("LoadingCanvas").GetComponent<engine::Canvas>()->enabled;
    }

    std::filesystem::path dir_;
    int listener_ = 0;
    std::vector<std::string> errors_;
};

TEST_F(BusTransferTest, LeadsTheVehicleToItsSceneAndStart) {
    Open(10, 2);  // Anuradhapura to Polonnaruwa, at the open start
    Enter("Walker");
    EXPECT_FALSE(CanvasEnabled());
    EXPECT_FALSE(Engine::Get().LoadPending());
    EXPECT_EQ(BusType(), 0);
    Enter("Bus");
    EXPECT_TRUE(CanvasEnabled());
    EXPECT_EQ(BusType(), 2);
    // Until this frame the old scene is still in place, which is why its canvas could be read
    // above.
    Frame();
    EXPECT_EQ(Engine::Get().ActiveSceneIndex(), 10);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(BusTransferTest, RefusesATargetOutsideTheElevenTownsOrAnUnknownStart) {
    struct Case {
        int scene, placement;
    };
    // The first three pair a good start with a bad scene; the last two pair a good scene with 0
    // and 6, just outside starts 1 to 5.
    for (Case c : {Case{0, 2}, Case{2, 2}, Case{14, 2}, Case{10, 0}, Case{10, 6}}) {
        SCOPED_TRACE(std::to_string(c.scene) + ", " + std::to_string(c.placement));
        // The code begins at 1, which no case uses as its placement, so a refused transfer that
        // still wrote its start would be seen.
        engine::SharedState::Find("GarageScript.BusType")->Set(engine::Value::Int(1));
        Open(c.scene, c.placement);
        Enter("Bus");
        EXPECT_FALSE(CanvasEnabled());
        EXPECT_FALSE(Engine::Get().LoadPending());
        EXPECT_EQ(BusType(), 1);
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find("BusTransfer: scene " + std::to_string(c.scene)),
                  std::string::npos);
    }
}

}  // namespace
