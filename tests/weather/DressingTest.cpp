#include "WeatherScene.h"
#include "frontend/HomeScript.h"
#include "weather/DepartureCycle.h"

namespace weathertest {
namespace {

using game::DepartureCycle;
using game::HomeScript;

// By step of the day, 0 (never set) to 26 (out of the cycle).
bool WindowsLit(int s) {
    return s == 5 || s == 6 || (s >= 13 && s <= 18);
}
bool LampsGlow(int s) {
    return (s >= 4 && s <= 7) || (s >= 12 && s <= 20);
}
bool RoadWet(int s) {
    return s >= 5 && s <= 10;  // rain, clearing and sunset
}

TEST_F(WeatherScene, TheDressingFollowsTheStepOfTheDayEveryFrame) {
    Load("dressing.json");
    for (int rr : {0, 1, 2}) {
        HomeScript::RR = rr;
        for (int s = 0; s <= 26; ++s) {
            SCOPED_TRACE("step " + std::to_string(s) + ", reflections " + std::to_string(rr));
            DepartureCycle::AutoDeparture = s;
            Frame();
            EXPECT_EQ(Mesh("Buildings").material(),
                      Mat(WindowsLit(s) ? "WindowsNight" : "WindowsDay"));
            EXPECT_EQ(Mesh("Lamps").enabled, LampsGlow(s));
            // 2 switches the reflections off.
            EXPECT_EQ(Mesh("Road").material(), Mat(RoadWet(s) && rr != 2 ? "RoadWet" : "RoadDry"));
        }
    }
}

}  // namespace
}  // namespace weathertest
