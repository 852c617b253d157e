/*
 * Checks the sky, sun, fog, rain sound and step number that DepartureCycle gives a scene, both
 * while it steps through the day and when a fixed departure is chosen. The tests set the static
 * fields of HomeScript and DepartureCycle before loading, because the scene's first frame already
 * acts on them. The rows of kDay hold what a step changes, Expected adds those changes up over the
 * scene's own look, and ExpectLook compares the sum with the live scene. The static step outlives
 * a scene, and the tests on resuming a trip rely on that.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "WeatherScene.h"
#include "frontend/HomeScript.h"
#include "weather/DepartureCycle.h"

namespace weathertest {
namespace {

using game::DepartureCycle;
using game::HomeScript;

constexpr float kKeep = -1;  // a blank cell: the value stays as it was
// Only FogOn reads the density cell and only RainPlays the volume cell, so a 0 beside another
// value is filler and not an expected 0.
enum Fog { FogKeep, FogOn, FogOff };
enum Rain { RainKeep, RainPlays, RainStops };

// The scene's own look in departure.json.
constexpr float kSceneSun = 1.0f;
constexpr float kSceneFogDensity = 0.01f;

struct Look {
    int step;
    const char* sky;
    float sun;
    Fog fog;
    float density;
    Rain rain;
    float volume;
};

struct CycleRow {
    const char* op;
    Look look;
    float next;  // seconds until the next step
};

// Row i holds step i + 1 and a test looks rows up by step - 1, so the rows must stay in step order
// without gaps. Five delays of 50 s and twenty of 40 s make 250 + 800 = 1050 s.
const std::vector<CycleRow> kDay = {
    {"A", {1, "SkyOne", kKeep, FogKeep, 0, RainKeep, 0}, 50},
    {"B", {2, "SkyTwo", kKeep, FogOn, 0.002f, RainKeep, 0}, 40},
    {"C", {3, "SkyThree", kKeep, FogOn, 0.004f, RainKeep, 0}, 40},
    {"D", {4, "SkyFour", 0.6f, FogOn, 0.005f, RainPlays, 0.2f}, 40},
    {"E", {5, "SkyFive", 0.4f, FogOn, 0.006f, RainPlays, 0.4f}, 50},
    {"F", {6, "SkySix", kKeep, FogOn, 0.008f, RainPlays, 0.2f}, 40},
    {"G", {7, "SkySeven", kKeep, FogOn, 0.006f, RainPlays, 0.1f}, 40},
    {"H", {8, "SkyEight", kKeep, FogOn, 0.004f, RainStops, 0}, 40},
    {"I", {9, "SkyNine", kKeep, FogOn, 0.002f, RainKeep, 0}, 40},
    {"J", {10, "SkyTen", 0.4f, FogOff, 0, RainKeep, 0}, 50},
    {"K", {11, "SkyEleven", 0.4f, FogKeep, 0, RainKeep, 0}, 40},
    {"L", {12, "SkyTwelwe", 0.3f, FogKeep, 0, RainKeep, 0}, 40},
    {"M", {13, "SkyThirteen", 0.2f, FogKeep, 0, RainKeep, 0}, 40},
    {"N", {14, "SkyFourteen", 0.1f, FogKeep, 0, RainKeep, 0}, 40},
    {"O", {15, "SkyFifteen", 0.1f, FogKeep, 0, RainKeep, 0}, 50},
    {"P", {16, "SkySixteen", kKeep, FogKeep, 0, RainKeep, 0}, 40},
    {"Q", {17, "SkySeventeen", 0.1f, FogKeep, 0, RainKeep, 0}, 40},
    {"R", {18, "SkyEighteen", 0.2f, FogKeep, 0, RainKeep, 0}, 40},
    {"S", {19, "SkyNineteen", 0.4f, FogKeep, 0, RainKeep, 0}, 40},
    {"T", {20, "SkyTwenty", 0.6f, FogKeep, 0, RainKeep, 0}, 50},
    {"U", {21, "SkyTwentyOne", 0.8f, FogKeep, 0, RainKeep, 0}, 40},
    {"V", {22, "SkyTwentyTwo", kKeep, FogKeep, 0, RainKeep, 0}, 40},
    {"W", {23, "SkyTwentyThree", kKeep, FogKeep, 0, RainKeep, 0}, 40},
    {"X", {24, "SkyTwentyFour", kKeep, FogKeep, 0, RainKeep, 0}, 40},
    {"Y", {25, "SkyTwentyFive", kKeep, FogKeep, 0, RainKeep, 0}, 40},
};

// What the scene should look like: the scene's own look with every step so far applied.
struct Expected {
    float sun = kSceneSun;
    bool fog = true;
    float density = kSceneFogDensity;
    bool raining = false;
    float volume = 1;

    // Rows must be applied in the order the scene goes through them. Step 5 sets the sun to 0.4
    // and step 6 keeps it, so after both it is 0.4; step 6 applied to a fresh Expected leaves the
    // scene's 1.0.
    void Apply(const Look& l) {
        if (l.sun != kKeep) sun = l.sun;
        if (l.fog == FogOn) fog = true, density = l.density;
        // The density outlives the fog: step 9 sets 0.002, and step 10 turns the fog off but is
        // still expected to have 0.002.
        if (l.fog == FogOff) fog = false;
        if (l.rain == RainPlays) raining = true, volume = l.volume;
        if (l.rain == RainStops) raining = false;
    }
};

class DepartureCycleTest : public WeatherScene {
protected:
    void Automatic(int step) {
        HomeScript::DepartureType = 0;
        DepartureCycle::AutoDeparture = step;
    }
    void ExpectLook(const Look& l, const Expected& e, const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(DepartureCycle::AutoDeparture, l.step);
        EXPECT_EQ(SkyName(), l.sky);
        EXPECT_FLOAT_EQ(Light("/Sun").intensity, e.sun);
        EXPECT_EQ(Env().fog, e.fog);
        EXPECT_FLOAT_EQ(Env().fogDensity, e.density);
        EXPECT_EQ(Audio("/RainSound").isPlaying(), e.raining);
        if (e.raining) {
            EXPECT_FLOAT_EQ(Audio("/RainSound").volume, e.volume);
        }
    }
    // Runs frames until the step changes; false if it does not within `limit` seconds.
    bool NextStep(double limit) {
        // The step on entry is the reference, so a call made just after a change waits for the
        // following one.
        int from = DepartureCycle::AutoDeparture;
        double end = Now() + limit;
        while (Now() < end) {
            Frame();
            if (DepartureCycle::AutoDeparture != from) return true;
        }
        return false;
    }
};

TEST_F(DepartureCycleTest, TheDayRunsItsTwentyFiveStepsWithTheirDelaysAndStartsAgain) {
    float day = 0;
    for (const CycleRow& r : kDay) day += r.next;
    EXPECT_FLOAT_EQ(day, 1050);

    Automatic(0);  // a fresh install
    Load("departure.json");
    Expected e;
    unsigned refreshes = 0;
    for (size_t i = 0; i < kDay.size(); ++i) {
        const CycleRow& r = kDay[i];
        e.Apply(r.look);
        ExpectLook(r.look, e, r.op);
        // A step that changed the sky without refreshing the ambient light would leave the count
        // at its last reading and fail here.
        EXPECT_GT(Env().ambientRefreshes, refreshes) << r.op;
        refreshes = Env().ambientRefreshes;
        EXPECT_EQ(Pending(), 1u) << r.op;
        // The step holds for its delay and not a frame longer.
        Run(r.next - 0.05);
        // For A this is about 49.95 s into the step, and the next line allows 0.1 s more, so the
        // change has to fall close to 50 s.
        EXPECT_EQ(DepartureCycle::AutoDeparture, r.look.step) << r.op;
        ASSERT_TRUE(NextStep(0.1)) << r.op << " did not give way after " << r.next << " s";
    }
    // Y closes the loop: the second day begins at A with the look the first day left.
    EXPECT_NEAR(Now(), 1050, 0.5);
    // Row A changes nothing but the sky, so the sun stays at 0.8 from step 21 and the fog stays
    // off from step 10, unlike the scene's own 1.0 with fog.
    e.Apply(kDay[0].look);
    ExpectLook(kDay[0].look, e, "A again");
}

TEST_F(DepartureCycleTest, AnAutomaticTripStartsAtTheCurrentStep) {
    struct Case {
        int stored;
        int starts;
    };
    // Stored values outside 1 to 25 start the day at step 1: 0 is the unset value, 26 lies one
    // past the end and -3 below the start.
    const Case cases[] = {{0, 1}, {1, 1}, {2, 2}, {6, 6}, {25, 25}, {26, 1}, {-3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Automatic(c.stored);
        Load("departure.json");
        EXPECT_EQ(DepartureCycle::AutoDeparture, c.starts);
        EXPECT_EQ(SkyName(), kDay[c.starts - 1].look.sky);
        Engine::Get().UnloadScene();
    }
}

TEST_F(DepartureCycleTest, ATripStartedInTheRainKeepsTheScenesSunUntilSunset) {
    // Steps 4 and 5 would have dimmed the sun, but this trip starts after them. Steps 6 to 9 keep
    // it, so it stays at 1.0 until step 10 sets 0.4; in a full day it is 0.4 from step 5.
    Automatic(6);
    Load("departure.json");
    EXPECT_TRUE(Audio("/RainSound").isPlaying());
    EXPECT_FLOAT_EQ(Audio("/RainSound").volume, 0.2f);
    while (DepartureCycle::AutoDeparture != 10) {
        EXPECT_FLOAT_EQ(Light("/Sun").intensity, kSceneSun) << DepartureCycle::AutoDeparture;
        // 51 s is more than the longest delay of 50 s, and the assertion ends the loop if the
        // cycle stalls.
        ASSERT_TRUE(NextStep(51));
    }
    EXPECT_FLOAT_EQ(Light("/Sun").intensity, 0.4f);
}

TEST_F(DepartureCycleTest, TheFixedDeparturesGiveOneLookAndNoTimedCall) {
    struct Case {
        int departure;  // HomeScript.Departure
        Look look;
    };
    // These are not simply rows of the day: departure 2 shows step 5 with a fog density of 0.008,
    // where the cycle has 0.006. The numbers 0 and 9, outside 1 to 5, give the look of departure
    // 1.
    const Case cases[] = {
        {1, {1, "SkyOne", kKeep, FogKeep, 0, RainKeep, 0}},
        {2, {5, "SkyFive", 0.4f, FogOn, 0.008f, RainPlays, 0.4f}},
        {3, {10, "SkyTen", 0.4f, FogOff, 0, RainKeep, 0}},
        {4, {15, "SkyFifteen", 0.1f, FogKeep, 0, RainKeep, 0}},
        {5, {21, "SkyTwentyOne", 0.8f, FogKeep, 0, RainKeep, 0}},
        {0, {1, "SkyOne", kKeep, FogKeep, 0, RainKeep, 0}},  // never chosen: day
        {9, {1, "SkyOne", kKeep, FogKeep, 0, RainKeep, 0}},
    };
    for (const Case& c : cases) {
        std::string what = "departure " + std::to_string(c.departure);
        HomeScript::DepartureType = 1;
        HomeScript::Departure = c.departure;
        // 17 is none of the expected steps, so the check fails unless the fixed departure writes
        // its own.
        DepartureCycle::AutoDeparture = 17;  // what an earlier automatic trip left
        Load("departure.json");
        Expected e;
        e.Apply(c.look);
        ExpectLook(c.look, e, what);
        EXPECT_EQ(Env().ambientRefreshes, 1u) << what;
        EXPECT_EQ(DepartureCycle::ManualDeparture, c.departure) << what;
        EXPECT_EQ(DepartureCycle::departure, 1) << what;
        EXPECT_EQ(Pending(), 0u) << what;
        Run(300);
        ExpectLook(c.look, e, what + " five minutes on");
        Engine::Get().UnloadScene();
    }
}

TEST_F(DepartureCycleTest, TheNextRegionSceneResumesTheStepWithItsFullDelay) {
    Automatic(0);
    Load("departure.json");
    ASSERT_TRUE(NextStep(51));  // B
    Run(30);
    // Into the next region scene 30 s into B: B again, for a full 40 s.
    Load("departure.json");
    EXPECT_EQ(DepartureCycle::AutoDeparture, 2);
    // The call that was waiting in the scene just left must not run on beside the new one.
    EXPECT_EQ(Pending(), 1u);
    // Had the 30 s already spent in B counted, the step would have changed after 10 s.
    Run(39.9);
    EXPECT_EQ(DepartureCycle::AutoDeparture, 2);
    ASSERT_TRUE(NextStep(0.2));
    EXPECT_EQ(DepartureCycle::AutoDeparture, 3);
}

TEST_F(DepartureCycleTest, AnAutomaticTripAfterAFixedOneResumesFromItsStep) {
    HomeScript::DepartureType = 1;
    HomeScript::Departure = 4;  // night
    Load("departure.json");
    EXPECT_EQ(DepartureCycle::AutoDeparture, 15);
    // Type 2 follows the cycle as type 0 does, and takes up the step 15 that the fixed departure
    // wrote.
    HomeScript::DepartureType = 2;
    Load("departure.json");
    EXPECT_EQ(SkyName(), "SkyFifteen");
    EXPECT_EQ(DepartureCycle::departure, 2);
    ASSERT_TRUE(NextStep(51));
    EXPECT_EQ(DepartureCycle::AutoDeparture, 16);
}

TEST_F(DepartureCycleTest, AStepRunByHandDoesNotStartASecondDay) {
    Automatic(0);
    Load("departure.json");
    auto* cycle = engine::FindObjectOfType<DepartureCycle>();
    ASSERT_NE(cycle, nullptr);
    // The call set up by step 1 is still waiting at this point. If it survived beside the one for
    // step 5, two chains would run and Pending would be 2.
    cycle->E();
    EXPECT_EQ(DepartureCycle::AutoDeparture, 5);
    EXPECT_EQ(Pending(), 1u);
    Run(3 * 1050);
    EXPECT_EQ(Pending(), 1u);
}

// The haze takes the colour of the sky at the horizon, so that it never glows grey under a
// night sky: pale and blue by day, grey in the rain, warm at sunset, dark at night; on the
// fixed departures and through the day alike. The skies here are the region scenes' own.
TEST_F(DepartureCycleTest, TheHazeTakesTheColourOfTheSky) {
    enum Kind { Day, Rain, Warm, Dark };
    struct Case {
        int departure;  // HomeScript.Departure; 0 the day cycle from step 14 on into 15
        const char* sky;
        engine::Color color;
        Kind kind;
    };
    const Case cases[] = {
        {1, "SkyOne", {0.45f, 0.68f, 0.95f}, Day},
        {2, "SkyFive", {0.36f, 0.39f, 0.44f}, Rain},
        {3, "SkyTen", {0.95f, 0.62f, 0.38f}, Warm},
        {4, "SkyFifteen", {0.06f, 0.07f, 0.15f}, Dark},
        {5, "SkyTwentyOne", {0.85f, 0.75f, 0.62f}, Warm},
        {0, "SkyFifteen", {0.06f, 0.07f, 0.15f}, Dark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.departure);
        if (c.departure) {
            HomeScript::DepartureType = 1;
            HomeScript::Departure = c.departure;
        } else {
            Automatic(14);
        }
        // Open and not Load, because the colours have to be in place before the first frame
        // applies the sky.
        Open("departure.json");
        Mat("SkyFourteen")->color = {0.18f, 0.16f, 0.30f, 1};
        Mat(c.sky)->color = c.color;
        Frame();
        if (!c.departure) {
            ASSERT_TRUE(NextStep(41));
        }
        ASSERT_EQ(SkyName(), c.sky);
        const engine::Color& haze = Env().fogColor;
        float most = std::max({haze.r, haze.g, haze.b}), least = std::min({haze.r, haze.g, haze.b});
        // The limits allow a haze paler than its sky. By day the sky's red is 0.45, yet the haze
        // must be above 0.6 in each channel with blue ahead of red; in the rain the sky's channels
        // lie 0.08 apart and the haze's must lie within 0.1.
        switch (c.kind) {
            case Day:
                EXPECT_GT(least, 0.6f);
                EXPECT_GT(haze.b, haze.r);
                break;
            case Rain:
                EXPECT_LT(most - least, 0.1f);
                EXPECT_GT(least, 0.4f);
                EXPECT_LT(most, 0.75f);
                break;
            case Warm:
                EXPECT_GT(haze.r, haze.b + 0.1f);
                break;
            case Dark:
                EXPECT_LT(most, 0.3f);
                break;
        }
        Engine::Get().UnloadScene();
    }
}

}  // namespace
}  // namespace weathertest
