// The livery screen of the two-bus garage: the two livery pickers with the gallery bridge's
// stand-in answering, and the panel's button timings.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../support/GameTest.h"
#include "app/GameClasses.h"
#include "game/Game.h"
#include "garage/BusOneLivery.h"
#include "garage/BusTwoLivery.h"
#include "garage/LiveryPick.h"
#include "garage/SkinPanel.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Shared.h"
#include "platform/services/Gallery.h"

namespace {

using engine::Engine;
namespace Gallery = engine::Gallery;

class LiveryScreen : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Application::Reset();
        Gallery::SetPermission(Gallery::Permission::Granted);
        // Called for its side effect: it removes a pick still queued by an earlier test, which
        // would otherwise answer this test's first request.
        Gallery::TakeNextPick();
        Gallery::Cancel();
        // The lambda holds this fixture's address, so TearDown has to remove it before the fixture
        // is destroyed.
        listener_ = engine::Log::AddListener([this](engine::LogLevel level, const std::string& l) {
            if (level == engine::LogLevel::Info) info.push_back(l);
        });
        Engine::Get().LoadSceneFile(
            std::string(INTERCITY_TEST_FIXTURES) + "/garage/livery_screen.json", 2);
        Frame();
        // Drops what loading and the first frame logged, so a test sees just the lines its own
        // actions cause.
        info.clear();
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener_);
        GameTest::TearDown();
    }
    void Frame() { Engine::Get().Frame(Engine::kHeadlessFrame); }
    void Run(double seconds) {
        // Steps whole frames, so it can overshoot by up to one frame. The small tolerance stops
        // rounding in the summed frame times from adding an extra frame at the end.
        double end = Engine::Get().time() + seconds;
        while (Engine::Get().time() < end - 1e-6) Frame();
    }
    // Matches the whole line exactly; a line with extra text around it does not count.
    bool Logged(const std::string& line) const {
        for (const std::string& l : info)
            if (l == line) return true;
        return false;
    }

    std::vector<std::string> info;
    int listener_ = -1;
};

// Both buses, one row each: how to press each button and where its choice goes.
struct Bus {
    const char* name;
    // Plain function pointers suffice because the lambdas capture nothing. Each looks its
    // component up when called, so the table can be built before a scene exists and survives scene
    // reloads.
    void (*pick)();
    void (*apply)();
    void (*reset)();
    const char* pathKey;
    const char* switchKey;
    // References to the pickers' static values, so a row reads the current value each time instead
    // of one copied at start-up.
    const engine::Shared<std::string>& path;
    const engine::Shared<int>& type;
};
const Bus kBuses[] = {
    {"bus one", [] { engine::FindObjectOfType<game::BusOneLivery>()->PickImage(512); },
     [] { engine::FindObjectOfType<game::BusOneLivery>()->Apply(); },
     [] { engine::FindObjectOfType<game::BusOneLivery>()->Reset(); }, "APaths", "ATypes",
     game::BusOneLivery::APath, game::BusOneLivery::AType},
    {"bus two", [] { engine::FindObjectOfType<game::BusTwoLivery>()->PickImage(512); },
     [] { engine::FindObjectOfType<game::BusTwoLivery>()->Apply(); },
     [] { engine::FindObjectOfType<game::BusTwoLivery>()->Reset(); }, "BPaths", "BTypes",
     game::BusTwoLivery::BPath, game::BusTwoLivery::BType},
};

TEST_F(LiveryScreen, APickIsStoredAndTheSwitchAppliesAndResetsIt) {
    // Both passes share one scene and one store; what bus one wrote is still there when bus two
    // runs.
    for (const Bus& b : kBuses) {
        SCOPED_TRACE(b.name);
        // Without this, bus one's identical log lines would satisfy the checks for bus two.
        info.clear();
        Gallery::SetNextPick({false, true, "/pictures/red bus.png"});
        b.pick();
        EXPECT_TRUE(Logged("Permission result: Granted"));
        // The permission line is logged inside the call, but the picture arrives with the next
        // frame. On the second pass this also shows that bus one's picks did not land under bus
        // two's key.
        EXPECT_EQ(game::Prefs().GetString(b.pathKey), "") << "the pick comes later";
        Frame();
        EXPECT_TRUE(Logged("Image path: /pictures/red bus.png"));
        EXPECT_EQ(game::Prefs().GetString(b.pathKey), "/pictures/red bus.png");
        EXPECT_EQ(b.path.get(), "/pictures/red bus.png");

        b.apply();
        // No frame runs between the press and these checks, so Apply must write both the store and
        // the shared value itself. Applied is 1 and reset is 2.
        EXPECT_EQ(game::Prefs().GetInt(b.switchKey), 1);
        EXPECT_EQ(b.type.get(), 1);
        b.reset();
        EXPECT_EQ(game::Prefs().GetInt(b.switchKey), 2);
        EXPECT_EQ(game::Prefs().GetString(b.pathKey), "/pictures/red bus.png");

        // A second pick replaces the path and leaves the switch.
        Gallery::SetNextPick({false, true, "/pictures/blue.png"});
        b.pick();
        Frame();
        EXPECT_EQ(game::Prefs().GetString(b.pathKey), "/pictures/blue.png");
        EXPECT_EQ(game::Prefs().GetInt(b.switchKey), 2);
    }
    EXPECT_EQ(game::Prefs().GetString("APaths"), "/pictures/blue.png") << "one bus each";
}

// Writes the store directly, bypassing the pickers, so the shared values can change only through
// the per-frame copy. A deleted key must come through as an empty path, not as the last one seen.
TEST_F(LiveryScreen, EveryFrameTheSharedStateFollowsTheStore) {
    game::Prefs().SetString("APaths", "/a.png");
    game::Prefs().SetInt("ATypes", 1);
    game::Prefs().SetString("BPaths", "/b.png");
    game::Prefs().SetInt("BTypes", 2);
    Frame();
    EXPECT_EQ(game::BusOneLivery::APath.get(), "/a.png");
    EXPECT_EQ(game::BusOneLivery::AType.get(), 1);
    EXPECT_EQ(game::BusTwoLivery::BPath.get(), "/b.png");
    EXPECT_EQ(game::BusTwoLivery::BType.get(), 2);
    game::Prefs().Delete("APaths");
    Frame();
    EXPECT_EQ(game::BusOneLivery::APath.get(), "");
}

// What the gallery answers besides a picture never touches the stored path.
TEST_F(LiveryScreen, CancelRefusalOrLeavingTheSceneKeepsThePath) {
    game::Prefs().SetString("APaths", "/kept.png");
    struct Case {
        const char* name;
        Gallery::Permission permission;
        Gallery::NextPick next;
        bool leave;  // the scene is left before the answer arrives
        const char* logged;
    } cases[] = {
        {"cancel",
         Gallery::Permission::Granted,
         {true, true, ""},
         false,
         "Permission result: Granted"},
        {"nothing queued", Gallery::Permission::Granted, {}, false, "Permission result: Granted"},
        {"denied",
         Gallery::Permission::Denied,
         {false, true, "/new.png"},
         false,
         "Permission result: Denied"},
        {"should ask",
         Gallery::Permission::ShouldAsk,
         {false, true, "/new.png"},
         false,
         "Permission result: ShouldAsk"},
        {"scene left",
         Gallery::Permission::Granted,
         {false, true, "/new.png"},
         true,
         "Permission result: Granted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info.clear();
        Gallery::SetPermission(c.permission);
        // A refused request may leave its pick queued; dropping it keeps "/new.png" from answering
        // a later case.
        Gallery::TakeNextPick();
        // The "nothing queued" case has a default pick whose set flag is false, so the gallery is
        // left with no answer to give.
        if (c.next.set) Gallery::SetNextPick(c.next);
        engine::FindObjectOfType<game::BusOneLivery>()->PickImage(0);
        if (c.leave)
            Engine::Get().LoadSceneFile(
                std::string(INTERCITY_TEST_FIXTURES) + "/garage/livery_screen.json", 2);
        // An accepted pick lands after one frame; the second gives a late answer the chance to
        // show itself.
        Frame();
        Frame();
        EXPECT_TRUE(Logged(c.logged));
        for (const std::string& l : info) EXPECT_EQ(l.find("Image path"), std::string::npos);
        EXPECT_EQ(game::Prefs().GetString("APaths"), "/kept.png");
    }
}

TEST_F(LiveryScreen, EachTemplateButtonOpensItsOwnBusPage) {
    engine::FindObjectOfType<game::BusOneLivery>()->BusOneLiveryTemplate();
    engine::FindObjectOfType<game::BusTwoLivery>()->BusOneLiveryTemplate();
    const auto& opened = engine::Application::OpenedUrls();
    // Stops the test here if the count is wrong, since the next lines index both entries. The
    // order follows the two calls above.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0].find("bus-one"), std::string::npos) << opened[0];
    EXPECT_NE(opened[1].find("bus-two"), std::string::npos) << opened[1];
}

// The template pages are settings of the scene: anything but an https address is refused with
// an error line naming the bus instead of being handed to the browser.
TEST_F(LiveryScreen, TemplateLinkThatIsNotHttpsOpensNothing) {
    struct Bus {
        const char* name;
        // Points into the live component, so each bad link can be written straight into it. The
        // scene must not be reloaded while these pointers are in use.
        std::string* link;
        std::function<void()> open;
    };
    auto* one = engine::FindObjectOfType<game::BusOneLivery>();
    auto* two = engine::FindObjectOfType<game::BusTwoLivery>();
    const Bus buses[] = {{"bus one", &one->TemplateLink, [one] { one->BusOneLiveryTemplate(); }},
                         {"bus two", &two->TemplateLink, [two] { two->BusOneLiveryTemplate(); }}};
    for (const Bus& bus : buses) {
        for (const char* link : {"", "http://example.org/t.png", "file:///etc/passwd"}) {
            SCOPED_TRACE(std::string(bus.name) + " " + link);
            engine::Application::Reset();
            std::vector<std::string> errors;
            int l = engine::Log::AddListener([&](engine::LogLevel level, const std::string& t) {
                if (level == engine::LogLevel::Error) errors.push_back(t);
            });
            *bus.link = link;
            bus.open();
            // The listener refers to this pass's local list, so it goes before the assertions: a
            // failing ASSERT returns at once and would leave it registered with a dangling
            // reference.
            engine::Log::RemoveListener(l);
            EXPECT_TRUE(engine::Application::OpenedUrls().empty());
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find("Livery template"), std::string::npos) << errors[0];
            EXPECT_NE(errors[0].find(bus.name), std::string::npos) << errors[0];
        }
    }
}

TEST_F(LiveryScreen, ApplyComesUpTwoSecondsAfterTheFirstPress) {
    game::SkinPanel& panel = *engine::FindObjectOfType<game::SkinPanel>();
    auto shown = [](const game::ObjectRef& o) { return o->activeSelf(); };
    panel.Button();
    Run(1);
    panel.Button();  // Apply is still hidden: the buttons stay away
    for (auto* o : {&panel.Addlivery, &panel.Reset, &panel.Template}) EXPECT_FALSE(shown(*o));
    // Now 1.9 s after the first press, and 2.1 s after the next run. Had the second press at 1 s
    // restarted the wait, Apply would stay hidden until 3 s.
    Run(0.9);
    EXPECT_FALSE(shown(panel.Apply));
    Run(0.2);
    EXPECT_TRUE(shown(panel.Apply)) << "2 s after the first press";

    panel.Button();  // with Apply shown: the buttons come back
    for (auto* o : {&panel.Addlivery, &panel.Reset, &panel.Template}) EXPECT_TRUE(shown(*o));
    EXPECT_FALSE(shown(panel.Apply));
    // The second press came at 1 s, so its call is due at 3 s, after the third press at about 2.1
    // s hid Apply again.
    Run(3);
    EXPECT_TRUE(shown(panel.Apply)) << "the second press's call, scheduled while hidden";
}

TEST_F(LiveryScreen, TheFinishScreenShowsLoadingForFiveSeconds) {
    game::SkinPanel& panel = *engine::FindObjectOfType<game::SkinPanel>();
    panel.ApplyBtn();
    EXPECT_FALSE(panel.MainCanvas->enabled);
    EXPECT_TRUE(panel.FinishCanvas->enabled);
    panel.OKbtn();
    EXPECT_FALSE(panel.OK->activeSelf());
    EXPECT_TRUE(panel.Loading->activeSelf());
    // Checks at 4.9 s and 5.1 s bracket the five-second wait, leaving room for frame rounding.
    Run(4.9);
    EXPECT_TRUE(panel.FinishCanvas->enabled);
    Run(0.2);
    EXPECT_TRUE(panel.MainCanvas->enabled);
    EXPECT_FALSE(panel.FinishCanvas->enabled);
    EXPECT_TRUE(panel.OK->activeSelf());
    EXPECT_FALSE(panel.Loading->activeSelf());
}

// The customisers keep their picked path in a field of their own.
struct PathProbe : public game::Behaviour {
    std::string LinkPath;
    // Passes a member pointer, so the shared helper writes the path into this object's field as
    // well as under the given key.
    void PickImage(int) { game::PickLiveryImage(*this, &PathProbe::LinkPath, "ProbePath"); }
    static void Describe(engine::ClassInfo<PathProbe>& c) {
        c.Field("LinkPath", &PathProbe::LinkPath).Op("PickImage", &PathProbe::PickImage);
    }
};

TEST_F(LiveryScreen, APathKeptInAFieldIsSetAndStored) {
    // The registry can outlive a test, so a repeated run in the same process must not register the
    // type twice. It has to be known before the scene naming it is loaded.
    if (!engine::Registry::Find("PathProbe")) engine::Registry::Register<PathProbe>("PathProbe");
    std::string file = ::testing::TempDir() + "path_probe.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(file)
        << R"({"scene": "probe", "objects": [{"name": "P", "components": [{"type": "PathProbe"}]}]})";
    Engine::Get().LoadSceneFile(file, 2);
    Frame();
    Gallery::SetNextPick({false, true, "/pictures/van.png"});
    engine::FindObjectOfType<PathProbe>()->PickImage(0);
    Frame();
    EXPECT_EQ(engine::FindObjectOfType<PathProbe>()->LinkPath, "/pictures/van.png");
    EXPECT_EQ(game::Prefs().GetString("ProbePath"), "/pictures/van.png");
    EXPECT_TRUE(Logged("Image path: /pictures/van.png"));
}

}  // namespace
