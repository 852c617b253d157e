/*
 * Polls the rain setting, the zone stage, the camera and the vehicle on each update and sets both
 * canvas overlays from them. The walking overlay needs only rain. The driving overlay also needs
 * the camera to be listed for the vehicle in a table, so a new vehicle or view shows no rain until
 * it is added there.
 */
#include "weather/RainControl.h"

#include <algorithm>
#include <vector>

#include "driving/CameraChoose.h"
#include "game/CarSelectState.h"
#include "game/SettingsState.h"
#include "weather/Raining.h"
#include "weather/WeatherTrigger.h"

namespace game {

namespace {

// The views of each vehicle that show the rain on the driving canvas.
struct RainViews {
    int carMode;
    std::vector<int> cams;
};

const RainViews kRainViews[] = {
    {1, {1, 6, 7}},        // bus
    {2, {1, 4, 6, 7, 8}},  // truck
    {3, {1, 5, 6, 7}},     // three-wheeler
    {4, {1, 6, 7}},        // second bus
    {5, {1, 6, 7}},        // van
};

// A vehicle code without a row, such as 0, gives false for any camera. Camera 4 gives true for the
// truck (2) but false for the bus (1).
bool ShowsRain(int carMode, int cam) {
    for (const RainViews& r : kRainViews)
        if (r.carMode == carMode) return std::count(r.cams.begin(), r.cams.end(), cam) > 0;
    return false;
}

}  // namespace

void RainControl::Describe(ClassInfo<RainControl>& c) {
    c.Field("Rain", &RainControl::Rain)
        .Field("AutoRain", &RainControl::AutoRain)
        .Field("Cam", &RainControl::Cam)
        .Field("V", &RainControl::V)
        .Field("ControlCanvasRain", &RainControl::ControlCanvasRain)
        .Field("ManCanvasRain", &RainControl::ManCanvasRain);
}

void RainControl::Update() {
    Rain = SettingsState::DayNightCycle;
    AutoRain = WeatherTrigger::DS;
    Cam = CameraChoose::Cams;
    V = CarSelectState::CarMode;
    bool raining = Raining(Rain, AutoRain);
    ManCanvasRain->SetActive(raining);
    ControlCanvasRain->SetActive(raining && ShowsRain(V, Cam));
}

}  // namespace game
