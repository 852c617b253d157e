/*
 * The buttons write the shared type and the store together through Choose; Update copies the store
 * back, so a value written to WType alone does not last.
 */
#include "weather/Weather.h"

namespace game {

namespace {
const char* const kWeatherKey = "R";
}

void Weather::Describe(ClassInfo<Weather>& c) {
    c.Op("Day", &Weather::Day).Op("Night", &Weather::Night).Op("Rain", &Weather::Rain);
}

void Weather::Update() {
    WType = Prefs().GetInt(kWeatherKey);
}

void Weather::Choose(int type) {
    WType = type;
    Prefs().SetInt(kWeatherKey, WType);
}

void Weather::Day() {
    Choose(1);
}
void Weather::Night() {
    Choose(2);
}
void Weather::Rain() {
    Choose(3);
}

}  // namespace game
