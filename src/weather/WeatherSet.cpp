/*
 * Applies the stored weather choice once, at scene start, by finding its row in a table and
 * setting sun, sky and fog from it. A type without a row, such as 0, leaves the scene's look
 * alone. A choice made later has no effect until a scene starts again.
 */
#include "weather/WeatherSet.h"

#include "weather/Sky.h"
#include "weather/Weather.h"

namespace game {

namespace {

// Keep leaves the scene's own fog setting, so no row ever turns fog on.
enum class Fog { Keep, Off };

struct Choice {
    int type;  // Weather.WType
    MaterialRef WeatherSet::*sky;
    bool sun;
    Fog fog;
};

const Choice kChoices[] = {
    {1, &WeatherSet::Day, true, Fog::Keep},
    {2, &WeatherSet::Night, false, Fog::Off},
    {3, &WeatherSet::Rain, false, Fog::Keep},
};

}  // namespace

void WeatherSet::Describe(ClassInfo<WeatherSet>& c) {
    c.Field("Day", &WeatherSet::Day)
        .Field("Night", &WeatherSet::Night)
        .Field("Rain", &WeatherSet::Rain)
        .Field("DirectionalLight", &WeatherSet::DirectionalLight)
        .Field("W", &WeatherSet::W);
}

void WeatherSet::Start() {
    W = Weather::WType;
    for (const Choice& c : kChoices) {
        if (c.type != W) continue;
        DirectionalLight->SetActive(c.sun);
        SetSky(*this, this->*c.sky);
        if (c.fog == Fog::Off) SetFog(*this, false);
    }
}

}  // namespace game
