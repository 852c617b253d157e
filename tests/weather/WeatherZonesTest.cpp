#include <string>

#include "WeatherScene.h"
#include "driving/CameraChoose.h"
#include "game/CarSelectState.h"
#include "game/SettingsState.h"
#include "weather/WeatherTrigger.h"

namespace weathertest {
namespace {

using game::CameraChoose;
using game::CarSelectState;
using game::SettingsState;
using game::WeatherTrigger;

struct Look {
    const char* sky;
    bool sun;  // the sun object shown
    bool rain;
    bool fog;
};

class WeatherZones : public WeatherScene {
protected:
    void ExpectLook(const Look& l, const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(SkyName(), l.sky);
        EXPECT_EQ(Shown("Sun"), l.sun);
        EXPECT_EQ(Audio("RainSound").isPlaying(), l.rain);
        EXPECT_EQ(Env().fog, l.fog);
    }
    // The zones of zones.json are shown once rain in zones is chosen.
    void LoadZones(int stage) {
        SettingsState::DayNightCycle = 4;
        WeatherTrigger::DS = stage;
        Load("zones.json");
    }
};

TEST_F(WeatherZones, TheSettingsChooseDayNightRainOrTheZones) {
    struct Case {
        int setting;
        bool changes;  // false: the scene keeps its look
        Look look;
        bool zones;
    };
    const Case cases[] = {
        {1, true, {"DaySky", true, false, true}, false},
        {2, true, {"NightSky", false, false, false}, false},
        {3, true, {"RainSky", true, true, true}, false},
        {4, false, {}, true},
        {0, false, {}, false},  // never chosen: the zones stay hidden as the scene has them
        {5, false, {}, false},
    };
    // The opposite of each setting's look, so that every change shows.
    for (const Case& c : cases) {
        for (bool before : {false, true}) {
            std::string what =
                "setting " + std::to_string(c.setting) + (before ? ", all on" : ", all off");
            SettingsState::DayNightCycle = c.setting;
            Open("zones.json");
            Find("Sun")->SetActive(before);
            Env().fog = before;
            if (before) Audio("RainSound").Play();
            Frame();
            if (c.changes) {
                ExpectLook(c.look, what);
                EXPECT_EQ(Env().ambientRefreshes, 1u) << what;
            } else {
                ExpectLook({"SceneSky", before, before, before}, what);
                EXPECT_EQ(Env().ambientRefreshes, 0u) << what;
            }
            EXPECT_EQ(Shown("Zones"), c.zones) << what;
            Engine::Get().UnloadScene();
        }
    }
}

TEST_F(WeatherZones, EachRegionSceneStartsWithTheCurrentStage) {
    struct Case {
        int stage;
        int becomes;
        Look look;
    };
    const Case cases[] = {
        {0, 1, {"DaySky", true, false, true}},  // a fresh install starts at day
        {1, 1, {"DaySky", true, false, true}},      {2, 2, {"RainSky", true, true, true}},
        {3, 3, {"EveningSky", true, false, false}}, {4, 4, {"NightSky", false, false, false}},
        {5, 5, {"DaySky", false, false, true}},  // morning: the sun is not up yet
        {8, 1, {"DaySky", true, false, true}},
    };
    for (const Case& c : cases) {
        std::string what = "stage " + std::to_string(c.stage);
        LoadZones(c.stage);
        Frame();  // the zones start once they are shown
        EXPECT_EQ(WeatherTrigger::DS, c.becomes) << what;
        ExpectLook(c.look, what);
        EXPECT_GE(Env().ambientRefreshes, 1u) << what;
        Engine::Get().UnloadScene();
    }
}

TEST_F(WeatherZones, FiveZonesTakeTheWeatherRoundTheLoop) {
    struct Entry {
        int before;
        Look now;
        int after;
        float delay;  // until the second half of the change; 0 when there is none
        Look later;
        int stageLater;
    };
    const Entry loop[] = {
        // The sky darkens at once and the rain comes 5 s later.
        {1, {"RainSky", true, false, true}, 1, 5, {"RainSky", true, true, true}, 2},
        {2, {"EveningSky", true, false, false}, 3, 5, {"EveningSky", true, false, false}, 3},
        // The sun goes at once and the night sky follows 5 s later.
        {3, {"EveningSky", false, false, false}, 4, 5, {"NightSky", false, false, false}, 4},
        // Morning: a day sky, and the sun comes up 10 s later.
        {4, {"DaySky", false, false, true}, 5, 10, {"DaySky", true, false, true}, 5},
        {5, {"DaySky", true, false, true}, 1, 0, {"DaySky", true, false, true}, 1},
    };
    LoadZones(1);
    Frame();
    const char* zones[] = {"Zones/Zone1", "Zones/Zone2", "Zones/Zone3"};
    int n = 0;
    for (const Entry& e : loop) {
        std::string what = "zone at stage " + std::to_string(e.before);
        const char* zone = zones[n++ % 3];
        Find(zone)->SetActive(true);  // a zone already passed comes round again
        ASSERT_EQ(WeatherTrigger::DS, e.before) << what;
        Enter(zone);
        EXPECT_EQ(WeatherTrigger::DS, e.after) << what;
        EXPECT_FALSE(Shown(zone)) << what;
        ExpectLook(e.now, what);
        EXPECT_EQ(Pending(), e.delay > 0 ? 1u : 0u) << what;
        if (e.delay > 0) {
            Run(e.delay - 0.1);
            ExpectLook(e.now, what + ", just before the change");
            Run(0.2);
        }
        ExpectLook(e.later, what + ", after the change");
        EXPECT_EQ(WeatherTrigger::DS, e.stageLater) << what;
        unsigned refreshes = Env().ambientRefreshes;
        Run(20);
        ExpectLook(e.later, what + ", 20 s on");
        // The night's ambient light follows its sky 10 s after the sky.
        if (e.before == 3) {
            EXPECT_EQ(Env().ambientRefreshes, refreshes + 1);
        }
        EXPECT_EQ(Pending(), 0u) << what;
    }
}

TEST_F(WeatherZones, OnlyTheDrivenVehicleSetsOffAZone) {
    LoadZones(1);
    Frame();
    Enter("Zones/Zone1", "Van");
    Run(10);
    EXPECT_EQ(WeatherTrigger::DS, 1);
    EXPECT_TRUE(Shown("Zones/Zone1"));
    EXPECT_EQ(SkyName(), "DaySky");
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(WeatherZones, TwoZonesWithinFiveSecondsBothWaitForTheRain) {
    LoadZones(1);
    Frame();
    Enter("Zones/Zone1");
    Run(2);
    Env().skybox = Mat("SceneSky");
    Enter("Zones/Zone2");
    EXPECT_EQ(SkyName(), "RainSky");
    EXPECT_EQ(WeatherTrigger::DS, 1);
    EXPECT_EQ(Pending(), 2u);
    Run(2.9);
    EXPECT_EQ(WeatherTrigger::DS, 1);
    Run(0.2);
    EXPECT_EQ(WeatherTrigger::DS, 2);
    EXPECT_TRUE(Audio("RainSound").isPlaying());
    Run(3);
    EXPECT_EQ(WeatherTrigger::DS, 2);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(WeatherZones, AMorningSceneWaitsForTheNextZoneForItsSun) {
    LoadZones(5);
    Frame();
    Run(60);
    ExpectLook({"DaySky", false, false, true}, "a minute into the scene");
    Enter("Zones/Zone1");
    EXPECT_TRUE(Shown("Sun"));
    EXPECT_EQ(WeatherTrigger::DS, 1);
}

TEST_F(WeatherZones, AZoneLeftJustBeforeASceneChangeLeavesTheStage) {
    LoadZones(1);
    Frame();
    Enter("Zones/Zone1");
    LoadZones(WeatherTrigger::DS);
    Frame();
    Run(10);
    EXPECT_EQ(WeatherTrigger::DS, 1);
    ExpectLook({"DaySky", true, false, true}, "the next scene");
    EXPECT_TRUE(Shown("Zones/Zone1"));
}

TEST_F(WeatherZones, TheRainOverlaysShowWhileItRainsInTheViewsThatLookOut) {
    struct Case {
        int setting, stage, car, cam;
        bool controls, walker;  // walker: also the rain object
    };
    const Case cases[] = {
        // Rain chosen in the settings rains in every scene, whatever the zones say.
        {3, 0, 1, 1, true, true},
        {3, 4, 1, 1, true, true},
        {3, 1, 1, 2, false, true},
        // The rain stage of the zones.
        {4, 2, 1, 1, true, true},
        {4, 2, 1, 6, true, true},
        {4, 2, 1, 7, true, true},
        {4, 2, 1, 4, false, true},
        {4, 2, 1, 8, false, true},
        {4, 2, 2, 1, true, true},  // truck
        {4, 2, 2, 4, true, true},
        {4, 2, 2, 8, true, true},
        {4, 2, 2, 5, false, true},
        {4, 2, 3, 5, true, true},  // three-wheeler
        {4, 2, 3, 4, false, true},
        {4, 2, 3, 8, false, true},
        {4, 2, 4, 7, true, true},  // second bus
        {4, 2, 5, 6, true, true},  // van
        {4, 2, 5, 5, false, true},
        {4, 2, 0, 1, false, true},  // no vehicle known
        {4, 2, 6, 1, false, true},
        {4, 2, 1, 10, false, true},  // walking
        // Dry.
        {4, 1, 1, 1, false, false},
        {4, 3, 2, 1, false, false},
        {1, 2, 1, 1, true, true},
        {2, 5, 1, 1, false, false},
        {0, 0, 1, 1, false, false},
    };
    Load("zones.json");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setting " << c.setting << ", stage " << c.stage
                                        << ", vehicle " << c.car << ", view " << c.cam);
        SettingsState::DayNightCycle = c.setting;
        WeatherTrigger::DS = c.stage;
        CarSelectState::CarMode = c.car;
        CameraChoose::Cams = c.cam;
        Frame();
        EXPECT_EQ(Shown("ControlsRain"), c.controls);
        EXPECT_EQ(Shown("WalkerRain"), c.walker);
        EXPECT_EQ(Shown("RainFall"), c.walker);
    }
}

}  // namespace
}  // namespace weathertest
