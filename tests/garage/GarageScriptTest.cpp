// The two-bus garage: the arrows stepping the bus choice and the thirteen parts, the view and
// part buttons, the camera poses and the start placement that the region scenes' bus placer
// takes up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/GameTest.h"
#include "game/GaragePartState.h"
#include "game/GarageScriptState.h"
#include "garage/GarageScript.h"
#include "platform/engine/Engine.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Vec3;
using game::GarageScript;
using game::GarageScriptState;

// Every part object of the fixture starts shown, every part button hidden; bus one is shown.
class GarageScriptTest : public gametest::GameTest {
protected:
    // Loads the garage fixture, runs one frame and keeps the script that the scene holds. Every
    // test calls this before Press, because Press works through garage_. ASSERT_NE needs a
    // function that returns void, and when it fails it leaves Load, not the test that called it.
    void Load() {
        Engine::Get().LoadSceneFile(
            std::string(INTERCITY_TEST_FIXTURES) + "/garage/garage_script.json", 2);
        Frame();
        garage_ = engine::FindObjectOfType<GarageScript>();
        ASSERT_NE(garage_, nullptr);
    }
    // Runs a script operation by its name with no arguments, as a button would. The operation is
    // looked up in the script's class info. An unknown name fails the test and returns before info
    // is used.
    void Press(const std::string& op) {
        const engine::OpInfo* info = garage_->classInfo()->FindOp(op);
        ASSERT_NE(info, nullptr) << op;
        info->call(*garage_, {});
    }
    // Looks an object up by its path in the current scene. A missing path is recorded as a
    // failure, but the null pointer is still returned, since ASSERT_NE cannot be used in a
    // function that returns a value.
    GameObject* Find(const std::string& path) const {
        GameObject* o = Engine::Get().scene()->Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Reads the object's own active flag, not its parents'. Parts under BusTwo therefore count as
    // shown even while BusTwo itself is hidden, which lets the tests check bus two's parts without
    // switching buses.
    bool Shown(const std::string& path) const { return Find(path)->activeSelf(); }
    // The part buttons that are shown, in table order.
    std::vector<std::string> ShownButtons() const {
        std::vector<std::string> out;
        for (const char* b : kButtons)
            if (Shown("Buttons/" + std::string(b))) out.push_back(b);
        return out;
    }

    // The order matters: ShownButtons walks this table, so an expected list compared with its
    // result must name the buttons in the same order.
    static constexpr const char* kButtons[] = {
        "ABaluguard",  "AGlassGuard", "ACharactors", "ABumper",  "ACap",
        "AShel",       "ASpoiler",    "ALadder",     "BSpoiler", "BLadder",
        "BBackBumper", "BCharactors", "BBumpers"};
    // Null until Load has found the script in the scene.
    GarageScript* garage_ = nullptr;
};

// Each arrow target's part button operation, key and objects in choice order.
struct Target {
    // The value ArrowSelect takes when this part is selected. Parts run from 2 to 14; 1 stands for
    // the bus choice itself.
    int target;
    const char* select;
    // The Prefs key that holds the stored choice as an int.
    const char* key;
    // Points at the shared part type, so one loop can check every part's variable after a press.
    engine::Shared<int>* type;
    // Choice n shows objects[n - 1] and hides the rest. A choice one past the end shows none: with
    // two caps, 3 means no cap. The figures have a single object, so 1 shows them and 2 hides
    // them.
    std::vector<std::string> objects;
};
using P = game::GaragePartState;
// Rows must stay in target order without gaps, starting at 2, because TargetOf finds a row by its
// position.
const std::vector<Target> kTargets = {
    {2,
     "ABaluguardBtn",
     "AbaluGuard",
     &P::ABaluType,
     {"BusOne/Bus1BaluGuard", "BusOne/Bus1NickelBaluGuard1", "BusOne/Bus1NickelBaluGuard2"}},
    {3,
     "AGlassGuardBtn",
     "AGlassGuard",
     &P::AGlassGuardType,
     {"BusOne/Bus1GlassGuard1", "BusOne/Bus1GlassGuard2", "BusOne/Bus1GlassGuard3"}},
    {4, "ACharactorsBtn", "ACharactors", &P::ACharactorsType, {"BusOne/Bus1Charactors"}},
    {5,
     "ABumperBtn",
     "ABumpers",
     &P::ABumperType,
     {"BusOne/Bus1Bumper1", "BusOne/Bus1Bamper2", "BusOne/Bus1Bamper3", "BusOne/Bus1Bamper4",
      "BusOne/Bus1Bamper5"}},
    {6, "ACapBtn", "ACaps", &P::ACapType, {"BusOne/Bus1Cap1", "BusOne/Bus1Cap2"}},
    {7, "AShellBtn", "AShell", &P::AShelType, {"BusOne/Bus1Shell1", "BusOne/Bus1Shell2"}},
    {8,
     "ASpoilerBtn",
     "ASpoilers",
     &P::ASpoilerTyppe,
     {"BusOne/Bus1Spoiler1", "BusOne/Bus1Spoiler2", "BusOne/Bus1Spoiler3"}},
    {9,
     "ALadderBtn",
     "ALadders",
     &P::ALadderType,
     {"BusOne/Bus1Ladder1", "BusOne/Bus1Ladder2", "BusOne/Bus1Ladder3"}},
    {10,
     "BSpoilerBtn",
     "BSpoilers",
     &P::BSpoilerType,
     {"BusTwo/Bus2Spoiler1", "BusTwo/Bus2Spoiler2", "BusTwo/Bus2Spoiler3"}},
    {11,
     "BLadderBtn",
     "BLadders",
     &P::BLadderType,
     {"BusTwo/Bus2Ladder1", "BusTwo/Bus2Ladder2", "BusTwo/Bus2Ladder3"}},
    {12,
     "BBackBumperbtn",
     "BBackBumpers",
     &P::BBackBumperType,
     {"BusTwo/Bus2BackBumper1", "BusTwo/Bus2BackBumper2"}},
    {13, "BCharactorsbtn", "BCharacters", &P::BCharactorsType, {"BusTwo/Charactores2"}},
    {14, "BBumpersBtn", "BBumpers", &P::BBumpersType, {"BusTwo/Bus2Bamper1", "BusTwo/Bus2Bamper2"}},
};
// Takes a target from 2 to 14 and does no range check. Target 2 is element 0 and target 14 is
// element 12.
const Target& TargetOf(int target) {
    return kTargets[target - 2];
}

// Each case stores a start value, lets a frame copy it into the part type, selects the part and
// presses one arrow. The new choice must then appear in the store, in the part type and on the
// models. For example, the bumpers at 1 with the left arrow wrap to 5, while the caps at 1 wrap to
// 3, which hides both caps.
TEST_F(GarageScriptTest, ArrowsStepEachPartByItsRule) {
    struct Case {
        // The stored value before the press; some cases use values outside the valid choices, such
        // as -7 or 9, to cover bad stored data.
        int target, from;
        const char* arrow;
        int to;
    } cases[] = {
        // Cycling from 1: 0 and values past the choices reset to the first choice.
        {2, 0, "RightArrowBtn", 1},
        {2, 0, "LeftArrowBtn", 1},
        {2, 1, "RightArrowBtn", 2},
        {2, 3, "RightArrowBtn", 1},
        {2, 1, "LeftArrowBtn", 3},
        {2, 4, "LeftArrowBtn", 1},
        {3, 0, "LeftArrowBtn", 1},
        {3, 3, "RightArrowBtn", 1},
        {3, 1, "LeftArrowBtn", 3},
        {3, 2, "LeftArrowBtn", 1},
        {3, -1, "RightArrowBtn", 1},
        {5, 0, "RightArrowBtn", 1},
        {5, 5, "RightArrowBtn", 1},
        {5, 1, "LeftArrowBtn", 5},
        {5, 3, "RightArrowBtn", 4},
        {5, 3, "LeftArrowBtn", 2},
        {5, 6, "LeftArrowBtn", 1},
        // Cycling through a none choice, which is also where 0 and bad values go.
        {6, 0, "RightArrowBtn", 3},
        {6, 0, "LeftArrowBtn", 3},
        {6, 3, "RightArrowBtn", 1},
        {6, 1, "LeftArrowBtn", 3},
        {6, 1, "RightArrowBtn", 2},
        {6, 4, "RightArrowBtn", 3},
        {8, 0, "LeftArrowBtn", 4},
        {8, 4, "RightArrowBtn", 1},
        {8, 1, "LeftArrowBtn", 4},
        {8, 3, "RightArrowBtn", 4},
        {8, 5, "RightArrowBtn", 4},
        {9, 0, "RightArrowBtn", 4},
        {9, 4, "RightArrowBtn", 1},
        {9, 1, "LeftArrowBtn", 4},
        {9, 2, "LeftArrowBtn", 1},
        {9, -7, "LeftArrowBtn", 4},
        {10, 0, "RightArrowBtn", 4},
        {10, 4, "RightArrowBtn", 1},
        {10, 1, "LeftArrowBtn", 4},
        {10, 2, "RightArrowBtn", 3},
        {10, 9, "LeftArrowBtn", 4},
        {11, 0, "LeftArrowBtn", 4},
        {11, 4, "RightArrowBtn", 1},
        {11, 1, "LeftArrowBtn", 4},
        {11, 4, "LeftArrowBtn", 3},
        {11, 5, "RightArrowBtn", 4},
        {12, 0, "RightArrowBtn", 3},
        {12, 3, "RightArrowBtn", 1},
        {12, 1, "LeftArrowBtn", 3},
        {12, 2, "RightArrowBtn", 3},
        {12, 4, "LeftArrowBtn", 3},
        {14, 0, "LeftArrowBtn", 3},
        {14, 3, "RightArrowBtn", 1},
        {14, 1, "LeftArrowBtn", 3},
        {14, 3, "LeftArrowBtn", 2},
        {14, -1, "RightArrowBtn", 3},
        // Figures: 2 shows them, anything else hides them; either arrow.
        {4, 0, "RightArrowBtn", 2},
        {4, 2, "RightArrowBtn", 1},
        {4, 1, "LeftArrowBtn", 2},
        {4, 2, "LeftArrowBtn", 1},
        {4, 3, "RightArrowBtn", 2},
        {13, 0, "LeftArrowBtn", 2},
        {13, 2, "RightArrowBtn", 1},
        {13, 1, "RightArrowBtn", 2},
        {13, -2, "LeftArrowBtn", 2},
        // The shell: 1 gives 2, anything else 1; either arrow.
        {7, 0, "RightArrowBtn", 1},
        {7, 1, "RightArrowBtn", 2},
        {7, 1, "LeftArrowBtn", 2},
        {7, 2, "LeftArrowBtn", 1},
        {7, 3, "RightArrowBtn", 1},
    };
    // One scene serves all the cases. That works because every case writes its own start value and
    // the press sets every object of the row again.
    Load();
    for (const Case& c : cases) {
        const Target& t = TargetOf(c.target);
        SCOPED_TRACE(std::string(t.key) + " from " + std::to_string(c.from) + " by " + c.arrow);
        game::Prefs().SetInt(t.key, c.from);
        Frame();  // the stored value becomes the part type
        // Selecting must come before the arrow press; otherwise the arrow would step whatever the
        // previous case had selected.
        Press(t.select);
        Press(c.arrow);
        EXPECT_EQ(game::Prefs().GetInt(t.key), c.to);
        // No frame runs after the press, so the part type must have been set by the press itself
        // and not by the copy from the store.
        EXPECT_EQ(t.type->get(), c.to);
        for (size_t i = 0; i < t.objects.size(); ++i)
            EXPECT_EQ(Shown(t.objects[i]), static_cast<int>(i) + 1 == c.to) << t.objects[i];
    }
}

// Covers a start value of 0 that comes from a missing key rather than from a stored zero. The
// expected results match the cases above that start from 0.
TEST_F(GarageScriptTest, TheFirstPressWithNothingStoredRewritesTheRowAndStoresAtOnce) {
    // Guards, glass guards and bus one's bumper start at 1, figures hidden, the shell at 1;
    // caps, spoilers, ladders and bus two's bumpers at none.
    const int first[] = {1, 1, 2, 1, 3, 1, 4, 4, 4, 4, 3, 2, 3};
    Load();
    // first is indexed like kTargets: the caps are target 6, so first[4] gives 3, the choice with
    // no cap.
    for (const Target& t : kTargets) {
        SCOPED_TRACE(t.key);
        Press(t.select);
        Press("RightArrowBtn");
        // Written before any frame runs.
        EXPECT_EQ(game::Prefs().GetInt(t.key), first[t.target - 2]);
        EXPECT_EQ(t.type->get(), first[t.target - 2]);
        // The fixture shows every part; the press sets every object of the row.
        for (size_t i = 0; i < t.objects.size(); ++i)
            EXPECT_EQ(Shown(t.objects[i]), static_cast<int>(i) + 1 == first[t.target - 2])
                << t.objects[i];
    }
}

// The copy runs from the store to the part types once a frame. A value written to Prefs therefore
// stays invisible to the part types until the next frame, which the check for 0 before Frame()
// shows.
TEST_F(GarageScriptTest, EveryFrameCopiesTheStoreIntoThePartTypes) {
    Load();
    game::Prefs().SetInt("ASpoilers", 2);
    game::Prefs().SetInt("BBumpers", 1);
    EXPECT_EQ(GarageScript::ASpoilerTyppe.get(), 0);
    Frame();
    EXPECT_EQ(GarageScript::ASpoilerTyppe.get(), 2);
    EXPECT_EQ(GarageScript::BBumpersType.get(), 1);
    // Entering the garage does not dress the models from the store.
    EXPECT_TRUE(Shown("BusOne/Bus1Spoiler3"));
    // Choice 1 would hide this second bumper, and choice 2 would hide the third spoiler above, if
    // the frame applied the stored values to the models.
    EXPECT_TRUE(Shown("BusTwo/Bus2Bamper2"));
}

TEST_F(GarageScriptTest, TheBusArrowsFollowTheModelShown) {
    Load();
    // With 1 selected, the arrows step the bus rather than a part.
    EXPECT_EQ(garage_->ArrowSelect, 1);
    // Bus one is shown, so the arrow goes to bus two whatever BusMod says.
    GarageScriptState::BusMod = 2;
    Press("RightArrowBtn");
    EXPECT_FALSE(Shown("BusOne"));
    EXPECT_TRUE(Shown("BusTwo"));
    // Stepping from the BusMod value of 2 would have given 1. The result of 2 shows that the
    // visible model decides.
    EXPECT_EQ(GarageScriptState::BusMod.get(), 2);
    Press("LeftArrowBtn");
    EXPECT_TRUE(Shown("BusOne"));
    EXPECT_FALSE(Shown("BusTwo"));
    EXPECT_EQ(GarageScriptState::BusMod.get(), 1);
    // Left from bus one also leads to bus two: with two buses, both arrows simply swap them.
    Press("LeftArrowBtn");
    EXPECT_EQ(GarageScriptState::BusMod.get(), 2);

    // Neither shown: nothing happens.
    Find("BusTwo")->SetActive(false);
    for (const char* arrow : {"RightArrowBtn", "LeftArrowBtn"}) {
        Press(arrow);
        EXPECT_FALSE(Shown("BusOne"));
        EXPECT_FALSE(Shown("BusTwo"));
        EXPECT_EQ(GarageScriptState::BusMod.get(), 2);
    }
}

TEST_F(GarageScriptTest, ArrowTargetsOutsideTheTableDoNothing) {
    Load();
    // The values just outside the valid range of 1 to 14, and a negative one.
    for (int target : {0, 15, -1}) {
        SCOPED_TRACE(target);
        garage_->ArrowSelect = target;
        Press("RightArrowBtn");
        Press("LeftArrowBtn");
        EXPECT_TRUE(Shown("BusOne"));
        EXPECT_FALSE(Shown("BusTwo"));
        EXPECT_EQ(GarageScriptState::BusMod.get(), 0);
        for (const Target& t : kTargets) {
            // Has tells a key that was never written from one that was stored, so even writing a
            // zero would fail here.
            EXPECT_FALSE(game::Prefs().Has(t.key)) << t.key;
            for (const std::string& o : t.objects) EXPECT_TRUE(Shown(o)) << o;
        }
    }
}

TEST_F(GarageScriptTest, ViewButtonsShowTheChosenBusPartButtons) {
    // The three views divide each bus's part buttons between them: eight for bus one and five for
    // bus two, together the thirteen in kButtons.
    struct Case {
        int bus;
        const char* view;
        std::vector<std::string> shown;
    } cases[] = {
        {1, "FrontButton", {"ABumper", "ACap", "AShel"}},
        {1, "SideBtton", {"ABaluguard", "AGlassGuard", "ACharactors"}},
        {1, "BacSideButton", {"ASpoiler", "ALadder"}},
        {2, "FrontButton", {"BBumpers"}},
        {2, "SideBtton", {"BCharactors"}},
        {2, "BacSideButton", {"BSpoiler", "BLadder", "BBackBumper"}},
    };
    Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bus) + " " + c.view);
        // Start from every part button shown and a part selected.
        for (const char* b : kButtons) Find("Buttons/" + std::string(b))->SetActive(true);
        // A part target that must survive the press: a view button changes which buttons are
        // shown, not what the arrows step.
        garage_->ArrowSelect = 9;
        // Only the choice is set here, without switching the models. The buttons must follow
        // BusMod, unlike the bus arrows, which follow the visible model.
        GarageScriptState::BusMod = c.bus;
        Press(c.view);
        // Comparing the whole list also proves that every other part button was hidden.
        EXPECT_EQ(ShownButtons(), c.shown);
        EXPECT_FALSE(Shown("Arrows/LeftArrow"));
        EXPECT_FALSE(Shown("Arrows/RightArrow"));
        EXPECT_EQ(garage_->ArrowSelect, 9);
    }
}

TEST_F(GarageScriptTest, ViewButtonsWithNoBusChosenOnlyHideTheArrows) {
    Load();
    // One button is shown beforehand, so the check for exactly this one catches both a press that
    // hides buttons and one that shows more.
    Find("Buttons/ACap")->SetActive(true);
    for (int bus : {0, 3}) {
        for (const char* view : {"FrontButton", "SideBtton", "BacSideButton"}) {
            SCOPED_TRACE(std::to_string(bus) + " " + view);
            GarageScriptState::BusMod = bus;
            // The previous press hid the arrows, so they are shown again to make each hiding
            // visible.
            Find("Arrows/LeftArrow")->SetActive(true);
            Find("Arrows/RightArrow")->SetActive(true);
            Press(view);
            EXPECT_FALSE(Shown("Arrows/LeftArrow"));
            EXPECT_FALSE(Shown("Arrows/RightArrow"));
            EXPECT_EQ(ShownButtons(), std::vector<std::string>{"ACap"});
        }
    }
}

TEST_F(GarageScriptTest, PartButtonsShowTheArrowsAndTargetTheirPart) {
    Load();
    for (const Target& t : kTargets) {
        SCOPED_TRACE(t.select);
        // Without this, the arrows left on by the previous row would satisfy the checks below.
        Press("FrontButton");  // hides the arrows
        Press(t.select);
        EXPECT_EQ(garage_->ArrowSelect, t.target);
        EXPECT_TRUE(Shown("Arrows/LeftArrow"));
        EXPECT_TRUE(Shown("Arrows/RightArrow"));
    }
}

// The camera's world pose: its position and where it looks.
void ExpectSamePose(GameObject* camera, GameObject* pose) {
    auto near = [](Vec3 a, Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3f);
        EXPECT_NEAR(a.y, b.y, 1e-3f);
        EXPECT_NEAR(a.z, b.z, 1e-3f);
    };
    // The forward and up axes together fix the whole rotation, including roll, which forward alone
    // would miss. Comparing directions also avoids false differences between equal angles such as
    // 0 and 360 degrees.
    near(camera->position(), pose->position());
    near(camera->TransformDirection({0, 0, 1}), pose->TransformDirection({0, 0, 1}));
    near(camera->TransformDirection({0, 1, 0}), pose->TransformDirection({0, 1, 0}));
}

TEST_F(GarageScriptTest, CameraPosesAndBack) {
    Load();
    GameObject* camera = Find("GarageCamera");
    const std::pair<const char*, const char*> views[] = {{"FrontView", "Poses/FrontCam"},
                                                         {"SideCamView", "Poses/SideCam"},
                                                         {"BackView", "Poses/BackCam"}};
    for (const auto& [op, pose] : views) {
        SCOPED_TRACE(op);
        Press(op);
        ExpectSamePose(camera, Find(pose));
    }

    // Sets up something for BackBtn to undo: FrontButton shows bus one's front part buttons and
    // ACapBtn makes the caps the arrow target.
    GarageScriptState::BusMod = 1;
    Press("FrontButton");
    Press("ACapBtn");
    Press("BackBtn");
    EXPECT_TRUE(ShownButtons().empty());
    EXPECT_TRUE(Shown("Arrows/LeftArrow"));
    EXPECT_TRUE(Shown("Arrows/RightArrow"));
    EXPECT_EQ(garage_->ArrowSelect, 1);
    ExpectSamePose(camera, Find("Poses/ReleaseCam"));
    // The arrows step the bus again.
    Press("RightArrowBtn");
    // This would fail if the caps were still the target, because the arrow would then step the
    // caps and leave the bus alone.
    EXPECT_TRUE(Shown("BusTwo"));
}

// These buttons write BusMod without swapping the models, so the choice and the visible bus can
// differ until an arrow is pressed.
TEST_F(GarageScriptTest, BusSelectButtonsSetOnlyTheChoice) {
    Load();
    Press("BusTwoSelect");
    EXPECT_EQ(GarageScriptState::BusMod.get(), 2);
    Press("BusOneSelect");
    EXPECT_EQ(GarageScriptState::BusMod.get(), 1);
    EXPECT_TRUE(Shown("BusOne"));
    EXPECT_FALSE(Shown("BusTwo"));
}

TEST_F(GarageScriptTest, StartButtonsChangeOnlyTheStartPlacement) {
    const std::pair<const char*, int> starts[] = {{"TownStart", 1},
                                                  {"OpenStart", 2},
                                                  {"EndStart", 3},
                                                  {"JunctionStart", 4},
                                                  {"JunctionTwoStart", 5}};
    Load();
    // Values other than the starting ones, so that a start button resetting either of them would
    // be noticed.
    GarageScriptState::BusMod = 2;
    garage_->ArrowSelect = 6;
    Vec3 camera = Find("GarageCamera")->position();
    for (const auto& [op, type] : starts) {
        SCOPED_TRACE(op);
        Press(op);
        EXPECT_EQ(GarageScriptState::BusType.get(), type);
        EXPECT_EQ(GarageScriptState::BusMod.get(), 2);
        EXPECT_EQ(garage_->ArrowSelect, 6);
        EXPECT_TRUE(Shown("BusOne"));
        EXPECT_TRUE(Shown("Arrows/LeftArrow"));
        EXPECT_EQ(Find("GarageCamera")->position().x, camera.x);
    }
    // No start button may store a part choice either.
    for (const Target& t : kTargets) EXPECT_FALSE(game::Prefs().Has(t.key)) << t.key;
}

// The garage and the region scene share no objects; the choice travels in GarageScriptState, which
// keeps its values when another scene is loaded. BusMod 2 decides which bus is shown and BusType 4
// decides where it stands.
TEST_F(GarageScriptTest, TheRegionBusPlacerTakesUpTheGarageChoice) {
    Load();
    Press("BusTwoSelect");
    Press("JunctionStart");
    // The placer's fixture gives start 4 the position (41, 0.8, 42).
    Engine::Get().LoadSceneFile(std::string(INTERCITY_TEST_FIXTURES) + "/vehicles/busadd.json", 3);
    // The placement is checked after a frame of the new scene has run.
    Frame();
    GameObject* pack = Find("BusPack");
    EXPECT_NEAR(pack->position().x, 41, 1e-4f);
    EXPECT_NEAR(pack->position().y, 0.8f, 1e-4f);
    EXPECT_NEAR(pack->position().z, 42, 1e-4f);
    EXPECT_NEAR(pack->eulerAngles().y, 40, 1e-3f);
    // The pack holds both buses, and the choice of bus two must leave just that one active.
    EXPECT_FALSE(Find("BusPack/Bus")->activeSelf());
    EXPECT_TRUE(Find("BusPack/BusTwo")->activeSelf());
}

}  // namespace
