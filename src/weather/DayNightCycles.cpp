/*
 * Applies the weather chosen in the settings once, when the scene starts. Start copies the setting
 * into Departure, then either shows the weather zones or finds the matching table row and sets
 * sky, light, rain sound and fog from it.
 */
#include "weather/DayNightCycles.h"

#include "game/SettingsState.h"
#include "weather/Sky.h"

namespace game {

namespace {

// One row per whole-trip look. The sky is a pointer to member, so the constant table can name a
// material that each scene object supplies itself.
struct Setting {
    int value;  // Settings.DayNightCycle
    MaterialRef DayNightCycles::*sky;
    bool sun;
    bool rain;
    bool fog;
};

const Setting kSettings[] = {
    {1, &DayNightCycles::Day, true, false, true},
    {2, &DayNightCycles::Night, false, false, false},
    {3, &DayNightCycles::Rain, true, true, true},
};

constexpr int kRainInZones = 4;

}  // namespace

void DayNightCycles::Describe(ClassInfo<DayNightCycles>& c) {
    c.Field("Departure", &DayNightCycles::Departure)
        .Field("Day", &DayNightCycles::Day)
        .Field("Rain", &DayNightCycles::Rain)
        .Field("Evening", &DayNightCycles::Evening)
        .Field("Night", &DayNightCycles::Night)
        .Field("DirectionalLight", &DayNightCycles::DirectionalLight)
        .Field("RainSound", &DayNightCycles::RainSound)
        .Field("Trigger", &DayNightCycles::Trigger);
}

void DayNightCycles::Start() {
    Departure = SettingsState::DayNightCycle;
    if (Departure == kRainInZones) {
        Trigger->SetActive(true);
        return;
    }
    // Setting 2 gives the night sky, light off, rain stopped, fog off and zones hidden. A value
    // with no row, such as 0, matches nothing and leaves the scene as it was.
    for (const Setting& s : kSettings) {
        if (s.value != Departure) continue;
        SetSky(*this, this->*s.sky);
        DirectionalLight->SetActive(s.sun);
        if (s.rain)
            PlayRain(RainSound);
        else
            RainSound->Stop();
        SetFog(*this, s.fog);
        RefreshAmbient(*this);
        Trigger->SetActive(false);
    }
}

}  // namespace game
