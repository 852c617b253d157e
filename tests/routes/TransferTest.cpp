// The transfers at the region edges, each on a small region scene of its own: a transfer volume,
// the behaviour it names the start through, hidden loading pictures, the vehicle and a walker.
// Every build index of the test's edition is an empty scene, so a load shows as the new index.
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

constexpr int kLastIndex = 16;

int Get(const char* name) {
    return engine::SharedState::Find(name)->Get().AsInt();
}
void Put(const char* name, int v) {
    engine::SharedState::Find(name)->Set(engine::Value::Int(v));
}

// How a transfer shows its loading picture.
enum class Picture { Image, Canvas, None };

struct Edge {
    const char* cls;
    Picture picture;
    bool number;         // has the unread Scenenumber
    const char* callee;  // the behaviour it names the start through, or null
};

class TransferTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        dir_ = std::filesystem::path(::testing::TempDir()) /
               ("intercity_transfers_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_);
        std::string list;
        for (int i = 0; i <= kLastIndex; ++i)
            list += (i ? ", " : "") + std::string("\"") + std::to_string(i) + "\": \"empty.json\"";
        Write("editions.json", "{\"intercity\": {" + list + "}}");
        Write("empty.json", "{\"objects\": []}");
        Engine::Get().SetAssetsDir(dir_.string());
        Engine::Get().SetEdition("intercity");
        listener_ = engine::Log::AddListener([this](engine::LogLevel level, const std::string& t) {
            if (level == engine::LogLevel::Error) errors_.push_back(t);
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener_);
        GameTest::TearDown();
        std::filesystem::remove_all(dir_);
    }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
    }

    // The region scene at build index `index` with `edge` at its border, started by one frame.
    // `withCallee` false leaves out the behaviour the transfer calls.
    void Open(const Edge& edge, int index, bool withCallee = true) {
        std::string fields;
        auto add = [&](const std::string& f) { fields += (fields.empty() ? "" : ", ") + f; };
        if (edge.number) add("\"Scenenumber\": 99");
        if (edge.picture == Picture::Image) add("\"LoadingImage\": \"/LoadingImage\"");
        if (edge.picture == Picture::Canvas) add("\"LoadingCanvas\": \"/LoadingCanvas\"");
        std::string callee;
        if (edge.callee && withCallee)
            callee = R"(, {"name": "Starts", "components": [{"type": ")" +
                     std::string(edge.callee) + R"("}]})";
        Write("edge.json", R"({"objects": [
            {"name": "Edge", "components": [
                {"type": "Collider", "shape": "box", "size": [12, 4, 2], "trigger": true},
                {"type": ")" + std::string(edge.cls) +
                               R"(", "fields": {)" + fields + R"(}}]},
            {"name": "LoadingImage", "active": false},
            {"name": "LoadingCanvas", "components": [{"type": "Canvas", "enabled": false}]},
            {"name": "Bus", "tag": "Finish"},
            {"name": "Walker", "tag": "Player"})" +
                               callee + "]}");
        Engine::Get().LoadSceneFile((dir_ / "edge.json").string(), index);
        Frame();
        errors_.clear();
    }
    GameObject& Object(const char* name) const { return *Engine::Get().scene()->Find(name); }
    void Enter(const char* body) {
        Engine::Get().DeliverTrigger(Object("Edge"), Object(body), true);
    }
    bool ImageShown() const { return Object("LoadingImage").activeSelf(); }
    bool CanvasEnabled() const {
        return Object("LoadingCanvas").GetComponent<engine::Canvas>()->enabled;
    }
    static int Scene() { return Engine::Get().ActiveSceneIndex(); }

    // A walker entering changes nothing: no picture, no load, no start code.
    void ExpectWalkerChangesNothing(int index) {
        Put("CarSelect.CarType", 1);
        Put("GarageScript.BusType", 1);
        Enter("Walker");
        EXPECT_FALSE(ImageShown());
        EXPECT_FALSE(CanvasEnabled());
        EXPECT_FALSE(Engine::Get().LoadPending());
        EXPECT_EQ(Get("CarSelect.CarType"), 1);
        EXPECT_EQ(Get("GarageScript.BusType"), 1);
        Frame();
        EXPECT_EQ(Scene(), index);
    }

    // The vehicle enters: the picture at once, the start code before the scene goes, the
    // target scene after the frame; `code` names the variable expected to change.
    void ExpectTransfer(const Edge& edge, int from, int to, const char* code, int value) {
        ExpectWalkerChangesNothing(from);
        Enter("Bus");
        EXPECT_EQ(ImageShown(), edge.picture == Picture::Image);
        EXPECT_EQ(CanvasEnabled(), edge.picture == Picture::Canvas);
        EXPECT_EQ(Scene(), from);  // the load waits for the end of the frame
        EXPECT_EQ(Get(code), value);
        const char* other =
            std::string(code) == "CarSelect.CarType" ? "GarageScript.BusType" : "CarSelect.CarType";
        EXPECT_EQ(Get(other), 1);
        Frame();
        EXPECT_EQ(Scene(), to);
        EXPECT_TRUE(errors_.empty()) << errors_.front();
    }

    std::filesystem::path dir_;
    int listener_ = 0;
    std::vector<std::string> errors_;
};

// The fourteen-town transfers: where each one leads from, where to, and the start it names.
struct TownCase {
    Edge edge;
    int from;
    int to;  // absolute build index, or from + 1 / from - 1 for the chains
    int carType;
};

const TownCase kTownCases[] = {
    // Along the chains, away from Jaffna (open) and back (close).
    {{"EndTrigger", Picture::Image, true, nullptr}, 6, 7, 2},        // Matale to Kandy
    {{"StartTrigger", Picture::Image, true, "CarSelect"}, 8, 7, 3},  // Nuwara Eliya to Kandy
    // Onto the branches, entered at their open start.
    {{"AAAAA", Picture::Image, true, "CarSelect"}, 3, 13, 2},
    {{"VavuniaMannarama", Picture::Image, true, "CarSelect"}, 4, 14, 2},
    {{"Vavniyatrinco", Picture::Image, false, "CarSelect"}, 4, 15, 2},
    {{"AnuRadapuraStartTrigger", Picture::Image, false, "CarSelect"}, 5, 9, 2},
    {{"KanKuru", Picture::Image, false, "CarSelect"}, 7, 11, 2},
    // Off the branches, at the junctions of Kilinochchi, Vavuniya, Kandy and Anuradhapura.
    {{"MullativuTrigger", Picture::Image, true, "CarSelect"}, 13, 3, 4},
    {{"ManVav", Picture::Image, false, "CarSelect"}, 14, 4, 4},
    {{"KuruKan", Picture::Image, false, "CarSelect"}, 11, 7, 4},
    {{"TrinVav", Picture::Image, false, "CarSelect"}, 15, 4, 5},
    {{"PoloAnu", Picture::Image, false, "CarSelect"}, 9, 5, 5},
};

TEST_F(TransferTest, EachFourteenTownTransferLoadsItsNeighbourAndNamesTheStart) {
    for (const TownCase& c : kTownCases) {
        SCOPED_TRACE(c.edge.cls);
        Put("RouteSelect.RouteNumber", 57);
        Open(c.edge, c.from);
        ExpectTransfer(c.edge, c.from, c.to, "CarSelect.CarType", c.carType);
        EXPECT_EQ(Get("RouteSelect.RouteNumber"), 57);
    }
}

// The chain transfers go one index on or back from wherever they stand: Vavuniya is entered at
// its open start from Kilinochchi (3) and at its close start from Anuradhapura (5).
TEST_F(TransferTest, TheChainTransfersLeadOnFromTheSceneTheyStandIn) {
    const Edge end{"EndTrigger", Picture::Image, true, nullptr};
    const Edge start{"StartTrigger", Picture::Image, true, "CarSelect"};
    for (int from : {2, 3, 5, 9, 11}) {
        SCOPED_TRACE(from);
        Open(end, from);
        ExpectTransfer(end, from, from + 1, "CarSelect.CarType", 2);
    }
    for (int from : {3, 5, 10, 12}) {
        SCOPED_TRACE(from);
        Open(start, from);
        ExpectTransfer(start, from, from - 1, "CarSelect.CarType", 3);
    }
}

// The eleven-town transfers name the garage bus's start and leave the vehicle's alone.
struct ElevenCase {
    Edge edge;
    int from;
    int to;
    int busType;
};

const ElevenCase kElevenCases[] = {
    {{"KiliVav", Picture::Canvas, false, nullptr}, 4, 6, 2},
    {{"MataleEnd", Picture::Canvas, false, "GarageScript"}, 12, 9, 2},
    {{"AMendTrigger", Picture::Canvas, false, "GarageScript"}, 13, 12, 2},
    {{"AnuMate", Picture::Canvas, false, "GarageScript"}, 9, 12, 2},
    {{"VavMannar", Picture::Canvas, false, "GarageScript"}, 6, 7, 2},
    {{"Mt", Picture::Canvas, false, "GarageScript"}, 12, 9, 3},
    {{"VavuniayaStrat", Picture::Canvas, false, "GarageScript"}, 6, 4, 3},
    {{"JactionStart", Picture::Canvas, true, nullptr}, 10, 9, 4},
    {{"MULKIL", Picture::Canvas, true, "GarageScript"}, 5, 4, 4},
};

TEST_F(TransferTest, EachElevenTownTransferLoadsItsNeighbourAndNamesTheBusStart) {
    for (const ElevenCase& c : kElevenCases) {
        SCOPED_TRACE(c.edge.cls);
        Open(c.edge, c.from);
        ExpectTransfer(c.edge, c.from, c.to, "GarageScript.BusType", c.busType);
    }
    const Edge back{"MULKIL", Picture::Canvas, true, "GarageScript"};
    Open(back, 11);
    ExpectTransfer(back, 11, 10, "GarageScript.BusType", 4);
}

TEST_F(TransferTest, TheWayBackToTheMenuLoadsSceneZeroAndShowsNothing) {
    const Edge home{"MissionTrigger", Picture::None, false, nullptr};
    Open(home, 7);
    ExpectTransfer(home, 7, 0, "CarSelect.CarType", 1);
}

// A region scene without the behaviour its transfer calls still leads on, and says which
// transfer missed which behaviour; the transfers that write their start need none.
TEST_F(TransferTest, AMissingStartBehaviourIsLoggedAndTheLoadStillHappens) {
    const Edge edges[] = {
        {"AAAAA", Picture::Image, true, "CarSelect"},
        {"MULKIL", Picture::Canvas, true, "GarageScript"},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.cls);
        Put("CarSelect.CarType", 1);
        Put("GarageScript.BusType", 1);
        Open(edge, 5, false);
        Enter("Bus");
        EXPECT_EQ(Get("CarSelect.CarType"), 1);
        EXPECT_EQ(Get("GarageScript.BusType"), 1);
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find(edge.cls), std::string::npos) << errors_[0];
        EXPECT_NE(errors_[0].find(std::string("no ") + edge.callee), std::string::npos)
            << errors_[0];
        Frame();
        EXPECT_NE(Scene(), 5);
    }
}

}  // namespace
