// The trip chooser of the menu scene, driven through its on-screen controls: for every ordered
// pair of towns, the route number, the road segments lit on the map and the fare badge shown.
// Expectations come from the test's own copy of the network: route numbers by counting the pairs
// in order (Jaffna's thirteen first), paths by the test's own walk of the road tree.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "app/GameClasses.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Shared.h"
#include "platform/render/Render.h"
#include "platform/ui/Ui.h"

namespace {

using engine::Engine;
using engine::GameObject;

struct Town {
    const char* op;  // as the operations spell it
    const char* name;
};
const std::vector<Town> kTowns = {{"Jaffna", "Jaffna"},
                                  {"Kilinochchi", "Kilinochchi"},
                                  {"Mullativu", "Mullativu"},
                                  {"Vavunia", "Vavuniya"},
                                  {"Mannar", "Mannar"},
                                  {"Trincomalee", "Trincomalee"},
                                  {"Anuradhapura", "Anuradhapura"},
                                  {"Polonnaruwa", "Polonnaruwa"},
                                  {"Batticaloa", "Batticaloa"},
                                  {"Matale", "Matale"},
                                  {"Kandy", "Kandy"},
                                  {"Kurunegala", "Kurunegala"},
                                  {"Puttalama", "Puttalama"},
                                  {"NuwaraEliya", "Nuwara Eliya"}};

// Segment A to M and the towns it joins (numbered 1 to 14 as above).
struct Road {
    char segment;
    int a, b;
};
const std::vector<Road> kRoads = {{'A', 1, 2},  {'B', 2, 3},   {'C', 2, 4},   {'D', 4, 5},
                                  {'E', 4, 6},  {'F', 4, 7},   {'G', 7, 8},   {'H', 8, 9},
                                  {'I', 7, 10}, {'J', 10, 11}, {'K', 11, 12}, {'L', 12, 13},
                                  {'M', 11, 14}};

const std::vector<std::string> kFares = {"OneH",  "TwoH", "ThreeH", "ForeH",
                                         "FiveH", "SixH", "SevenH"};

// The segments on the one path from `from` to `to`.
std::string PathSegments(int from, int to) {
    std::function<bool(int, int, std::string&)> walk = [&](int at, int cameFrom,
                                                           std::string& path) {
        if (at == to) return true;
        for (const Road& r : kRoads) {
            int next = r.a == at ? r.b : r.b == at ? r.a : 0;
            if (!next || next == cameFrom) continue;
            path.push_back(r.segment);
            if (walk(next, at, path)) return true;
            path.pop_back();
        }
        return false;
    };
    std::string path;
    walk(from, 0, path);
    return path;
}

class RouteSelectTest : public ::testing::Test {
protected:
    void SetUp() override {
        app::RegisterGameClasses();
        engine::SharedState::ResetAll();
        Engine::Get().Reset();
        Engine::Get().SetAssetsDir(INTERCITY_TEST_ASSETS);
        OpenChooser();
    }
    void TearDown() override { Engine::Get().UnloadScene(); }

    // The menu scene freshly loaded, on the origin map.
    void OpenChooser() {
        Engine::Get().LoadSceneFile("scenes/intercity/menu.json", 0);
        Engine::Get().Frame(Engine::kHeadlessFrame);
        chooser_ = Behaviour("RouteSelect");
        ASSERT_NE(chooser_, nullptr);
        // From the main page through the carousel to the origin map, as a player gets there.
        Click("CarSelect.BusSelect");
        Click("CarSelect.PlayButton");
    }

    static engine::Behaviour* Behaviour(const std::string& cls) {
        for (engine::Behaviour* b : Engine::Get().scene()->behaviours)
            if (b->classInfo()->name == cls) return b;
        return nullptr;
    }
    // Presses and releases the usable control bound to `binding`.
    static void Click(const std::string& binding) {
        std::string why = "none is bound to it";
        for (auto& o : Engine::Get().scene()->objects)
            if (auto* b = o->GetComponent<engine::Button>(); b && b->Binds(binding)) {
                if (!engine::Ui::Usable(*o, &why)) continue;
                b->Press();
                b->Release();
                return;
            }
        ADD_FAILURE() << "no usable control for " << binding << ": " << why;
    }
    GameObject* Field(const std::string& name) const {
        const engine::FieldInfo* f = chooser_->classInfo()->FindField(name);
        if (!f) {
            ADD_FAILURE() << "RouteSelect has no field " << name;
            return nullptr;
        }
        auto* o = static_cast<GameObject*>(f->get(*chooser_, 0));
        EXPECT_NE(o, nullptr) << name << " is not set in the menu scene";
        return o;
    }
    static int RouteNumber() {
        return engine::SharedState::Find("RouteSelect.RouteNumber")->Get().AsInt();
    }

    engine::Behaviour* chooser_ = nullptr;
};

TEST_F(RouteSelectTest, TheTestsOwnNetworkAgreesWithTheExamplesOfTheRules) {
    EXPECT_EQ(PathSegments(1, 14), "ACFIJM");  // Jaffna to Nuwara Eliya
    EXPECT_EQ(PathSegments(9, 1), "HGFCA");    // Batticaloa to Jaffna
    EXPECT_EQ(PathSegments(12, 13), "L");      // Kurunegala to Puttalama
    EXPECT_EQ(PathSegments(1, 13).size(), 7u);
}

TEST_F(RouteSelectTest, EveryPairGivesItsRouteItsLitSegmentsAndItsFare) {
    int route = 0;
    for (int o = 1; o <= 14; ++o)
        for (int d = 1; d <= 14; ++d) {
            if (d == o) continue;
            ++route;
            SCOPED_TRACE(std::string(kTowns[o - 1].name) + " to " + kTowns[d - 1].name);
            Click("RouteSelect.Reset");
            Click(std::string("RouteSelect.One") + kTowns[o - 1].op);
            Click(std::string("RouteSelect.Two") + kTowns[d - 1].op);

            EXPECT_EQ(RouteNumber(), route);
            std::string lit = PathSegments(o, d);
            for (const Road& r : kRoads)
                EXPECT_EQ(Field(std::string(1, r.segment))->activeInHierarchy(),
                          lit.find(r.segment) != std::string::npos)
                    << "segment " << r.segment;
            for (size_t n = 1; n <= kFares.size(); ++n)
                EXPECT_EQ(Field(kFares[n - 1])->activeInHierarchy(), n == lit.size())
                    << kFares[n - 1];
            EXPECT_TRUE(Field("PlayBtn")->activeInHierarchy());
        }
    EXPECT_EQ(route, 182);
}

// The scene's half of the map: each segment object draws its own road, each badge its fare.
TEST_F(RouteSelectTest, SegmentsDrawTheirRoadAndBadgesTheirFare) {
    for (const Road& r : kRoads) {
        auto* image = Field(std::string(1, r.segment))->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr) << r.segment;
        ASSERT_NE(image->texture, nullptr) << r.segment;
        std::string want = "textures/map/segment_";
        want += static_cast<char>(std::tolower(r.segment));
        EXPECT_EQ(image->texture->source, want + ".png");
    }
    for (size_t n = 1; n <= kFares.size(); ++n) {
        GameObject* fare = nullptr;
        for (GameObject* c : Field(kFares[n - 1])->children())
            if (c->name == "Fare") fare = c;
        ASSERT_NE(fare, nullptr) << kFares[n - 1];
        EXPECT_EQ(fare->GetComponent<engine::Text>()->text, "Fare " + std::to_string(100 * n));
    }
}

TEST_F(RouteSelectTest, PlayPressedTwiceSchedulesTwoLoads) {
    Click("RouteSelect.OneKandy");
    Click("RouteSelect.TwoJaffna");
    Click("RouteSelect.PlayButton");
    Click("RouteSelect.PlayButton");
    int loads = 0;
    for (const engine::TimedCall& c : Engine::Get().scheduler().Snapshot())
        if (c.target == chooser_ && c.op->name == "AB") ++loads;
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(Field("LoadingImage")->activeInHierarchy());
}

// Play loads the origin's region scene; with no origin the load does nothing.
TEST_F(RouteSelectTest, TheLoadGoesToTheOriginsRegionScene) {
    const int kRegionScene[] = {2, 3, 13, 4, 14, 15, 5, 9, 10, 6, 7, 11, 12, 8};
    for (int o = 1; o <= 14; ++o) {
        SCOPED_TRACE(kTowns[o - 1].name);
        OpenChooser();
        Click(std::string("RouteSelect.One") + kTowns[o - 1].op);
        Click(std::string("RouteSelect.Two") + kTowns[o == 1 ? 1 : 0].op);
        chooser_->classInfo()->FindOp("AB")->call(*chooser_, {});
        Engine::Get().Frame(Engine::kHeadlessFrame);
        EXPECT_EQ(Engine::Get().ActiveSceneIndex(), kRegionScene[o - 1]);
    }
    OpenChooser();
    chooser_->classInfo()->FindOp("AB")->call(*chooser_, {});
    Engine::Get().Frame(Engine::kHeadlessFrame);
    EXPECT_EQ(Engine::Get().ActiveSceneIndex(), 0);
    EXPECT_FALSE(Engine::Get().LoadPending());
}

}  // namespace
