// The bus one garage: the part catalogue, its paint and horn slots, the menu bar that routes
// the arrow keys and previews the horns, and the livery screen's panel flow.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "../support/GameTest.h"
#include "app/GameClasses.h"
#include "game/Game.h"
#include "garage/BusOnegaraj.h"
#include "garage/CarajMenu.h"
#include "garage/GaragManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Shared.h"
#include "platform/services/Gallery.h"

namespace {

using engine::Engine;
using engine::Shared;
using game::BusOnegaraj;
using game::GaragManager;

// The garage fixture loaded as scene 1 with the shared state as at process start, an empty
// store and a fresh gallery stand-in.
class GarageTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Gallery picks and permission are set through static calls, so they outlive one test
        // object. Taking the next pick here and dropping it keeps a pick queued by an earlier test
        // from answering a request in this one.
        engine::Gallery::TakeNextPick();
        engine::Gallery::SetPermission(engine::Gallery::Permission::Granted);
        // The callback captures this fixture and appends to log_, so it may not outlive the test
        // object. The returned id is kept because TearDown needs it to unregister the callback.
        listener_ = engine::Log::AddListener(
            [this](engine::LogLevel, const std::string& line) { log_.push_back(line); });
    }
    void TearDown() override {
        // Unregistered before the base class tears down, so lines logged from there on no longer
        // reach log_, and the log is not left holding a pointer to a destroyed fixture.
        engine::Log::RemoveListener(listener_);
        GameTest::TearDown();
    }
    // Loads the garage and runs its first frame, which starts every behaviour.
    void Load() {
        // The second argument is the scene index. Tests that leave the garage rely on it: they
        // expect index 1 until the timed change and index 0 afterwards.
        Engine::Get().LoadSceneFile(std::string(INTERCITY_TEST_FIXTURES) + "/garage/garage.json",
                                    1);
        // The two components are looked up after this frame, so a test that prepares stored values
        // or MainBtnType has to do so before calling Load, as the start code has already run when
        // Load returns.
        Frame();
        garage_ = engine::FindObjectOfType<BusOnegaraj>();
        menu_ = engine::FindObjectOfType<GaragManager>();
        ASSERT_NE(garage_, nullptr);
        ASSERT_NE(menu_, nullptr);
    }
    void Frame() { Engine::Get().Frame(Engine::kHeadlessFrame); }
    void Run(double seconds) {
        // The end is measured on the engine clock, not by counting frames. The small tolerance
        // stops rounding in the summed frame times from adding an extra frame; otherwise Run can
        // overshoot by up to one frame, which is why timed tests check a little before and a
        // little after a deadline.
        double end = Engine::Get().time() + seconds;
        while (Engine::Get().time() < end - 1e-6) Frame();
    }
    // An operation by the name the scene's buttons use.
    void Call(engine::Behaviour& b, const std::string& op) {
        // Operations are found by their text name, so the odd spellings in the tables below have
        // to match the registered names exactly. The assertion returns before info is dereferenced
        // and prints the name that was not found.
        const engine::OpInfo* info = b.classInfo()->FindOp(op);
        ASSERT_NE(info, nullptr) << op;
        info->call(b, {});
    }
    void Garage(const std::string& op) { Call(*garage_, op); }
    void Menu(const std::string& op) { Call(*menu_, op); }
    // A stored value as the garage finds it: in the store and, after a frame, in shared state.
    void Store(const std::string& key, int value) {
        game::Prefs().SetInt(key, value);
        Frame();
    }
    engine::GameObject* Find(const std::string& path) const {
        // The comparison yields 0 or 1 and serves as the start offset, so one leading slash is
        // dropped: "/Bus/FLone" is looked up as "Bus/FLone", and a path without a slash is passed
        // on whole.
        engine::GameObject* o = Engine::Get().scene()->Find(path.substr(path[0] == '/'));
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // This reads the object's own flag and not that of its parents. A horn highlight can therefore
    // count as shown while the HornPanel around it is switched off.
    bool Shown(const std::string& path) const { return Find(path)->activeSelf(); }
    // The objects of `names` that are shown.
    std::set<std::string> ShownOf(const std::string& parent,
                                  const std::vector<std::string>& names) const {
        // Returning a set lets a test compare the exact group: a part left on by mistake fails the
        // comparison just as a part that did not appear, and the order of the names plays no role.
        std::set<std::string> out;
        for (const std::string& n : names)
            if (Shown(parent + n)) out.insert(n);
        return out;
    }
    engine::Material* Mat(const char* name) const {
        return Engine::Get().scene()->FindMaterial(name);
    }
    bool Logged(const std::string& line) const {
        // Matches a part of a line, so callers may give just a prefix such as "Image path:" to
        // prove that no such line was logged, whatever followed it.
        for (const std::string& l : log_)
            if (l.find(line) != std::string::npos) return true;
        return false;
    }

    // Both point into the loaded scene and are set by Load. A test that resets the engine has to
    // call Load again before using them.
    BusOnegaraj* garage_ = nullptr;
    GaragManager* menu_ = nullptr;
    std::vector<std::string> log_;
    int listener_ = 0;
};

// The objects of each category, in choice order; a wheel variant names its four corners.
struct CategoryParts {
    // The key names the value in the store, while check names the operation that applies it to the
    // model. The two do not follow one pattern, for example "SW" goes with "SteeringCheck".
    const char* key;
    const char* check;
    std::vector<std::string> parts;
};
// The names must equal the fixture's object names, uneven capitals included, as in
// "CabintoolThree". Wheels are listed for some corners only, so an expected set for "Tires" speaks
// for the listed names: choice 1 is recognised by "FLone" alone.
const std::vector<CategoryParts> kParts = {
    {"HudLight", "HudLightCheck", {"HudLightObj"}},
    {"Mirrors",
     "MirrorCheck",
     {"MirrorSetOne", "MirrorSetTwo", "MirrorSetThree", "MirrorSetFour", "MirrorSetFive"}},
    {"Shell", "ShellCheck", {"ShellOne", "ShellTwo"}},
    {"SunCap", "SunCapCheck", {"SunCapOne", "SunCapTwo", "SunCapThree", "SunCapFour"}},
    {"Bafar",
     "BafarCheck",
     {"BafarOne", "BafarTwo", "BafarThree", "BafarFour", "BafarFive", "BafarSix", "BafarSeven",
      "BafarEight", "BafarNine"}},
    {"Flag", "FlagCheck", {"FlagMesh"}},
    {"Carpet", "CarpetCheck", {"CarpetMesh"}},
    {"CabinTool", "CabinToolChack", {"CabinToolOne", "CabinToolTwo", "CabintoolThree"}},
    {"Tires",
     "TiresCheck",
     {"FLone", "FLtwo", "FLfore", "FLeight", "FRtwo", "FRfour", "BLtwo", "BLfour", "BRtwo",
      "BReight"}},
    {"Dashbord", "DashbordCheck", {"DashBoardOne", "DashBoardTwo"}},
    {"SW", "SteeringCheck", {"SteeringWheelOne", "SteeringWheeltwo", "SteeringWheelthree"}},
    {"Engine", "EngineCheck", {"EngineOne", "EngineTwo"}},
};

const CategoryParts& PartsOf(const std::string& key) {
    for (const CategoryParts& c : kParts)
        if (key == c.key) return c;
    // A key without a row ends the test with a message that names it. Returning a reference would
    // need some row to refer to, and a wrong row would make the later comparisons misleading.
    throw std::runtime_error("no parts listed for " + key);
}

TEST_F(GarageTest, ANewInstallationShowsTheStockBus) {
    Load();
    const std::set<std::string> none;
    // With nothing stored, the categories fall back to different defaults: no shell or HUD light,
    // the first mirror set, but the second wheel variant and the second dashboard. A single shared
    // default would break this test.
    EXPECT_EQ(ShownOf("/Bus/", PartsOf("HudLight").parts), none);
    EXPECT_EQ(ShownOf("/Bus/", PartsOf("Mirrors").parts), std::set<std::string>{"MirrorSetOne"});
    EXPECT_EQ(ShownOf("/Bus/", PartsOf("Shell").parts), none);
    EXPECT_EQ(ShownOf("/Bus/", PartsOf("Bafar").parts), std::set<std::string>{"BafarOne"});
    EXPECT_EQ(ShownOf("/Bus/", PartsOf("Tires").parts),
              (std::set<std::string>{"FLtwo", "FRtwo", "BLtwo", "BRtwo"}));
    EXPECT_EQ(ShownOf("/Bus/", PartsOf("Dashbord").parts), std::set<std::string>{"DashBoardTwo"});
    EXPECT_EQ(ShownOf("/Bus/", PartsOf("SW").parts), std::set<std::string>{"SteeringWheelOne"});
    EXPECT_EQ(ShownOf("/Bus/", PartsOf("Engine").parts), std::set<std::string>{"EngineOne"});
    // One object stands for each of the optional categories here, so this is a spot check that
    // they start bare and not a full list of their parts.
    for (const char* part :
         {"PeradOne", "SunCapTwo", "HudRackOne", "DriverLaddertwo", "BodyKitFive", "GlassGardOne",
          "SpoilerSeven", "LadderThree", "LeftLadderTwo", "FlagMesh", "CarpetMesh",
          "CabintoolThree", "CurtainOne", "LadderInfive", "ConducterTwo"})
        EXPECT_FALSE(Shown(std::string("/Bus/") + part)) << part;

    // The first livery on the body, the glass and the lights, their glow too.
    engine::Texture* first = garage_->BusTxtOne.get();
    // Without this check a fixture that lacks the texture could pass, since the comparisons below
    // would then compare null with null.
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Mat("BusMat")->mainTexture, first);
    EXPECT_EQ(Mat("GlassMat")->mainTexture, first);
    EXPECT_EQ(Mat("LightMat")->mainTexture, first);
    EXPECT_EQ(Mat("LightMat")->emissionMap, first);

    // Scene start leaves the selection, the cameras and the part panels alone.
    EXPECT_EQ(BusOnegaraj::Modify, 0);
    // Two cameras and two panels are on at once here. CamCall leaves one camera and at most one
    // panel shown, so finding these still on proves that scene start did not run it.
    for (const char* o : {"/Cameras/CamOne", "/Cameras/CamNine", "/Panels/Face", "/Panels/Tire"})
        EXPECT_TRUE(Shown(o)) << o;
}

TEST_F(GarageTest, ApplyShowsTheChoiceAndFoldsOtherValues) {
    // Where the stock bus has no part, choice 1 means bare and part k belongs to choice k + 1:
    // Shell 3 shows "ShellTwo" and SunCap 5 shows "SunCapFour". Where the stock bus has a part,
    // numbers match directly, as Mirrors 5 shows "MirrorSetFive". Values out of range show the
    // category's default: Mirrors 6 gives the first set, Tires 9 the second variant, CabinTool 5
    // nothing.
    struct Case {
        const char* key;
        int stored;
        std::set<std::string> shown;
    } cases[] = {
        {"HudLight", 1, {"HudLightObj"}},
        {"HudLight", 2, {}},
        {"Mirrors", 5, {"MirrorSetFive"}},
        {"Mirrors", 6, {"MirrorSetOne"}},
        {"Shell", 1, {}},
        {"Shell", 3, {"ShellTwo"}},
        {"Shell", 9, {}},
        {"SunCap", 2, {"SunCapOne"}},
        {"SunCap", 5, {"SunCapFour"}},
        {"SunCap", -1, {}},
        {"Bafar", 9, {"BafarNine"}},
        {"Bafar", 10, {"BafarOne"}},
        {"Flag", 2, {"FlagMesh"}},
        {"Flag", 1, {}},
        {"Flag", 3, {}},
        {"CabinTool", 4, {"CabintoolThree"}},
        {"CabinTool", 5, {}},
        {"Tires", 1, {"FLone"}},
        {"Tires", 4, {"FLfore", "FRfour", "BLfour"}},
        {"Tires", 9, {"FLtwo", "FRtwo", "BLtwo", "BRtwo"}},
        {"Dashbord", 1, {"DashBoardOne"}},
        {"Dashbord", 3, {"DashBoardTwo"}},
        {"SW", 3, {"SteeringWheelthree"}},
        {"SW", 4, {"SteeringWheelOne"}},
        {"Engine", 2, {"EngineTwo"}},
        {"Engine", 5, {"EngineOne"}},
    };
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " stored as " + std::to_string(c.stored));
        const CategoryParts& parts = PartsOf(c.key);
        // Show every part first: the apply must not depend on what was shown before.
        for (const std::string& p : parts.parts) Find("/Bus/" + p)->SetActive(true);
        // No frame runs between this write and the check, so the check has to read the store
        // itself and cannot lean on the copy refreshed by frames.
        game::Prefs().SetInt(c.key, c.stored);
        Garage(parts.check);
        EXPECT_EQ(ShownOf("/Bus/", parts.parts), c.shown);
    }
    // The last row stored 5, which is shown as "EngineOne". The shared variable still holds the
    // raw 5, so folding affects what is displayed and not the number itself.
    EXPECT_EQ(BusOnegaraj::Engine, 5);  // the apply reads the key into the shared variable
}

// The arrow categories with their right and left arrows, key, choices and the choice an arrow
// gives when nothing (or something out of range) is stored.
struct ArrowCategory {
    const char* right;
    const char* left;
    const char* key;
    // Points at the garage's static variable, so a test sees the value right after the arrow ran,
    // without a frame that would copy it from the store.
    Shared<int>* choice;
    // This is the highest valid value and counts the bare choice, so Shell has 3 choices but two
    // parts.
    int choices;
    // Both arrows give this value when the stored one is unusable. It is one step after what an
    // unset category shows: 2 in general, but 3 for Tires, whose stock wheels are already variant
    // 2.
    int fresh;
};
// Paints has 6 choices here because the arrows cycle through the built-in liveries. The custom
// livery is stored as 7 and has its own rule, covered by a separate test.
const ArrowCategory kArrowCategories[] = {
    {"MirrorRightArrow", "MirrorLeftArrow", "Mirrors", &BusOnegaraj::Mirrors, 5, 2},
    {"ShellRightBtn", "ShellLeftBtn", "Shell", &BusOnegaraj::Shell, 3, 2},
    {"PeradRightBtn", "PeradLeftBtn", "Perad", &BusOnegaraj::Perad, 3, 2},
    {"SunCapRightArrowBtn", "SunCapLeftArrowBtn", "SunCap", &BusOnegaraj::SunCap, 5, 2},
    {"BafarRightbtn", "BafarLeftbtn", "Bafar", &BusOnegaraj::Bafar, 9, 2},
    {"HudRackRightbtn", "HudRackLeftbtn", "HudRack", &BusOnegaraj::HudRack, 3, 2},
    {"DriveLadderRightBtn", "DriveLadderLeftBtn", "DriveLadder", &BusOnegaraj::DriveLadder, 3, 2},
    {"BodyKitRightBtn", "BodyKitLeftBtn", "BodyKit", &BusOnegaraj::BodyKit, 6, 2},
    {"GlassGardRightbtn", "GlassGardLeftbtn", "GlassGard", &BusOnegaraj::GlassGard, 6, 2},
    {"SpoilerRightbtn", "SpoilerLeftbtn", "Spoiler", &BusOnegaraj::Spoiler, 8, 2},
    {"LadderRightBtn", "LadderLeftbtn", "Ladder", &BusOnegaraj::Ladder, 6, 2},
    {"LeftLadderRightbtn", "LeftLadderLefttbtn", "LeftLadder", &BusOnegaraj::LeftLadder, 3, 2},
    {"CabintoolRightBtn", "CabintoolLeftBtn", "CabinTool", &BusOnegaraj::CabinTool, 4, 2},
    {"CurtainRightBtn", "CurtainLeftBtn", "Curtain", &BusOnegaraj::Curtain, 6, 2},
    {"LadderInRightBtn", "LadderInLeftBtn", "LadderIn", &BusOnegaraj::LadderIn, 6, 2},
    {"ConducterRightBtn", "ConducterLeftBtn", "Conducter", &BusOnegaraj::Conducter, 3, 2},
    {"TiresRightBtn", "TiresLeftBtn", "Tires", &BusOnegaraj::Tires, 8, 3},
    {"SteeringWheelrightBtn", "SteeringWheelLeftBtn", "SW", &BusOnegaraj::SteeringWheels, 3, 2},
    {"PaintRightBtn", "PaintLeftBtn", "Paints", &BusOnegaraj::Paints, 6, 2},
};

TEST_F(GarageTest, ArrowsStepCyclicallyAndStartAtTheFreshChoice) {
    Load();
    for (const ArrowCategory& c : kArrowCategories) {
        const int n = c.choices;
        // Traced for Mirrors with n = 5: right from 4 gives 5 and right from 5 wraps to 1, while
        // left from 1 wraps to 5. A stored 8 or -2 is out of range and gives 2. The step uses n +
        // 3 and not n + 1 because for Paints n + 1 would be 7, the custom livery, from which the
        // arrows go to 1 and not to the fresh choice.
        struct Step {
            int stored;
            bool right;
            int expected;
        } steps[] = {
            {0, true, c.fresh},     {0, false, c.fresh},     {1, true, 2},        {n - 1, true, n},
            {n, true, 1},           {1, false, n},           {2, false, 1},       {n, false, n - 1},
            {n + 3, true, c.fresh}, {n + 3, false, c.fresh}, {-2, true, c.fresh},
        };
        for (const Step& s : steps) {
            SCOPED_TRACE(std::string(s.right ? c.right : c.left) + " from " +
                         std::to_string(s.stored));
            Store(c.key, s.stored);
            Garage(s.right ? c.right : c.left);
            // No frame has run since the arrow, so the arrow itself must have written the shared
            // variable as well as the store. A frame in between would copy the one to the other
            // and hide a lost write.
            EXPECT_EQ(*c.choice, s.expected);
            EXPECT_EQ(game::Prefs().GetInt(c.key), s.expected);
        }
    }
}

TEST_F(GarageTest, TheArrowsShowTheSunCapTheyStepTo) {
    Load();
    // No frame runs between the presses in this test, so an arrow has to update the value it steps
    // from and show the new cap by itself.
    garage_->SunCapRightArrowBtn();  // nothing stored: the first cap
    EXPECT_EQ(ShownOf("/Bus/", PartsOf("SunCap").parts), std::set<std::string>{"SunCapOne"});
    garage_->SunCapLeftArrowBtn();  // 2 -> 1, the stock bus
    EXPECT_EQ(ShownOf("/Bus/", PartsOf("SunCap").parts), std::set<std::string>{});
    garage_->SunCapLeftArrowBtn();  // 1 -> 5
    EXPECT_EQ(ShownOf("/Bus/", PartsOf("SunCap").parts), std::set<std::string>{"SunCapFour"});
}

TEST_F(GarageTest, PaintArrowsLeaveTheCustomLiveryForTheFirstBuiltInOne) {
    Load();
    for (const char* arrow : {"PaintRightBtn", "PaintLeftBtn"}) {
        SCOPED_TRACE(arrow);
        // Seven lies beyond the six built-in liveries, yet it is not treated as an ordinary value
        // out of range: both arrows give 1 here, where a stored 9 would give 2.
        Store("Paints", 7);
        Garage(arrow);
        EXPECT_EQ(game::Prefs().GetInt("Paints"), 1);
        EXPECT_EQ(Mat("BusMat")->mainTexture, garage_->BusTxtOne.get());
    }
    Store("Paints", 5);
    garage_->PaintRightBtn();
    EXPECT_EQ(Mat("BusMat")->mainTexture, garage_->BusTxtSix.get());
    EXPECT_EQ(Mat("GlassMat")->mainTexture, garage_->BusTxtSix.get());
    EXPECT_EQ(Mat("LightMat")->emissionMap, garage_->BusTxtSix.get());
}

TEST_F(GarageTest, TogglesGiveTwoFromNothingAndFlipAfter) {
    struct Case {
        const char* toggle;
        const char* key;
        std::set<std::string> shownAtTwo, shownAtOne;
    } cases[] = {
        {"FlagBtn", "Flag", {"FlagMesh"}, {}},
        {"CarpetBtn", "Carpet", {"CarpetMesh"}, {}},
        {"DashBoardBtn", "Dashbord", {"DashBoardTwo"}, {"DashBoardOne"}},
        {"EngineBtn", "Engine", {"EngineTwo"}, {"EngineOne"}},
    };
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        const std::vector<std::string>& parts = PartsOf(c.key).parts;
        // Starting from nothing, the three presses store 2, then 1, then 2. For the dashboard the
        // first press changes nothing visible, as an unset value already shows "DashBoardTwo"; it
        // still has to store the 2.
        for (int expected : {2, 1, 2}) {
            Garage(c.toggle);
            EXPECT_EQ(game::Prefs().GetInt(c.key), expected);
            EXPECT_EQ(ShownOf("/Bus/", parts), expected == 2 ? c.shownAtTwo : c.shownAtOne);
        }
        Store(c.key, 7);  // any value but 2 becomes 2
        Garage(c.toggle);
        EXPECT_EQ(game::Prefs().GetInt(c.key), 2);
    }
}

TEST_F(GarageTest, HudButtonFollowsTheLightOnTheModelNotTheStore) {
    Load();
    EXPECT_FALSE(Shown("/Bus/HudLightObj"));
    // The model is switched on behind the store's back so that the two disagree. The button then
    // turns the light off, which shows that it flips the object's own state and stores the result.
    Find("/Bus/HudLightObj")->SetActive(true);  // shown while "HudLight" is 0
    garage_->HudBtn();
    EXPECT_FALSE(Shown("/Bus/HudLightObj"));
    EXPECT_EQ(BusOnegaraj::HudLight, 0);
    // An unset key also reads as 0, so the value alone could not tell whether the button wrote
    // anything. Has proves that the 0 was stored.
    EXPECT_TRUE(game::Prefs().Has("HudLight"));
    EXPECT_EQ(game::Prefs().GetInt("HudLight"), 0);

    // The frame inside Store refreshes the shared value but leaves the model alone, so the light
    // is still off when the button is pressed. The press turns it on and stores 1, the number that
    // was there before.
    Store("HudLight", 1);  // stored 1 while the model shows none
    garage_->HudBtn();
    EXPECT_TRUE(Shown("/Bus/HudLightObj"));
    EXPECT_EQ(game::Prefs().GetInt("HudLight"), 1);
}

TEST_F(GarageTest, StoredChoicesComeBackAtSceneStartAndFollowTheStore) {
    // These are written before Load because scene start applies them. Spoiler 8 shows
    // "SpoilerSeven", as choice 1 is the bare bus, and twoHorn 4 marks the fourth button of the
    // second slot, "HbtnEight".
    game::Prefs().SetInt("Spoiler", 8);
    game::Prefs().SetInt("SW", 2);
    game::Prefs().SetInt("twoHorn", 4);
    game::Prefs().SetInt("Paints", 3);
    Load();
    EXPECT_TRUE(Shown("/Bus/SpoilerSeven"));
    EXPECT_TRUE(Shown("/Bus/SteeringWheeltwo"));
    EXPECT_TRUE(Shown("/Cameras/CamOne"));
    EXPECT_TRUE(Shown("/HornPanel/HbtnEight"));
    EXPECT_EQ(BusOnegaraj::SteeringWheels, 2);
    EXPECT_EQ(Mat("BusMat")->mainTexture, garage_->BusTxtThree.get());

    // Written from outside: the shared state, which the cabin reads, follows each frame.
    game::Prefs().SetInt("oneHorn", 3);
    game::Prefs().SetString("PaintPath", "/pictures/bus.png");
    Frame();
    EXPECT_EQ(game::BusOnegarajState::oneHorn, 3);
    EXPECT_EQ(BusOnegaraj::PaintPath.get(), "/pictures/bus.png");
}

TEST_F(GarageTest, HornButtonsFillTheirSlotAndMoveItsHighlight) {
    // Slots, keys, shared variables and buttons are matched by position, so reordering one list
    // means reordering the others.
    const std::vector<std::string> slots[] = {
        {"HbtnOne", "HbtnTwo", "HbtnThree", "HbtnFour"},
        {"HbtnFive", "HbtnSix", "HbtnSeven", "HbtnEight"},
        {"HbtnNine", "HbtnTen", "HbtnEleven", "HbtnTwelwe"},
    };
    const char* keys[] = {"oneHorn", "twoHorn", "threeHorn"};
    Shared<int>* horns[] = {&BusOnegaraj::oneHorn, &BusOnegaraj::twoHorn, &BusOnegaraj::threeHorn};
    const char* buttons[] = {"oneHornBtn",  "twoHornBtn", "threeHornBtn",  "fourHornBtn",
                             "fiveHornBtn", "sixHornBtn", "sevenHornBtn",  "eightHornBtn",
                             "nineHornBtn", "tenHornBtn", "elevenHornBtn", "twelweHornBtn"};
    Load();
    // Nothing stored: each slot marks its own default.
    EXPECT_EQ(ShownOf("/HornPanel/", slots[0]), std::set<std::string>{"HbtnOne"});
    EXPECT_EQ(ShownOf("/HornPanel/", slots[1]), std::set<std::string>{"HbtnSeven"});
    EXPECT_EQ(ShownOf("/HornPanel/", slots[2]), std::set<std::string>{"HbtnTen"});

    for (int b = 0; b < 12; ++b) {
        SCOPED_TRACE(buttons[b]);
        // Four buttons belong to a slot and horns are stored from 1. For b = 6, "sevenHornBtn",
        // the slot is 1 and the horn 3, so "twoHorn" becomes 3 and "HbtnSeven" is marked.
        int slot = b / 4, horn = b % 4 + 1;
        Garage(buttons[b]);
        EXPECT_EQ(*horns[slot], horn);
        EXPECT_EQ(game::Prefs().GetInt(keys[slot]), horn);
        EXPECT_EQ(ShownOf("/HornPanel/", slots[slot]), std::set<std::string>{slots[slot][b % 4]});
    }

    // A stored value outside 1..4 marks the slot's default again.
    const char* checks[] = {"OneHornCheck", "TwoHornCheck", "ThreeHornCheck"};
    // The defaults sit at different places in their slots: the first button of slot one, the third
    // of slot two and the second of slot three. They are the same ones marked when nothing is
    // stored.
    const char* defaults[] = {"HbtnOne", "HbtnSeven", "HbtnTen"};
    for (int s = 0; s < 3; ++s) {
        game::Prefs().SetInt(keys[s], 5);
        Garage(checks[s]);
        EXPECT_EQ(ShownOf("/HornPanel/", slots[s]), std::set<std::string>{defaults[s]});
    }
}

TEST_F(GarageTest, ViewGroupsShowTheirCameraAndPanel) {
    // Groups 5 to 7 share one camera, and so do numbers outside 1 to 9, which show no panel. Group
    // 6 is the one that also selects a category, 24, the engine.
    struct Case {
        int group;
        const char* camera;
        const char* panel;  // null: none
        int modify;         // the category selected afterwards
    } cases[] = {
        {1, "CamOne", "Face", 0},
        {2, "CamTwo", "Side", 0},
        {3, "CamThree", "Back", 0},
        {4, "CamFour", "In", 0},
        {5, "CamFiveSixSeven", "Paint", 0},
        {6, "CamFiveSixSeven", nullptr, 24},
        {7, "CamFiveSixSeven", nullptr, 0},
        {8, "CamEight", "Tire", 0},
        {9, "CamNine", "Steering", 0},
        {0, "CamFiveSixSeven", nullptr, 0},
        {10, "CamFiveSixSeven", nullptr, 0},
    };
    const std::vector<std::string> cameras = {"CamOne",          "CamTwo",   "CamThree", "CamFour",
                                              "CamFiveSixSeven", "CamEight", "CamNine"};
    const std::vector<std::string> panels = {"Face",  "Side", "Back",    "In",
                                             "Paint", "Tire", "Steering"};
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group));
        // Cleared for each row because CamCall for group 6 sets it to 24, and the row for group 7
        // that follows expects 0.
        BusOnegaraj::Modify = 0;
        GaragManager::MainBtnType = c.group;
        garage_->CamCall();
        EXPECT_EQ(garage_->CameraMod, c.group);
        EXPECT_EQ(ShownOf("/Cameras/", cameras), std::set<std::string>{c.camera});
        // A null panel has to become an empty set here, since a std::string may not be built from
        // a null pointer.
        EXPECT_EQ(ShownOf("/Panels/", panels),
                  c.panel ? std::set<std::string>{c.panel} : std::set<std::string>{});
        EXPECT_EQ(BusOnegaraj::Modify, c.modify);
    }
}

TEST_F(GarageTest, GroupButtonsClearTheCategoryButTheEngineGroupSelectsTheEngine) {
    Load();
    // A category is selected first so that the 0 expected below shows Side clearing it, and not
    // just the value from the start.
    garage_->ShellSelect();
    menu_->Side();
    EXPECT_EQ(GaragManager::MainBtnType, 2);
    EXPECT_EQ(BusOnegaraj::Modify, 0);
    EXPECT_TRUE(Shown("/Cameras/CamTwo"));
    menu_->RightArrowKey();  // nothing selected: nothing changes
    // Tests for the key and not for a number, because reading an unset key gives 0 and could not
    // prove that the arrow left the store untouched.
    EXPECT_FALSE(game::Prefs().Has("Shell"));

    menu_->Engine();
    EXPECT_EQ(BusOnegaraj::Modify, 24);
    menu_->LeftArrowKey();  // no selector pressed, yet the engine flips
    // Mod takes over the value of Modify when an arrow key is pressed, so it is checked after the
    // key and not after the group button.
    EXPECT_EQ(menu_->Mod, 24);
    EXPECT_EQ(game::Prefs().GetInt("Engine"), 2);
    EXPECT_TRUE(Shown("/Bus/EngineTwo"));
}

TEST_F(GarageTest, ArrowKeysActOnTheSelectedCategory) {
    Load();
    garage_->BodyKitSelect();
    menu_->RightArrowKey();  // nothing stored: 2
    menu_->RightArrowKey();
    EXPECT_EQ(game::Prefs().GetInt("BodyKit"), 3);
    menu_->LeftArrowKey();
    EXPECT_EQ(game::Prefs().GetInt("BodyKit"), 2);
    EXPECT_EQ(menu_->Mod, 9);

    garage_->CarpetSelect();  // a toggle flips with either key
    menu_->LeftArrowKey();
    EXPECT_EQ(game::Prefs().GetInt("Carpet"), 2);
    menu_->RightArrowKey();
    EXPECT_EQ(game::Prefs().GetInt("Carpet"), 1);

    garage_->HudSelect();
    menu_->RightArrowKey();
    EXPECT_TRUE(Shown("/Bus/HudLightObj"));
    menu_->LeftArrowKey();
    EXPECT_FALSE(Shown("/Bus/HudLightObj"));

    // The highest category is 24. The arrow key still copies 25 into Mod, but no category acts on
    // it, and the engine's key keeps reading as 0, that is, unset.
    BusOnegaraj::Modify = 25;  // beyond the categories: nothing
    menu_->RightArrowKey();
    EXPECT_EQ(menu_->Mod, 25);
    EXPECT_EQ(game::Prefs().GetInt("Engine"), 0);
}

TEST_F(GarageTest, HighlightsAndPanelsFollowTheChosenGroupEveryFrame) {
    struct Case {
        int group;
        const char* highlight;  // null: none
        bool hornPanel, enginePanel;
    } cases[] = {
        {0, nullptr, false, false}, {1, "BOne", false, false},  {6, "BSix", false, true},
        {7, "BSeven", true, false}, {9, "BNine", false, false}, {10, nullptr, false, false},
    };
    const std::vector<std::string> marks = {"BOne", "BTwo",   "BThree", "BFour", "BFive",
                                            "BSix", "BSeven", "BEight", "BNine"};
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group));
        // The group is written directly, without its button, so the frame that follows must bring
        // the highlight and panels into line. Groups 0 and 10 clear the highlights left by other
        // rows.
        GaragManager::MainBtnType = c.group;
        Frame();
        EXPECT_EQ(ShownOf("/Menu/", marks),
                  c.highlight ? std::set<std::string>{c.highlight} : std::set<std::string>{});
        EXPECT_EQ(Shown("/HornPanel"), c.hornPanel);
        EXPECT_EQ(Shown("/Menu/EnginePanel"), c.enginePanel);
    }
}

TEST_F(GarageTest, TheGroupChosenLastIsShownWhenTheGarageOpensAgain) {
    // Set before Load because MainBtnType is static and survives a scene change; this stands for a
    // group chosen on an earlier visit.
    GaragManager::MainBtnType = 7;
    Load();
    EXPECT_TRUE(Shown("/HornPanel"));
    EXPECT_TRUE(Shown("/Menu/BSeven"));
    EXPECT_FALSE(Shown("/Menu/BOne"));
    EXPECT_TRUE(Shown("/Cameras/CamOne"));  // the cameras wait for a group button
}

TEST_F(GarageTest, AHornPressPlaysItSilencesTheOthersAndStoresIt) {
    // The lists are paired by index, and the names do not match throughout: "HornForPlay" belongs
    // to the source "HornFour".
    const char* plays[] = {"HornOnePlay",  "HornTwoPlay", "HornThreePlay",  "HornForPlay",
                           "HornFivePlay", "HornSixPlay", "HornSevenPlay",  "HornEightPlay",
                           "HornNinePlay", "HornTenPlay", "HornElevenPlay", "HornTwelwePlay"};
    const char* sources[] = {"HornOne",  "HornTwo", "HornThree",  "HornFour",
                             "HornFive", "HornSix", "HornSeven",  "HornEight",
                             "HornNine", "HornTen", "HornEleven", "HornTwelwe"};
    Load();
    for (int h = 0; h < 12; ++h) {
        SCOPED_TRACE(plays[h]);
        // All twelve sources are started, so a press has to stop the eleven others and leave its
        // own playing. Starting just one would not show that the rest are silenced.
        for (const char* s : sources)  // the previous horn may still sound
            Find(std::string("/Sounds/") + s)->GetComponent<engine::AudioSource>()->Play();
        Menu(plays[h]);
        for (int i = 0; i < 12; ++i)
            EXPECT_EQ(Find(std::string("/Sounds/") + sources[i])
                          ->GetComponent<engine::AudioSource>()
                          ->isPlaying(),
                      i == h)
                << sources[i];
    }
    // The presses ran in order, so the last one in each slot was its fourth horn: presses 4, 8 and
    // 12 leave a 4 under the three keys.
    EXPECT_EQ(game::Prefs().GetInt("oneHorn"), 4);
    EXPECT_EQ(game::Prefs().GetInt("twoHorn"), 4);
    EXPECT_EQ(game::Prefs().GetInt("threeHorn"), 4);
    EXPECT_TRUE(Shown("/HornPanel/HbtnTwelwe"));
    EXPECT_FALSE(Shown("/HornPanel/HbtnTen"));
}

TEST_F(GarageTest, PickImageSwitchesToThePickedPictureOnItsTimedChain) {
    // This has to be a real image file, because the test later expects decoded pixels in the
    // livery and not just a stored path.
    const std::string picture = std::string(INTERCITY_TEST_ASSETS) + "/textures/controls/horn.png";
    Load();
    engine::Gallery::SetNextPick({false, true, picture});
    garage_->PickImage(1024);
    EXPECT_TRUE(Logged("Permission result: Granted"));
    EXPECT_TRUE(Shown("/Garage/LoadingText"));
    Frame();  // the gallery answers after the request
    EXPECT_TRUE(Logged("Image path: " + picture));
    EXPECT_EQ(game::Prefs().GetString("PaintPath"), picture);

    Run(0.95);
    // The path is already stored at this point while the livery is not yet chosen. The two arrive
    // separately: the path with the gallery's answer, the choice with the timed chain.
    EXPECT_EQ(game::Prefs().GetInt("Paints"), 0);
    Run(0.1);  // 1 s: the custom livery is chosen
    EXPECT_EQ(game::Prefs().GetInt("Paints"), 7);
    // Between 1 and 1.5 seconds the stored choice is already 7 while the bus still wears the first
    // livery, so the number alone does not tell what the material shows.
    EXPECT_EQ(Mat("BusMat")->mainTexture, garage_->BusTxtOne.get());
    Run(0.5);  // 1.5 s: the picture dresses the bus
    engine::Texture* livery = Mat("BusMat")->mainTexture;
    ASSERT_NE(livery, nullptr);
    EXPECT_EQ(livery->source, "file:///" + picture);
    EXPECT_FALSE(livery->rgba.empty());
    EXPECT_EQ(Mat("GlassMat")->mainTexture, livery);
    EXPECT_EQ(Mat("LightMat")->mainTexture, livery);
    EXPECT_EQ(Mat("LightMat")->emissionMap, livery);
    EXPECT_TRUE(Shown("/Garage/LoadingText"));
    Run(1.5);  // 3 s
    EXPECT_FALSE(Shown("/Garage/LoadingText"));

    // Back to the first livery; the picture's path stays for later.
    garage_->SkinReset();
    EXPECT_EQ(game::Prefs().GetInt("Paints"), 1);
    EXPECT_EQ(Mat("BusMat")->mainTexture, garage_->BusTxtOne.get());
    EXPECT_EQ(game::Prefs().GetString("PaintPath"), picture);
}

TEST_F(GarageTest, PickImageRunsItsChainWithoutAPick) {
    struct Case {
        const char* name;
        engine::Gallery::Permission permission;
        const char* logged;
        bool cancel;
    } cases[] = {
        {"cancelled", engine::Gallery::Permission::Granted, "Permission result: Granted", true},
        {"refused", engine::Gallery::Permission::Denied, "Permission result: Denied", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one test body, so SetUp does not run between them. The engine, the
        // store and the collected log are cleared by hand; an old log line or path would otherwise
        // upset the checks of the second case.
        Engine::Get().Reset();
        game::Prefs().Clear();
        log_.clear();
        Load();
        engine::Gallery::SetPermission(c.permission);
        if (c.cancel)
            engine::Gallery::SetNextPick({true, true, ""});
        else
            engine::Gallery::SetNextPick({false, true, "/pictures/other.png"});
        // In the refused case a usable pick is waiting, so the absence of a path shows that the
        // denied permission kept it from being used. The timed chain runs regardless and still
        // stores 7.
        garage_->PickImage(0);
        Run(2);
        EXPECT_TRUE(Logged(c.logged));
        EXPECT_FALSE(Logged("Image path:"));
        EXPECT_FALSE(game::Prefs().Has("PaintPath"));
        EXPECT_EQ(game::Prefs().GetInt("Paints"), 7);
        // No path was ever stored: the address alone cannot be read, so the bus keeps the
        // livery it wears.
        EXPECT_EQ(Mat("BusMat")->mainTexture, garage_->BusTxtOne.get());
        // The permission is static state, so it is put back before the next case or test asks for
        // a picture.
        engine::Gallery::SetPermission(engine::Gallery::Permission::Granted);
    }
}

// A player who chooses after the chain has switched to the custom livery: until then there is
// nothing to load and nothing goes wrong; the picture goes on as soon as it is picked.
TEST_F(GarageTest, PickImageAnsweredAfterItsChainShowsThePictureAtOnce) {
    const std::string picture = std::string(INTERCITY_TEST_ASSETS) + "/textures/controls/horn.png";
    Load();
    std::vector<std::string> errors;
    int listener = engine::Log::AddListener([&](engine::LogLevel level, const std::string& l) {
        if (level == engine::LogLevel::Error) errors.push_back(l);
    });
    // This picker takes the request and gives no answer, which lets the whole timed chain pass
    // before the test answers by hand.
    engine::Gallery::SetPicker([](const engine::Gallery::Request&) {});  // the picker stays open
    garage_->PickImage(0);
    Run(2);
    EXPECT_EQ(game::Prefs().GetInt("Paints"), 7);
    EXPECT_EQ(Mat("BusMat")->mainTexture, garage_->BusTxtOne.get());
    // The streamed part is evaluated only when the check fails, and then the list has an entry, so
    // front is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The chain has already run its livery step, so the picture cannot depend on it now. It has to
    // appear within the two frames that follow.
    engine::Gallery::Answer(picture);
    Frame();
    Frame();
    // The picker and the listener are removed before the fatal assertion below. That assertion can
    // return from the test early, which would leave the gallery with the silent picker and the log
    // with a reference to a local list that is gone.
    engine::Gallery::SetPicker(nullptr);
    engine::Log::RemoveListener(listener);
    ASSERT_NE(Mat("BusMat")->mainTexture, nullptr);
    EXPECT_EQ(Mat("BusMat")->mainTexture->source, "file:///" + picture);
    EXPECT_EQ(Mat("LightMat")->emissionMap, Mat("BusMat")->mainTexture);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(GarageTest, CustomPanelButtonShowsAndHidesThePanel) {
    Load();
    garage_->CustomPanelbtn();
    EXPECT_TRUE(Shown("/Garage/CustomPanel"));
    garage_->CustomPanelbtn();
    EXPECT_FALSE(Shown("/Garage/CustomPanel"));
}

TEST_F(GarageTest, SaveReturnsToTheMainMenuAfterFiveSeconds) {
    Load();
    menu_->MainMenu();
    EXPECT_TRUE(Shown("/Menu/LoadingPanel"));
    // MainMenu just opens the loading panel; no scene change is waiting yet. The change comes from
    // Save, whose wait is checked on both sides below.
    EXPECT_FALSE(Engine::Get().LoadPending());

    menu_->Save();
    EXPECT_FALSE(Shown("/Menu/SaveTxt"));
    EXPECT_FALSE(Shown("/Menu/SaveBtn"));
    EXPECT_TRUE(Shown("/Menu/LoadingAnim"));
    // The two runs bracket the five seconds: at 4.9 the garage is still scene 1, and at about 5.1
    // the main menu, scene 0, is active.
    Run(4.9);
    EXPECT_EQ(Engine::Get().ActiveSceneIndex(), 1);
    Run(0.2);
    EXPECT_EQ(Engine::Get().ActiveSceneIndex(), 0);
}

TEST_F(GarageTest, LiveryScreenMenusFollowTheirBuses) {
    Load();
    auto* screen = engine::FindObjectOfType<game::CarajMenu>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Shown("/Livery/Bus1Menu"));
    EXPECT_FALSE(Shown("/Livery/Bus2Menu"));
    // The menus are not switched here directly. The next frame has to copy the bus's state to its
    // menu, and hiding the first bus must not bring up the second menu.
    Find("/Livery/Bus1")->SetActive(false);
    Frame();
    EXPECT_FALSE(Shown("/Livery/Bus1Menu"));  // both buses hidden: both menus too
    EXPECT_FALSE(Shown("/Livery/Bus2Menu"));
    Find("/Livery/Bus2")->SetActive(true);
    Frame();
    EXPECT_TRUE(Shown("/Livery/Bus2Menu"));
}

TEST_F(GarageTest, LiveryScreenFlowFromAddingToLeaving) {
    Load();
    auto* screen = engine::FindObjectOfType<game::CarajMenu>();
    ASSERT_NE(screen, nullptr);
    screen->AddLiveryBtn();
    // The image is due two seconds after the button, so the checks at 1.9 and about 2.1 seconds
    // catch both an early and a late appearance.
    Run(1.9);
    EXPECT_FALSE(Shown("/Livery/ApplyImage"));
    Run(0.2);
    EXPECT_TRUE(Shown("/Livery/ApplyImage"));
    screen->CancelBtn();
    EXPECT_FALSE(Shown("/Livery/ApplyImage"));

    screen->AppyBtn();
    // The canvases are swapped through their enabled flags and not by hiding objects, so Shown
    // would not notice this step.
    EXPECT_FALSE(screen->NormalCanvas->enabled);
    EXPECT_TRUE(screen->Complete->enabled);
    screen->FinalBtn();
    EXPECT_FALSE(Shown("/Livery/CompleteBtn"));
    EXPECT_TRUE(Shown("/Livery/LoadingText"));
    // FinalBtn changes its panel at once but leaves the scene after five seconds, so scene 1 must
    // still be active at 4.9.
    Run(4.9);
    EXPECT_EQ(Engine::Get().ActiveSceneIndex(), 1);
    Run(0.2);
    EXPECT_EQ(Engine::Get().ActiveSceneIndex(), 0);
}

}  // namespace
