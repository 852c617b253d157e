/*
 * Checks how the stored number R becomes Weather::WType and decides the scene's sky, sun, fog,
 * rain sound and water, and how the drops run through their loop. A frame copies R into WType, and
 * the behaviours then show or hide objects by it. Some tests write the store and one sets WType
 * directly, which tells the two sources apart. Where an object may be left alone, it is tried both
 * shown and hidden beforehand.
 */
#include <set>
#include <string>
#include <vector>

#include "WeatherScene.h"
#include "weather/RainSet.h"
#include "weather/Weather.h"

namespace weathertest {
namespace {

using game::RainSet;
using game::Weather;

TEST_F(WeatherScene, TheWeatherChoiceIsReadFromTheStoreEveryFrameAndTheButtonsStoreIt) {
    Load("weather_choice.json");
    EXPECT_EQ(Weather::WType, 0);
    game::Prefs().SetInt("R", 2);
    Frame();
    EXPECT_EQ(Weather::WType, 2);
    auto* weather = engine::FindObjectOfType<Weather>();
    ASSERT_NE(weather, nullptr);
    struct Button {
        void (Weather::*press)();
        int type;
    };
    for (Button b :
         {Button{&Weather::Rain, 3}, Button{&Weather::Day, 1}, Button{&Weather::Night, 2}}) {
        (weather->*b.press)();
        EXPECT_EQ(Weather::WType, b.type);
        EXPECT_EQ(game::Prefs().GetInt("R"), b.type);
        // This frame reads the store again, so a button that set WType without storing it would
        // fall back to the older number here.
        Frame();
        EXPECT_EQ(Weather::WType, b.type);
    }
}

TEST_F(WeatherScene, TheStoredChoiceSetsSkyAndSunWhenTheSceneStarts) {
    struct Case {
        int type;
        const char* sky;
        bool sun;
        bool fog;
        bool changes;  // false: the scene keeps its sky and sun
    };
    const Case cases[] = {
        {1, "DaySky", true, true, true},     {2, "NightSky", false, false, true},
        {3, "RainSky", false, true, true},   {0, "SceneSky", false, true, false},
        {4, "SceneSky", false, true, false},
    };
    for (const Case& c : cases) {
        for (bool sunBefore : {false, true}) {
            SCOPED_TRACE(testing::Message() << "weather " << c.type << ", sun " << sunBefore);
            // The store is left empty, so the look has to come from WType as it stands when the
            // scene starts and not from R.
            Weather::WType = c.type;
            Open("weather_choice.json");
            Find("Sun")->SetActive(sunBefore);
            Frame();
            EXPECT_EQ(SkyName(), c.sky);
            EXPECT_EQ(Shown("Sun"), c.changes ? c.sun : sunBefore);
            EXPECT_EQ(Env().fog, c.fog);
            Engine::Get().UnloadScene();
        }
    }
}

TEST_F(WeatherScene, TheStoredRainShowsTheWaterOfTheFirstViewShown) {
    struct Case {
        std::vector<int> views;  // the view objects shown
        bool changes;            // false: the water stays as it was
        bool water, controls;
    };
    // Of several views shown the lowest number decides: 2 and 1 together give the result of view
    // 1, with ControlsWater, and 6 and 3 that of view 3, with Water.
    const Case cases[] = {
        {{1}, true, false, true},    {{2}, true, true, false},     {{3}, true, true, false},
        {{4}, true, false, false},   {{5}, true, false, true},     {{6}, true, false, false},
        {{2, 1}, true, false, true}, {{5, 4}, true, false, false}, {{6, 3}, true, true, false},
        {{}, false, false, false},
    };
    game::Prefs().SetInt("R", 3);
    Load("weather_choice.json");
    EXPECT_TRUE(Shown("RainSound"));
    for (const Case& c : cases) {
        for (bool before : {false, true}) {
            SCOPED_TRACE(testing::Message() << "first view " << (c.views.empty() ? 0 : c.views[0])
                                            << ", water before " << before);
            // The scene is loaded once for all cases, so the six views and both water objects are
            // set anew each time; a view left shown could decide the next case.
            std::set<int> shown(c.views.begin(), c.views.end());
            for (int v = 1; v <= 6; ++v)
                Find("Views/Cam" + std::to_string(v))->SetActive(shown.count(v) > 0);
            Find("Water")->SetActive(before);
            Find("ControlsWater")->SetActive(before);
            Frame();
            EXPECT_EQ(Shown("Water"), c.changes ? c.water : before);
            EXPECT_EQ(Shown("ControlsWater"), c.changes ? c.controls : before);
        }
    }
}

TEST_F(WeatherScene, WithoutTheStoredRainTheWaterIsLeftAlone) {
    game::Prefs().SetInt("R", 1);
    Load("weather_choice.json");
    auto* rain = engine::FindObjectOfType<RainSet>();
    ASSERT_NE(rain, nullptr);
    // With R at 3 this view shows Water, so its absence below is due to the stored 1.
    Find("Views/Cam2")->SetActive(true);
    Run(1);
    EXPECT_FALSE(Shown("RainSound"));
    EXPECT_FALSE(Shown("Water"));
    rain->RainOn();
    EXPECT_FALSE(Shown("WalkerWater"));
    // Chosen in the menu: at once, without a new scene.
    game::Prefs().SetInt("R", 3);
    Frame();
    // With a second frame the result does not depend on whether the water is updated before or
    // after R is read within a frame.
    Frame();
    EXPECT_TRUE(Shown("RainSound"));
    EXPECT_TRUE(Shown("Water"));
    rain->RainOn();
    EXPECT_TRUE(Shown("WalkerWater"));
}

TEST_F(WeatherScene, TheDropsVanishOneByOneAndComeBackAboutOnceASecond) {
    Load("weather_choice.json");
    // The first drop shown each frame; the drops from it to 10 are shown, the others hidden.
    auto firstShown = [this] {
        // 11 stands for no drop shown. Counting down from 10 leaves the lowest shown drop in
        // first, and the second loop then rejects gaps, such as 3 shown with 4 hidden.
        int first = 11;
        for (int d = 10; d >= 1; --d)
            if (Shown("Drops/Drop" + std::to_string(d))) first = d;
        for (int d = 1; d <= 10; ++d)
            EXPECT_EQ(Shown("Drops/Drop" + std::to_string(d)), d >= first) << "drop " << d;
        return first;
    };
    // Steps A to Q give 2..10 then 9..2; Q and A both show the full set, so the changes seen
    // run 2, 3, ... 10, 9, ... 3 and then 2 for two steps.
    const std::vector<int> loop = {2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3};
    std::vector<int> seen = {firstShown()};
    std::vector<double> aloneAt;  // when drop 10 stood alone
    while (Now() < 5) {
        Frame();
        int f = firstShown();
        ASSERT_NE(f, 1) << "drop 1 never shows";
        // Frames within one step add nothing, and the two neighbouring steps that give 2 count
        // once, so 17 steps make 16 entries.
        if (f != seen.back()) {
            seen.push_back(f);
            if (f == 10) aloneAt.push_back(Now());
        }
        EXPECT_EQ(Pending(), 1u);
    }
    // Three rounds are 48 entries; at 17 * 0.059639 = 1.014 s a round they fit into the 5 s with
    // room for late frames.
    ASSERT_GE(seen.size(), loop.size() * 3);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], loop[i % loop.size()]) << i;
    // Seventeen steps of 0.059639 s, each held to the first frame after it falls due.
    ASSERT_GE(aloneAt.size(), 3u);
    for (size_t i = 1; i < aloneAt.size(); ++i) {
        double period = aloneAt[i] - aloneAt[i - 1];
        // Drop 10 stands alone once a round, so this gap is one round: at least 1.0139 s, plus up
        // to one frame for each of its 17 steps.
        EXPECT_GE(period, 17 * 0.059639 - 1e-6);
        EXPECT_LE(period, 17 * (0.059639 + Engine::kHeadlessFrame) + 1e-6);
    }
}

}  // namespace
}  // namespace weathertest
