/*
 * Shows or hides Obj from the settings choice and the zone stage, once at start and again on each
 * update, so a change of either needs no signal.
 */
#include "weather/RainCar.h"

#include "game/SettingsState.h"
#include "weather/Raining.h"
#include "weather/WeatherTrigger.h"

namespace game {

void RainCar::Describe(ClassInfo<RainCar>& c) {
    c.Field("Rain", &RainCar::Rain)
        .Field("AutoRain", &RainCar::AutoRain)
        .Field("Obj", &RainCar::Obj);
}

void RainCar::Start() {
    Show();
}

void RainCar::Update() {
    Show();
}

void RainCar::Show() {
    Rain = SettingsState::DayNightCycle;
    AutoRain = WeatherTrigger::DS;
    Obj->SetActive(Raining(Rain, AutoRain));
}

}  // namespace game
