#include <algorithm>
#include <string>
#include <vector>

#include "WeatherScene.h"
#include "frontend/HomeScript.h"
#include "game/SettingsState.h"
#include "weather/DepartureCycle.h"
#include "weather/WeatherTrigger.h"

namespace weathertest {
namespace {

using game::DepartureCycle;
using game::HomeScript;
using game::SettingsState;
using game::WeatherTrigger;

// An hour of driving through a region with the day cycle, rain in zones and the windscreen
// drops: the timed calls waiting stay as few late in the hour as early on.
TEST_F(WeatherScene, AnHourOfWeatherKeepsTheTimedCallsFlat) {
    HomeScript::DepartureType = 0;
    SettingsState::DayNightCycle = 4;
    Load("region.json");
    constexpr double kHour = 3600, kWindow = 600, kZoneEvery = 25;
    const char* zones[] = {"Zones/Zone1", "Zones/Zone2", "Zones/Zone3"};
    std::vector<size_t> most(static_cast<size_t>(kHour / kWindow), 0);
    double nextZone = kZoneEvery;
    int entered = 0;
    bool changedScene = false;
    double start = Now();
    while (Now() - start < kHour) {
        double t = Now() - start;
        if (t >= nextZone) {
            const char* zone = zones[entered++ % 3];
            Find(zone)->SetActive(true);
            Enter(zone);
            nextZone += kZoneEvery;
        }
        if (!changedScene && t >= kHour / 2) {
            Load("region.json");  // on into the next region scene
            changedScene = true;
        }
        Frame();
        size_t w = std::min(most.size() - 1, static_cast<size_t>(t / kWindow));
        most[w] = std::max(most[w], Pending());
    }
    EXPECT_GT(entered, 100);
    // The step of the day, the drops, and at most one half of a zone's change.
    for (size_t w = 0; w < most.size(); ++w) {
        EXPECT_LE(most[w], 3u) << "window " << w;
        EXPECT_EQ(most[w], most[0]) << "window " << w;
    }
    EXPECT_GE(DepartureCycle::AutoDeparture, 1);
    EXPECT_GE(WeatherTrigger::DS, 1);
}

}  // namespace
}  // namespace weathertest
