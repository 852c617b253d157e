// The eleven-town chooser of the classic edition, driven through the on-screen controls of its
// scene: for every ordered pair of towns the route number, the road segments lit on the map and
// the destination button taken away; then the ways back and on. Route numbers come from the
// test's own count of the pairs, the lit roads from its own walk of the road tree.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../support/GameTest.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Shared.h"
#include "platform/ui/Ui.h"

namespace {

using engine::Engine;
using engine::GameObject;

// The three names are looked up as text, the first two in the controls' bindings and the last
// among the fields of the SelectorMenu behaviour, so they must match those spellings exactly, even
// where one town is spelt differently in each.
struct Town {
    const char* start;   // origin operation
    const char* end;     // destination operation
    const char* button;  // destination button field
};
// Towns 3 to 13.
const std::vector<Town> kTowns = {{"SJaffna", "EJaffna", "Jaf2"},
                                  {"SKilinochchi", "EKilinochchi", "Kilinochchi2"},
                                  {"SMullativu", "EMullativ", "Mullativu2"},
                                  {"SVavniya", "EVavuniya", "Vavuniya2"},
                                  {"SMannar", "EMannar", "Mannar2"},
                                  {"STrincomalee", "ETrincomalee", "Trincomalee2"},
                                  {"SAnuradapura", "EAnuradhapura", "Anuradhapura2"},
                                  {"SPolonnaruwa", "EPolonnaruwa", "Polonnaruwa2"},
                                  {"SBatticaloa", "EBatticaloa", "Batticaloa2"},
                                  {"SMatale", "EMathale", "Matale2"},
                                  {"SKandy", "EKandy", "Kandy2"}};
// Takes a town number from 3 to 13, so that 3 gives the first entry and 13 the last; the index is
// not checked.
const Town& At(int town) {
    return kTowns[town - 3];
}

// The order of the two ends carries no meaning, as the walk follows a road from either one.
struct Road {
    char segment;
    int a, b;
};
// Ten roads join eleven towns without a loop, so just one path links two towns. With a loop, the
// walk below could settle on a longer path or go round without end.
const std::vector<Road> kRoads = {{'A', 3, 4},   {'B', 4, 6},  {'C', 4, 5},  {'D', 6, 7},
                                  {'E', 6, 8},   {'F', 6, 9},  {'G', 9, 12}, {'H', 9, 10},
                                  {'I', 10, 11}, {'j', 12, 13}};
// Each letter doubles as the name of a field of the chooser, which is why the last one must stay
// in lower case.
const std::string kSegments = "ABCDEFGHIj";

// The segments on the path, in the map's order A to j.
std::string Lit(int from, int to) {
    // Depth-first search: path holds the segments from the start to the current town, and a
    // segment that leads to a dead end is taken off again before the next is tried.
    std::function<bool(int, int, std::string&)> walk = [&](int at, int cameFrom,
                                                           std::string& path) {
        if (at == to) return true;
        for (const Road& r : kRoads) {
            // Zero can mean "this road does not touch the town" because town numbers start at 3.
            // Refusing to step straight back is enough to end the search, since the roads form a
            // tree.
            int next = r.a == at ? r.b : r.b == at ? r.a : 0;
            if (!next || next == cameFrom) continue;
            path.push_back(r.segment);
            if (walk(next, at, path)) return true;
            path.pop_back();
        }
        return false;
    };
    std::string path, out;
    walk(from, 0, path);
    // The walk collects segments in travelling order, so they are sorted into map order here: 13
    // to 3 is walked as jGFBA and returned as ABFGj.
    for (char s : kSegments)
        if (path.find(s) != std::string::npos) out += s;
    return out;
}

// The name must be that of a registered shared variable, as the result of the lookup is used
// unchecked.
int Get(const char* name) {
    return engine::SharedState::Find(name)->Get().AsInt();
}

class SelectorMenuTest : public gametest::GameTest {
protected:
    // Tests also call this in mid-run to get an unused chooser, so it has to load the scene anew
    // and look up menu_ again, the former behaviour having belonged to the previous scene.
    void SetUp() override {
        GameTest::SetUp();
        Engine::Get().SetEdition("classic");
        Engine::Get().LoadSceneNow(1);
        Frame();
        for (engine::Behaviour* b : Engine::Get().scene()->behaviours)
            if (b->classInfo()->name == "SelectorMenu") menu_ = b;
        ASSERT_NE(menu_, nullptr);
        Click("SelectorMenu.FirstPlay");
    }

    // Presses the first usable control bound to the operation. If there is none, the failure
    // message gives the last reason a bound control was refused, or says that nothing is bound.
    static void Click(const std::string& binding) {
        std::string why = "none is bound to it";
        for (auto& o : Engine::Get().scene()->objects)
            if (auto* b = o->GetComponent<engine::Button>(); b && b->Binds(binding)) {
                // A refused control does not end the search, since another one may carry the same
                // binding.
                if (!engine::Ui::Usable(*o, &why)) continue;
                b->Press();
                b->Release();
                return;
            }
        ADD_FAILURE() << "no usable control for " << binding << ": " << why;
    }
    // Records a failure and returns null when the field is missing or unset, so callers have to
    // test the pointer.
    GameObject* Field(const std::string& name) const {
        const engine::FieldInfo* f = menu_->classInfo()->FindField(name);
        EXPECT_NE(f, nullptr) << name;
        auto* o = f ? static_cast<GameObject*>(f->get(*menu_, 0)) : nullptr;
        EXPECT_NE(o, nullptr) << name << " is not set in the chooser's scene";
        return o;
    }
    // A missing object counts as hidden, but Field has already recorded the failure, so an
    // expectation of "hidden" cannot pass unnoticed.
    bool Shown(const std::string& field) const {
        GameObject* o = Field(field);
        return o && o->activeSelf();
    }
    // Goes through the letters in the same order as Lit, so the two strings can be compared
    // directly.
    std::string LitNow() const {
        std::string out;
        for (char s : kSegments)
            if (Shown(std::string(1, s))) out += s;
        return out;
    }
    // The origin has to come first, because the route is worked out when the destination is
    // pressed.
    void Choose(int from, int to) {
        SCOPED_TRACE(std::string(At(from).start) + " to " + At(to).end);
        Click(std::string("SelectorMenu.") + At(from).start);
        Click(std::string("SelectorMenu.") + At(to).end);
    }

    engine::Behaviour* menu_ = nullptr;
};

TEST_F(SelectorMenuTest, EveryPairGivesItsRouteAndItsRoads) {
    int route = 0;
    for (int o = 3; o <= 13; ++o)
        for (int e = 3; e <= 13; ++e) {
            if (e == o) continue;
            // Counted after the skip, so each origin takes ten numbers: 3 has 1 to 10, 4 has 11 to
            // 20. For 12 to 6, ninety numbers go to the nine earlier origins and 6 is the fourth
            // destination, which makes 94.
            ++route;
            SCOPED_TRACE("from " + std::to_string(o) + " to " + std::to_string(e));
            EXPECT_TRUE(Shown("Image1"));
            Choose(o, e);
            EXPECT_FALSE(Shown(At(o).button));
            EXPECT_TRUE(Shown("Play"));
            EXPECT_EQ(Get("SelectorMenu.OpenNumber"), o);
            EXPECT_EQ(Get("SelectorMenu.EndNumber"), e);
            EXPECT_EQ(Get("SelectorMenu.RouteNumber"), route);
            EXPECT_EQ(LitNow(), Lit(o, e));
            // A fresh chooser for the next origin: the hidden button stays hidden until then.
            SetUp();
        }
    // Eleven origins with ten destinations each; this guards the loops themselves against leaving
    // out a pair.
    EXPECT_EQ(route, 110);
}

// Routes and roads written out by hand, so that a mistake in the test's own count or walk cannot
// hide behind the same mistake in the chooser.
TEST_F(SelectorMenuTest, TheExamplesOfTheRules) {
    struct Case {
        int from, to, route;
        const char* lit;
    };
    for (const Case& c :
         {Case{12, 6, 94, "FG"}, Case{12, 7, 95, "DFG"}, Case{13, 3, 101, "ABFGj"},
          Case{13, 12, 110, "j"}, Case{3, 13, 10, "ABFGj"}, Case{7, 11, 48, "DFHI"}}) {
        SCOPED_TRACE(c.route);
        // Hidden destination buttons stay hidden, so the cases cannot share a chooser: origin 13
        // takes away Kandy2, which the later trip from 3 to 13 needs.
        SetUp();
        Choose(c.from, c.to);
        EXPECT_EQ(Get("SelectorMenu.RouteNumber"), c.route);
        EXPECT_EQ(LitNow(), c.lit);
    }
}

TEST_F(SelectorMenuTest, ResetKeepsTheRouteTheMapAndTheHiddenButton) {
    Choose(12, 6);  // Matale to Vavuniya
    Click("SelectorMenu.ResetBtn");
    EXPECT_FALSE(Shown("Play"));
    EXPECT_TRUE(Shown("Image1"));
    EXPECT_FALSE(Shown("Image2"));
    EXPECT_EQ(Get("SelectorMenu.RouteNumber"), 94);
    EXPECT_EQ(LitNow(), "FG");
    // A new origin: its own button goes too, Matale's stays away.
    Click("SelectorMenu.SJaffna");
    EXPECT_FALSE(Shown("Matale2"));
    EXPECT_FALSE(Shown("Jaf2"));
    EXPECT_EQ(LitNow(), "FG");  // until the next destination
    Click("SelectorMenu.EKilinochchi");
    EXPECT_EQ(Get("SelectorMenu.RouteNumber"), 1);
    EXPECT_EQ(LitNow(), "A");
}

// Going from ABFGj to AC means that B, F, G and j must go dark as well as C light up, so a chooser
// that only added segments would fail.
TEST_F(SelectorMenuTest, ASecondDestinationRedrawsTheWholeMap) {
    Choose(3, 13);
    ASSERT_EQ(LitNow(), "ABFGj");
    Click("SelectorMenu.EMullativ");
    EXPECT_EQ(Get("SelectorMenu.RouteNumber"), 2);
    EXPECT_EQ(LitNow(), "AC");
}

TEST_F(SelectorMenuTest, NoTripKeepsTheRouteAndLoadsNothing) {
    // The destination is the origin (only through the operation: its button is hidden).
    Choose(3, 4);
    // Called through the class information because Click would refuse the hidden button. Route 1
    // and segment A are what the trip from 3 to 4 left behind.
    menu_->classInfo()->FindOp("EJaffna")->call(*menu_, {});
    EXPECT_EQ(Get("SelectorMenu.RouteNumber"), 1);
    EXPECT_EQ(LitNow(), "A");
    // Zero is no town, so the operation has no trip to load, yet BusType is still expected to
    // become 1.
    engine::SharedState::Find("SelectorMenu.OpenNumber")->Set(engine::Value::Int(0));
    menu_->classInfo()->FindOp("PlayBtnFunction")->call(*menu_, {});
    EXPECT_EQ(Get("GarageScript.BusType"), 1);
    EXPECT_FALSE(Engine::Get().LoadPending());
}

TEST_F(SelectorMenuTest, PlaySwapsTheCanvasesAndLoadsTheOriginAfterFiveSeconds) {
    Choose(7, 11);  // Mannar to Batticaloa
    Click("SelectorMenu.PlaayBtn");
    auto canvas = [](const char* path) {
        return Engine::Get().scene()->Find(path)->GetComponent<engine::Canvas>()->enabled;
    };
    EXPECT_FALSE(canvas("Canvas"));
    EXPECT_TRUE(canvas("LoadingCanvas"));
    // The two runs stop just before and just after the five seconds, at 4.9 and 5.1.
    Run(4.9);
    EXPECT_EQ(Engine::Get().ActiveSceneIndex(), 1);
    // Still 0, which shows that the delayed operation, and not the press, sets the variable.
    EXPECT_EQ(Get("GarageScript.BusType"), 0);
    Run(0.2);
    Frame();
    // The scene index equals the origin's town number, here 7.
    EXPECT_EQ(Engine::Get().ActiveSceneIndex(), 7);
    EXPECT_EQ(Get("GarageScript.BusType"), 1);
    EXPECT_EQ(Get("SelectorMenu.RouteNumber"), 48);
}

TEST_F(SelectorMenuTest, PlayPressedTwiceSchedulesTwoLoads) {
    Choose(3, 4);
    // Taken before the first press, so calls already waiting for other reasons do not count.
    size_t before = Engine::Get().scheduler().Pending();
    Click("SelectorMenu.PlaayBtn");
    // The chooser's canvas is off now, so the second press reaches the operation itself.
    menu_->classInfo()->FindOp("PlaayBtn")->call(*menu_, {});
    EXPECT_EQ(Engine::Get().scheduler().Pending(), before + 2);
}

}  // namespace
