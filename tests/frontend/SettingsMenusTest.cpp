// The settings menu, the start menu and the two quality appliers: what each reads back from the
// store, what it replaces, and which quality level it leaves applied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontendScene.h"
#include "frontend/GraphicQuality.h"
#include "frontend/GraphicScene.h"
#include "frontend/Settings.h"
#include "frontend/StartMenu.h"
#include "game/SettingsState.h"

namespace {

using engine::Engine;
using game::Prefs;
using game::SettingsState;
using game::StartMenuState;

// Tests drive the component found in the loaded scene, so each of them calls Load before Menu().
// ShownMarks gives the whole set of lit marks in a group, so one comparison proves both that the
// right mark is on and that its neighbours are off.
class SettingsMenuTest : public frontendtest::FrontendTest {
protected:
    game::Settings* Menu() {
        // EXPECT is used because gtest's ASSERT macros cannot stand in a function that returns a
        // value.
        auto* m = engine::FindObjectOfType<game::Settings>();
        EXPECT_NE(m, nullptr);
        return m;
    }
    // The marks of `names` under Marks/ that are shown.
    static std::vector<std::string> ShownMarks(const std::vector<std::string>& names) {
        // Names come out in the order they were passed in, so an expected list with more than one
        // mark must follow the order of the constants below.
        std::vector<std::string> out;
        for (const auto& n : names)
            if (Shown("Marks/" + n)) out.push_back(n);
        return out;
    }
    // Ordered by the code stored under "C": 1 is the wheel, 2 the arrow keys, 3 the sensor.
    const std::vector<std::string> kSteering{"SteeringWheelPink", "ArrowKeyPink", "SensorPink"};
    // Ordered by the code stored under "D", from 1 for day to 4 for random rain.
    const std::vector<std::string> kWeather{"DayPink", "NightPink", "AutoPink", "RainRandomPink"};
    // Ordered by the code under "GraphicSave". The applied quality level is one less, so code 3
    // gives level 2.
    const std::vector<std::string> kQuality{"GraphicLowPink", "GraphicMediumPink",
                                            "GraphicHighPink"};
};

TEST_F(SettingsMenuTest, FirstStartShowsDefaultsAndLeavesTheStoreUntouched) {
    Load("settings");
    EXPECT_EQ(ShownMarks(kSteering), std::vector<std::string>{"SteeringWheelPink"});
    EXPECT_EQ(ShownMarks(kWeather), std::vector<std::string>{"DayPink"});
    EXPECT_EQ(ShownMarks(kQuality), std::vector<std::string>{"GraphicMediumPink"});
    EXPECT_EQ(Quality(), 1);
    // The first frame read the store again: only the weather's replacement stays.
    EXPECT_EQ(SettingsState::ControlType, 0);
    // The medium mark and level 1 are fallbacks for display only; the shared number stays 0, while
    // a missing weather code becomes 1 in the shared state.
    EXPECT_EQ(SettingsState::GraphicNumber, 0);
    EXPECT_EQ(SettingsState::DayNightCycle, 1);
    // Has tells a missing key from a stored 0, which GetInt alone could not do. Opening the menu
    // must not turn its fallbacks into saved choices.
    EXPECT_FALSE(Prefs().Has("C"));
    EXPECT_FALSE(Prefs().Has("D"));
    EXPECT_FALSE(Prefs().Has("GraphicSave"));
}

TEST_F(SettingsMenuTest, StoredChoicesDrawTheirMarksAndQuality) {
    struct Case {
        int c, d, g;
        const char *steering, *weather, *quality;
        int level;
    } cases[] = {
        {1, 1, 1, "SteeringWheelPink", "DayPink", "GraphicLowPink", 0},
        {2, 2, 2, "ArrowKeyPink", "NightPink", "GraphicMediumPink", 1},
        {3, 3, 3, "SensorPink", "AutoPink", "GraphicHighPink", 2},
        {3, 4, 3, "SensorPink", "RainRandomPink", "GraphicHighPink", 2},
    };
    // All passes share one store. That works because each pass rewrites all three keys before
    // loading, so nothing from the case before shows through.
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.c) + " " + std::to_string(k.d) + " " + std::to_string(k.g));
        Prefs().SetInt("C", k.c);
        Prefs().SetInt("D", k.d);
        Prefs().SetInt("GraphicSave", k.g);
        Load("settings");
        EXPECT_EQ(ShownMarks(kSteering), std::vector<std::string>{k.steering});
        EXPECT_EQ(ShownMarks(kWeather), std::vector<std::string>{k.weather});
        EXPECT_EQ(ShownMarks(kQuality), std::vector<std::string>{k.quality});
        EXPECT_EQ(Quality(), k.level);
        EXPECT_EQ(SettingsState::ControlType, k.c);
        EXPECT_EQ(SettingsState::DayNightCycle, k.d);
    }
}

TEST_F(SettingsMenuTest, ValuesOutsideTheListAfterStartKeepSteeringMarksAndFoldWeatherToDay) {
    // Valid codes come first so that known marks are lit, arrow keys and random rain, before the
    // bad codes arrive. Without them a mark that was kept could not be told from a fallback.
    Prefs().SetInt("C", 2);
    Prefs().SetInt("D", 4);
    Load("settings");
    // The change is made behind the open menu's back and reaches it through the next frame's
    // reading of the store.
    Prefs().SetInt("C", 9);
    Prefs().SetInt("D", 0);
    Frame();
    EXPECT_EQ(ShownMarks(kSteering), std::vector<std::string>{"ArrowKeyPink"});
    EXPECT_EQ(SettingsState::ControlType, 9);  // passed on, not replaced
    EXPECT_EQ(SettingsState::DayNightCycle, 1);
    // Day is drawn; the random-rain mark keeps what it showed.
    EXPECT_EQ(ShownMarks(kWeather), (std::vector<std::string>{"DayPink", "RainRandomPink"}));
}

TEST_F(SettingsMenuTest, ButtonsStoreTheirCodes) {
    Load("settings");
    game::Settings* m = Menu();
    m->Sensor();
    m->RainRandom();
    m->GHigh();
    EXPECT_EQ(Prefs().GetInt("C"), 3);
    EXPECT_EQ(Prefs().GetInt("D"), 4);
    EXPECT_EQ(Prefs().GetInt("GraphicSave"), 3);
    // Quality level and quality mark are already right without a frame, so GHigh applies them
    // itself. The weather and steering marks are checked only after the frame below.
    EXPECT_EQ(Quality(), 2);
    EXPECT_EQ(ShownMarks(kQuality), std::vector<std::string>{"GraphicHighPink"});
    Frame();
    EXPECT_EQ(ShownMarks(kWeather), std::vector<std::string>{"RainRandomPink"});
    EXPECT_EQ(ShownMarks(kSteering), std::vector<std::string>{"SensorPink"});
    m->GLow();
    EXPECT_EQ(Quality(), 0);
    EXPECT_EQ(ShownMarks(kQuality), std::vector<std::string>{"GraphicLowPink"});
}

TEST_F(SettingsMenuTest, NoNetworkKeepsTheMenuAndShowsTheNoticeForTwoSeconds) {
    Load("settings");
    // The network is cut after the scene is up, so only the button press meets it.
    engine::Network::SetReach(engine::Network::Reachability::NotReachable);
    Menu()->Garage();
    EXPECT_TRUE(Shown("ConnectionImage"));
    EXPECT_FALSE(Engine::Get().LoadPending());
    // The two runs bracket the limit: at 1.9 seconds the notice is still up, at 2.0 plus a little
    // it is gone.
    Run(1.9);
    EXPECT_TRUE(Shown("ConnectionImage"));
    Run(0.2);
    EXPECT_FALSE(Shown("ConnectionImage"));
    EXPECT_EQ(Engine::Get().ActiveSceneIndex(), 0);
}

TEST_F(SettingsMenuTest, SettingBtnTogglesThePanel) {
    Load("settings");
    Menu()->SettingBtn();
    EXPECT_TRUE(Shown("SettingPanel"));
    Menu()->SettingBtn();
    EXPECT_FALSE(Shown("SettingPanel"));
}

// The codes here are not those of the settings menu, although both menus write steering to "C":
// here arrows are 1 and the wheel is 2, there the wheel is 1 and arrows are 2. The fixture also
// serves the two quality appliers.
class StartMenuTest : public frontendtest::FrontendTest {
protected:
    game::StartMenu* Menu() { return engine::FindObjectOfType<game::StartMenu>(); }
};

TEST_F(StartMenuTest, QualityRunsFromHighAtOneToLowAtThree) {
    Load("start_menu");
    EXPECT_EQ(Quality(), 3);  // "G" missing
    Frame();
    EXPECT_EQ(Quality(), 3);
    // The level is read after a frame following each button. Stored code and level run in opposite
    // directions: High stores 3 and gives level 1, Medium sets 2 and gives level 2.
    Menu()->Medium();
    Frame();
    EXPECT_EQ(Quality(), 2);
    EXPECT_EQ(StartMenuState::GP, 2);
    Menu()->High();
    Frame();
    EXPECT_EQ(Quality(), 1);
    EXPECT_EQ(Prefs().GetInt("G"), 3);
    Menu()->Low();
    Frame();
    EXPECT_EQ(Quality(), 3);
}

TEST_F(StartMenuTest, SteeringCodesAreItsOwnAndTheSavedNoticeGoesAfterASecond) {
    Load("start_menu");
    Menu()->Arrow();
    EXPECT_EQ(StartMenuState::CT, 1);
    EXPECT_EQ(Prefs().GetInt("C"), 1);
    Menu()->Steering();
    EXPECT_EQ(Prefs().GetInt("C"), 2);
    Menu()->Saved();
    EXPECT_TRUE(Shown("SaveI"));
    Run(1.05);
    EXPECT_FALSE(Shown("SaveI"));
    Menu()->Setting();
    EXPECT_TRUE(Shown("SettingImage"));
    Menu()->Cansel();
    EXPECT_FALSE(Shown("SettingImage"));
}

TEST_F(StartMenuTest, GarageWithoutNetworkStaysWithTheNotice) {
    Load("start_menu");
    engine::Network::SetReach(engine::Network::Reachability::NotReachable);
    Menu()->GarageButto();
    EXPECT_FALSE(Engine::Get().LoadPending());
    EXPECT_TRUE(Shown("ConnectionImage"));
    Run(2.05);
    EXPECT_FALSE(Shown("ConnectionImage"));
    Menu()->mainMenuBtn();  // needs no network
    EXPECT_TRUE(Engine::Get().LoadPending());
}

TEST_F(StartMenuTest, GraphicQualityAppliesOnlyKnownCodesEveryFrame) {
    Load("start_menu");
    // The start menu is switched off first, so that the levels seen from here on are the work of
    // the Quality object alone.
    Find("Menu")->SetActive(false);
    Find("Quality")->SetActive(true);
    Frame();
    auto* q = engine::FindObjectOfType<game::GraphicQuality>();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(Quality(), 3);  // nothing stored: the level stays as the start menu left it
    q->High();
    Frame();
    EXPECT_EQ(Quality(), 2);
    Engine::Get().SetQualityLevel(0);
    Frame();
    EXPECT_EQ(Quality(), 2);  // set another way, it lasts one frame
    // Code 7 has no level. The level is moved to 3 beforehand, away from the 2 applied earlier, so
    // finding 3 afterwards proves that nothing was applied, though the code itself was read.
    Prefs().SetInt("GraphicSave", 7);
    Engine::Get().SetQualityLevel(3);
    Frame();
    EXPECT_EQ(q->GraphicNumber, 7);
    EXPECT_EQ(Quality(), 3);
}

TEST_F(StartMenuTest, GraphicSceneAppliesTheSettingsQualityAtStart) {
    // Codes without a level of their own, 0 and 5, end at level 0 here, whereas GraphicQuality
    // leaves the level alone for an unknown code.
    struct Case {
        int graphicNumber, level;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {5, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.graphicNumber);
        SettingsState::GraphicNumber = k.graphicNumber;
        // No case expects level 3, so a scene start that applied nothing would fail in each pass.
        Engine::Get().SetQualityLevel(3);
        Load("driving");
        EXPECT_EQ(Quality(), k.level);
        EXPECT_EQ(engine::FindObjectOfType<game::GraphicScene>()->G, k.graphicNumber);
    }
}

}  // namespace
